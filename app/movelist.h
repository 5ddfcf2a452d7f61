// The move list beside the board: every half-move of the game in numbered pairs with its marks,
// the review of an earlier position, "Take back to here" and the moves a Redo plays again.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "board/types.h"

class QTableWidget;

namespace trivane {

// A half-move as the list shows it.
struct ListedMove {
    QString text;           // "2b2-2b3"
    Square from = NoSquare; // its squares
    Square to = NoSquare;
    std::uint8_t marks = 0; // ShownMoveMark bits
    friend bool operator==(const ListedMove& a, const ListedMove& b) {
        return a.from == b.from && a.to == b.to;
    }
};

// The text a list cell shows: x for a capture, =Q for a promotion, c for pawn castling, s for
// Black's special move, + for check and # for checkmate.
QString markedMoveText(const ListedMove& move);

// "12. 2b2-2b3" for White's half-move, "12. … 4d3-4c2" for Black's.
QString numberedMoveText(const ListedMove& move, int index, int firstSide);

class CMoveListPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit CMoveListPanel(QWidget* parent);

    // Follows the display snapshot: moves played, taken back, a new game. User-interface thread.
    void refresh();
    // A new game started: the list and the moves to redo are those of the new game.
    void restart();

    // The half-moves listed, and who made the first.
    const std::vector<ListedMove>& moves() const { return moves_; }
    int firstSide() const { return firstSide_; }
    // The rows as a player reads them: "1. 2b2-2b3  4d3-4c2".
    QStringList lines() const;

    // The half-move whose position the view shows instead of the game's; -1 for the game.
    int reviewedMove() const { return reviewed_; }
    // Shows the position after half-move `index`; the newest (or -1) returns to the game.
    void review(int index);

    // The taken-back move that Redo would play next, if any.
    std::optional<ListedMove> nextRedo() const;
    // The half-move "Take back to here" goes back to, or -1 when none is asked for.
    int takeBackTarget() const { return takeBackTarget_; }
    // Takes back moves until half-move `index` is the newest.
    void takeBackTo(int index);
    // Asks for the next take-back, or the redo, that "Take back to here" still needs once the
    // game waits for a move; called now and then.
    void pursueTakeBack();

    // The table of the moves, for keyboard focus and the tests.
    QTableWidget* table() const { return table_; }

signals:
    // The view shows the position after half-move `index`, or the game for -1.
    void reviewChanged(int index);
    // The list changed (a move played or taken back, a new game).
    void movesChanged();
    // "Take back to here" went one half-move too far (two were taken back at once): the move
    // to redo is the chosen one.
    void redoWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rebuilds the table's rows from moves_ and marks the reviewed half-move.
    void fillTable();
    // The cell of a half-move, and the half-move of a cell (-1 for none).
    std::pair<int, int> cellOf(int index) const;
    int indexOf(int row, int column) const;
    void showContextMenu(const QPoint& point);

    QTableWidget* table_;
    std::vector<ListedMove> moves_;
    std::vector<ListedMove> redo_; // taken-back moves, the next to redo first
    int firstSide_ = White;
    int reviewed_ = -1;
    int takeBackTarget_ = -1;
};

} // namespace trivane
