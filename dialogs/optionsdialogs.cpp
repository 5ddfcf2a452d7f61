/*
 * Builds the two option dialogs from the stored settings texts and writes the choices back on OK.
 * Each constructor fills settings_ and passes its texts to makeList, which preselects the matching
 * entries. Each accept reads the stored texts afresh, replaces the fields its own dialog edits and
 * stores the result before closing. Cancel goes to reject, so it stores nothing.
 */
#include "dialogs/optionsdialogs.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdlib>

#include "dialogs/dialogbuttons.h"
#include "dialogs/optionlists.h"

namespace trivane {

namespace {

template <std::size_t N>
QListWidget* makeList(QWidget* parent, const char* name, const std::array<const char*, N>& entries,
                      const std::string& setting) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Appended in this order, never sorted.
    for (const char* entry : entries) list->addItem(QString::fromUtf8(entry));
    // Must come after the entries are added, since it searches the rows already in the list. When
    // none matches, the list opens without a selection and OK keeps the old setting.
    selectEntryByPrefix(*list, QString::fromStdString(setting));
    // Tall enough for every entry and no taller, so that the dialog stays compact.
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Row height times row count plus the frame at top and bottom: 3 rows of 18 pixels with a
    // 1-pixel frame give 3 * 18 + 2 * 1 = 56.
    list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    return list;
}

QLabel* makeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The whole seconds at the start of a time-limit text ("%d"), within the spin control's range.
int timeLimitOf(const std::string& text) {
    // Parsing stops at the first non-digit, so "12 s" gives 12, and text without a leading number
    // gives 0. Numbers too large for a long come back as its largest value, which the check below
    // cuts to the maximum.
    const long seconds = std::strtol(text.c_str(), nullptr, 10);
    if (seconds < TimeLimitMinimum) return TimeLimitMinimum;
    if (seconds > TimeLimitMaximum) return TimeLimitMaximum;
    return static_cast<int>(seconds);
}

} // namespace

void selectEntryByPrefix(QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        // The entry must start with the setting, not the reverse: "10" skips an entry "1", while
        // "1" takes whichever of "1" and "10" comes first. An empty text matches the first row.
        if (list.item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            list.setCurrentRow(row);
            return;
        }
    }
    list.clearSelection();
}

std::string selectedEntryOr(const QListWidget& list, const std::string& unchanged) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    // A list emptied by a Ctrl+click keeps its setting: an empty players text would quietly
    // make both sides the computer.
    if (selected.isEmpty()) return unchanged;
    return selected.front()->text().toStdString();
}

CGameOptionsDialog::CGameOptionsDialog(QWidget* parent)
    : QDialog(parent), settings_(gameSettingsTexts()) {
    setWindowTitle(tr("Set Game Options"));
    // A caption without a system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    level_ = makeList(this, "levelList", levelEntries, settings_.level);
    players_ = makeList(this, "playersList", playersEntries, settings_.players);
    // The players texts are laid out in fixed columns: a fixed-pitch face lines them up.
    players_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // makeList measured the rows in the default font, so the height is computed again for the
    // fixed-pitch one.
    players_->setFixedHeight(players_->sizeHintForRow(0) * players_->count() +
                             2 * players_->frameWidth());
    firstMover_ = makeList(this, "firstMoverList", firstMoverEntries, settings_.firstMover);
    timeLimit_ = new QSpinBox(this);
    timeLimit_->setObjectName("timeLimitSpin");
    // The range has to be set before the value: a spin box clamps values to its current range,
    // which ends at 99 by default.
    timeLimit_->setRange(TimeLimitMinimum, TimeLimitMaximum);
    timeLimit_->setValue(timeLimitOf(settings_.timeLimit));

    auto* grid = new QGridLayout;
    grid->addWidget(makeLabel(this, tr("Players:")), 0, 0);
    grid->addWidget(players_, 0, 1, 1, 2);
    grid->addWidget(makeLabel(this, tr("Who moves first (usually White)")), 1, 0);
    grid->addWidget(firstMover_, 1, 1);
    grid->addWidget(makeLabel(this, tr("Play level (1 easiest)")), 1, 2);
    // Spans all three rows of the fourth column, so the level list stands beside the other
    // controls.
    grid->addWidget(level_, 0, 3, 3, 1);
    grid->addWidget(
        makeLabel(this, tr("Time limit per computer move in seconds (0 means no limit)")), 2, 0);
    grid->addWidget(timeLimit_, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The buttons are connected to QDialog::accept, which is virtual, so OK runs the override
    // below.
    layout->addWidget(makeOkCancelButtons(this));
}

void CGameOptionsDialog::accept() {
    // Starting from the stored texts preserves the fields this dialog does not show, such as cores
    // and specialPawn.
    GameSettingsTexts settings = gameSettingsTexts();
    settings.level = selectedEntryOr(*level_, settings_.level);
    settings.players = selectedEntryOr(*players_, settings_.players);
    settings.firstMover = selectedEntryOr(*firstMover_, settings_.firstMover);
    settings.timeLimit = std::to_string(timeLimit_->value());
    setGameSettingsTexts(settings);
    QDialog::accept();
}

CAdvancedOptionsDialog::CAdvancedOptionsDialog(QWidget* parent)
    : QDialog(parent), settings_(gameSettingsTexts()) {
    setWindowTitle(tr("Advanced Options"));
    useModalFrame(this);
    specialPawn_ = makeList(this, "specialPawnList", specialPawnEntries, settings_.specialPawn);
    initialPosition_ =
        makeList(this, "initialPositionList", initialPositionEntries, settings_.initialPosition);
    // The fixed height already fits every row, so no vertical scroll bar is needed.
    initialPosition_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cores_ = makeList(this, "coresList", coresEntries, settings_.cores);
    cores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* positions = new QHBoxLayout;
    positions->addWidget(makeLabel(this, tr("Initial positions:")));
    positions->addWidget(initialPosition_);
    auto* cores = new QHBoxLayout;
    cores->addWidget(makeLabel(this, tr("Computer uses:")));
    cores->addWidget(cores_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, tr("Special Pawn Movement Limit (based upon number of level "
                                         "advanced pawns -- see help):")));
    layout->addWidget(specialPawn_);
    layout->addLayout(positions);
    layout->addLayout(cores);
    layout->addWidget(makeOkCancelButtons(this));
}

void CAdvancedOptionsDialog::accept() {
    // The same pattern as in the game options: level, players, first mover and time limit pass
    // through unchanged.
    GameSettingsTexts settings = gameSettingsTexts();
    settings.initialPosition = selectedEntryOr(*initialPosition_, settings_.initialPosition);
    settings.specialPawn = selectedEntryOr(*specialPawn_, settings_.specialPawn);
    settings.cores = selectedEntryOr(*cores_, settings_.cores);
    setGameSettingsTexts(settings);
    QDialog::accept();
}

} // namespace trivane
