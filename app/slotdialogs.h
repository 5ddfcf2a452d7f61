// The dialogs of the saved games and the puzzles: "Save Game and Describe it", "Restore
// Described Game" and "Puzzles". Each lists seven slots and tells what the player chose; the
// commands do the saving, restoring and starting.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "app/slotformat.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace trivane {

// Fills `list` with the seven lines "%02d %s" of slots `firstSlot` to `firstSlot` + 6.
void fillSlotList(QListWidget& list, const SlotTable& table, int firstSlot);

// The selected line of a slot list, or none.
std::optional<int> selectedSlotLine(const QListWidget& list);

// "Save Game and Describe it": where to save and the description.
class CSaveGameDialog : public QDialog {
    Q_OBJECT
public:
    // Lists slots 2 to 8 of `table`; OK stays disabled until a line is chosen.
    explicit CSaveGameDialog(const SlotTable& table, QWidget* parent = nullptr);
    // The slot to save to: the selected line's slot, or slot 1 when no line is selected.
    int chosenSlot() const;
    // The text of the description field.
    std::string description() const;

private:
    // Copies the chosen line's description into the description field, selected so that
    // typing replaces it; an empty slot leaves the field empty. Enables OK while a line is
    // chosen.
    void copyLineToDescription();

    std::array<bool, ListedSlotCount> emptyLines_{}; // lines of slots described "empty"
    QListWidget* list_;
    QLineEdit* description_;
    QPushButton* ok_;
    QString copied_; // the description last copied into the field
};

// "Restore Described Game": which saved game to restore.
class CRestoreGameDialog : public QDialog {
    Q_OBJECT
public:
    // Lists slots 2 to 8 of `table`; a double click on a line chooses it and closes the dialog.
    explicit CRestoreGameDialog(const SlotTable& table, QWidget* parent = nullptr);
    // The slot to restore: the selected line's slot, or slot 1 when no line is selected.
    int chosenSlot() const;

private:
    QListWidget* list_;
};

// "Puzzles": which puzzle to play, and loading another puzzle set into puzzleSlots.
class CPuzzlesDialog : public QDialog {
    Q_OBJECT
public:
    // Lists entries 0 to 6 of puzzleSlots; the file dialog opens in `directory`.
    explicit CPuzzlesDialog(const QString& directory, QWidget* parent = nullptr);
    // Folders the file dialog offers beside `directory` as places to go, such as the one the
    // program's puzzle file was installed in.
    void setPlaces(const QStringList& folders) { places_ = folders; }
    // The puzzle chosen, or none when no line is selected (then nothing starts).
    std::optional<int> chosenPuzzle() const;
    // What the last "Load another puzzle set" refused; empty when nothing.
    QString loadMessage() const;

private:
    // Asks for a .puz file and, on OK, loads it and lists its puzzles.
    void loadAnotherPuzzleSet();

    QString directory_;
    QStringList places_;
    QListWidget* list_;
    QLabel* loadMessage_;
};

} // namespace trivane
