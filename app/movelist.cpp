/*
 * Shows the game's half-moves in a two-sided table and lets the player look back or take moves
 * back. Moves enter through refresh(), which compares the display snapshot with moves_, passes
 * what disappeared to redo_ and has fillTable() rebuild the rows. Clicks and keys end in review(),
 * which changes reviewed_ and announces it by signal. A take-back spans several calls:
 * takeBackTo() stores the target and makes the first request, then pursueTakeBack() has to be
 * called again until the target is reached. Cells depend on both moves_ and firstSide_, so both
 * are set before anything maps an index to a cell.
 */
#include "app/movelist.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>
#include <mutex>

#include "game/frontend.h"

namespace trivane {
namespace {

// Columns of the table: the move number, White's half-move, Black's.
constexpr int NumberColumn = 0;
constexpr int WhiteColumn = 1;
constexpr int ColumnCount = 3;
// The panel's least width: a row "100. 2b2x2b3+  4d3x4c2#" in the default window.
constexpr int PanelMinimumWidth = 170;

QString markWords(std::uint8_t marks) {
    QStringList words;
    if (marks & ShownByComputer) words << CMoveListPanel::tr("Played by the computer");
    if (marks & ShownCapture) words << CMoveListPanel::tr("Capture");
    if (marks & ShownPromotion) words << CMoveListPanel::tr("Promotion to a queen");
    if (marks & ShownPawnCastling) words << CMoveListPanel::tr("Pawn castling");
    if (marks & ShownSpecialMove) words << CMoveListPanel::tr("Black's special move");
    if (marks & ShownCheckmate)
        words << CMoveListPanel::tr("Checkmate");
    else if (marks & ShownCheck)
        words << CMoveListPanel::tr("Check");
    return words.join(QStringLiteral(", "));
}

} // namespace

// The suffixes have a fixed order: promotion, castling, special move, then mate or check.
// "2b2-2b3" with the capture and check marks becomes "2b2x2b3+"; with both the mate and check bits
// set, only # is added.
QString markedMoveText(const ListedMove& move) {
    QString text = move.text;
    if (move.marks & ShownCapture) text.replace(QLatin1Char('-'), QLatin1Char('x'));
    if (move.marks & ShownPromotion) text += QStringLiteral("=Q");
    if (move.marks & ShownPawnCastling) text += QLatin1Char('c');
    if (move.marks & ShownSpecialMove) text += QLatin1Char('s');
    if (move.marks & ShownCheckmate)
        text += QLatin1Char('#');
    else if (move.marks & ShownCheck)
        text += QLatin1Char('+');
    return text;
}

QString numberedMoveText(const ListedMove& move, int index, int firstSide) {
    // If Black began, White's first half-move is counted as skipped. Index 0 then gives ply 1 and
    // "1. … ", and index 1 gives ply 2 and "2. ".
    const int ply = index + (firstSide == Black ? 1 : 0);
    const QString number = QStringLiteral("%1. ").arg(ply / 2 + 1);
    return number + (ply % 2 == 0 ? QString() : QStringLiteral("… ")) + markedMoveText(move);
}

CMoveListPanel::CMoveListPanel(QWidget* parent) : QDockWidget(tr("Move List"), parent) {
    setObjectName(QStringLiteral("moveList"));
    setAccessibleName(tr("Move list"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("moveTable"));
    table_->setAccessibleName(tr("Moves of the game"));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setShowGrid(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->horizontalHeader()->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(WhiteColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(WhiteColumn + 1, QHeaderView::Stretch);
    table_->installEventFilter(this);
    setWidget(table_);
    setMinimumWidth(PanelMinimumWidth);
    // A click in the number column or on an empty cell maps to -1 and is dropped here, since
    // review(-1) would mean a return to the game.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (const int index = indexOf(row, column); index >= 0) review(index);
    });
    connect(table_, &QWidget::customContextMenuRequested, this, &CMoveListPanel::showContextMenu);
}

void CMoveListPanel::refresh() {
    const DisplaySnapshot snapshot = displaySnapshot();
    const int first = snapshot.firstSide;
    std::vector<ListedMove> now;
    now.reserve(snapshot.moves.size());
    for (const ShownMove& shown : snapshot.moves)
        now.push_back({QString::fromLatin1(shown.text), shown.from, shown.to, shown.marks});
    // What the old and the new list share stays; the old rest was taken back (and may be
    // redone), the new rest was played: a move that is not the next to redo ends the redo.
    std::size_t common = 0;
    // Equality of ListedMove covers the squares only, so the marks are compared separately. A move
    // whose marks alone changed goes into redo_ below and straight out again, which updates its
    // text and leaves the older redo moves in place.
    while (common < now.size() && common < moves_.size() && now[common] == moves_[common] &&
           now[common].marks == moves_[common].marks)
        ++common;
    // The size test is needed because a shortened list also matches over its whole length. A
    // change of first side alone still rebuilds, as it shifts every cell.
    if (now.size() == moves_.size() && common == now.size() && first == firstSide_) return;
    // Taken-back moves go in front of the earlier ones. From A B C back to A B, redo_ is C; back
    // to A, it is B C. Playing B then leaves C, while playing another move empties it.
    redo_.insert(redo_.begin(), moves_.begin() + static_cast<std::ptrdiff_t>(common), moves_.end());
    for (std::size_t i = common; i < now.size(); ++i) {
        if (!redo_.empty() && redo_.front() == now[i])
            redo_.erase(redo_.begin());
        else
            redo_.clear();
    }
    moves_ = std::move(now);
    firstSide_ = first;
    // A reviewed move that is now the newest, or gone, ends the review: with index 4 reviewed and
    // five moves left, the view returns to the game.
    if (reviewed_ >= static_cast<int>(moves_.size()) - 1) review(-1);
    fillTable();
    emit movesChanged();
}

void CMoveListPanel::restart() {
    // The old moves have to go before refresh() runs, or it would take them for moves taken back
    // and offer them for redo in the new game.
    moves_.clear();
    redo_.clear();
    takeBackTarget_ = -1;
    review(-1);
    refresh();
    // refresh() returns early when the new game has no moves yet and the same side begins, so the
    // old rows are cleared and the change announced here.
    fillTable();
    emit movesChanged();
}

QStringList CMoveListPanel::lines() const {
    QStringList rows;
    for (int row = 0; row < table_->rowCount(); ++row) {
        QString line = table_->item(row, NumberColumn)->text();
        for (int column = WhiteColumn; column < ColumnCount; ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            if (!item || item->text().isEmpty()) continue;
            line +=
                (column == WhiteColumn ? QStringLiteral(" ") : QStringLiteral("  ")) + item->text();
        }
        rows << line;
    }
    return rows;
}

void CMoveListPanel::review(int index) {
    const int newest = static_cast<int>(moves_.size()) - 1;
    // The newest half-move and the game itself are one state, stored as -1, so the view follows
    // the game again when the player steps forward to the end.
    if (index >= newest) index = -1;
    if (index < -1) index = 0;
    if (index == reviewed_) return;
    reviewed_ = index;
    if (index >= 0) {
        const auto [row, column] = cellOf(index);
        table_->setCurrentCell(row, column);
    } else if (newest >= 0) {
        const auto [row, column] = cellOf(newest);
        table_->setCurrentCell(row, column);
    }
    emit reviewChanged(index);
}

std::optional<ListedMove> CMoveListPanel::nextRedo() const {
    if (redo_.empty()) return std::nullopt;
    return redo_.front();
}

void CMoveListPanel::takeBackTo(int index) {
    // The newest move is refused too, as nothing after it could be taken back.
    if (index < 0 || index + 1 >= static_cast<int>(moves_.size())) return;
    takeBackTarget_ = index;
    review(-1);
    request(Request::TakeBack);
}

void CMoveListPanel::pursueTakeBack() {
    const EntryState game = entryState();
    if (takeBackTarget_ < 0 || !game.waitingForHuman || game.entryStage != 0 ||
        requestPending(Request::TakeBack))
        return;
    const int count = displaySnapshot().halfMoveCount;
    if (count != static_cast<int>(moves_.size())) return; // the list has yet to follow
    // Target index 6 means seven moves remain. If each request removes two, ten moves become
    // eight, then six; six is one too few, so a redo is asked for below.
    if (count > takeBackTarget_ + 1) {
        request(Request::TakeBack);
        return;
    }
    const bool redo = count < takeBackTarget_ + 1 && nextRedo().has_value();
    // The target is cleared before the signal, so a slot that calls back in here finds no
    // take-back under way.
    takeBackTarget_ = -1;
    if (redo) emit redoWanted();
}

std::pair<int, int> CMoveListPanel::cellOf(int index) const {
    const int ply = index + (firstSide_ == Black ? 1 : 0);
    return {ply / 2, WhiteColumn + ply % 2};
}

// The inverse of cellOf(). When Black began, row 0 in White's column gives -1, which is no move,
// and Black's column beside it gives index 0.
int CMoveListPanel::indexOf(int row, int column) const {
    if (column < WhiteColumn) return -1;
    const int index = row * 2 + (column - WhiteColumn) - (firstSide_ == Black ? 1 : 0);
    return index >= 0 && index < static_cast<int>(moves_.size()) ? index : -1;
}

void CMoveListPanel::fillTable() {
    const int plies = static_cast<int>(moves_.size()) + (firstSide_ == Black ? 1 : 0);
    // Rounds up so that a lone White move gets its row. Five moves begun by Black count as six
    // plies and fill three rows; with no moves yet, Black's start still shows one row.
    const int rows = (plies + 1) / 2;
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        auto* number = new QTableWidgetItem(QStringLiteral("%1.").arg(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        table_->setItem(row, NumberColumn, number);
        // Each cell gets a fresh item, which replaces the old one with its italics and tooltip.
        // The code below and lines() rely on the items being there.
        for (int column = WhiteColumn; column < ColumnCount; ++column)
            table_->setItem(row, column, new QTableWidgetItem);
    }
    if (firstSide_ == Black && rows > 0) {
        table_->item(0, WhiteColumn)->setText(QStringLiteral("…"));
        table_->item(0, WhiteColumn)->setFlags(Qt::ItemIsEnabled);
    }
    for (int index = 0; index < static_cast<int>(moves_.size()); ++index) {
        const ListedMove& move = moves_[static_cast<std::size_t>(index)];
        const auto [row, column] = cellOf(index);
        QTableWidgetItem* item = table_->item(row, column);
        item->setText(markedMoveText(move));
        item->setToolTip(markWords(move.marks));
        if (move.marks & ShownByComputer) {
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
        }
    }
    const int shown = reviewed_ >= 0 ? reviewed_ : static_cast<int>(moves_.size()) - 1;
    if (shown >= 0) {
        const auto [row, column] = cellOf(shown);
        table_->setCurrentCell(row, column);
        // The newest move is in sight unless an earlier one is being reviewed.
        table_->scrollToItem(table_->item(row, column));
    }
}

// Navigation keys are consumed even when nothing moves; otherwise the table would shift its own
// current cell away from reviewed_.
bool CMoveListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_ || event->type() != QEvent::KeyPress)
        return QDockWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int newest = static_cast<int>(moves_.size()) - 1;
    const int shown = reviewed_ >= 0 ? reviewed_ : newest;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Up and Down go two half-moves, to the same side's neighbouring move; from index 1, Up
        // stops at 0.
        if (shown > 0) review(key->key() == Qt::Key_Up ? std::max(shown - 2, 0) : shown - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        review(std::min(shown + (key->key() == Qt::Key_Down ? 2 : 1), newest));
        return true;
    case Qt::Key_Home:
        if (newest >= 0) review(0);
        return true;
    case Qt::Key_End:
    case Qt::Key_Escape:
        review(-1);
        return true;
    default: {
        // A move typed while the list has the focus goes to the window, as elsewhere.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        if (QWidget* top = window(); top != this) QCoreApplication::sendEvent(top, &copy);
        return copy.isAccepted() || QDockWidget::eventFilter(watched, event);
    }
    }
}

void CMoveListPanel::showContextMenu(const QPoint& point) {
    const QModelIndex cell = table_->indexAt(point);
    const int index = cell.isValid() ? indexOf(cell.row(), cell.column()) : -1;
    if (index < 0) return;
    QMenu menu(this);
    QAction* takeBack = menu.addAction(tr("Take back to here"));
    // The menu runs its own event loop, in which the list may change, so takeBackTo() checks the
    // index again.
    takeBack->setEnabled(index + 1 < static_cast<int>(moves_.size()));
    if (menu.exec(table_->viewport()->mapToGlobal(point)) == takeBack) takeBackTo(index);
}

} // namespace trivane
