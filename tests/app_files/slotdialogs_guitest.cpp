// The slot dialogs driven by real mouse and key events: the seven lines, the copy of a chosen
// line into the description, the double-click and no-selection rules, and loading a puzzle set
// through the file dialog.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <sys/stat.h>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/slotdialogs.h"
#include "dialog_test_main.h"
#include "tests/support/fifoguard.h"

namespace trivane {
namespace {

// The save, restore and puzzles dialogs give their list the same object name, so one lookup serves
// the three. findChild returns null when nothing matches, and the callers use the pointer
// unchecked.
QListWidget* slotList(QDialog& dialog) {
    return dialog.findChild<QListWidget*>("slotList");
}

// The rectangle is in viewport coordinates, so the point has to be used with list->viewport() and
// not with the list itself. The row must exist, because item() gives null past the end.
QPoint lineCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

// The event goes to the viewport, the widget that receives the mouse in an item view. With
// ControlModifier, a click on the selected line takes its selection away.
void clickLine(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, lineCentre(list, row));
}

// The single click comes first, as with a real mouse, so the line is already chosen when the
// double-click event arrives.
void doubleClickLine(QListWidget* list, int row) {
    clickLine(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, lineCentre(list, row));
}

// The button box is found by type alone, which needs a dialog with one such box that holds the
// asked button.
void clickButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// Gives a copy of the texts, so a test can take the list before a load and compare it afterwards.
QStringList lines(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// Clicks and focus changes depend on a window that is really on the screen, so the tests call this
// before they send the first event.
void showAndWait(QDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// Answers the file dialog the puzzles dialog opens next: types `file` and presses Enter, or
// presses Escape when `file` is empty.
void answerFileDialog(QDialog& puzzles, const QString& file) {
    // The timer is armed before the click on the load button, because that click does not return
    // until the file dialog is closed; the lambda runs from the event loop in between. `file` is
    // captured by copy since this function has returned by then, and `puzzles` as context object
    // cancels the call if the dialog is destroyed first.
    QTimer::singleShot(0, &puzzles, [&puzzles, file] {
        auto* files = puzzles.findChild<QFileDialog*>("puzzleFileDialog");
        QVERIFY(files);
        QVERIFY(QTest::qWaitForWindowExposed(files));
        if (file.isEmpty()) {
            QTest::keyClick(files, Qt::Key_Escape);
            return;
        }
        // "fileNameEdit" is the name field inside Qt's own file dialog, so the lookup fails with a
        // native platform dialog. The field is cleared first so that the typed path stands alone.
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->clear();
        QTest::keyClicks(name, file);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// The width the rows of a column of a tree view need (a protected question of the view).
int neededWidth(const QTreeView& view, int column) {
    // The using-declaration makes the protected member nameable from outside. It still belongs to
    // QTreeView, so the pointer taken below has a QTreeView type and works on a view that is not
    // an Asking, without a cast.
    struct Asking : QTreeView {
        using QTreeView::sizeHintForColumn;
    };
    int (QTreeView::*hint)(int) const = &Asking::sizeHintForColumn;
    // A column must fit its rows and its header title: rows that need 90 under a title that needs
    // 120 give 120.
    return std::max((view.*hint)(column), view.header()->sectionSizeHint(column));
}

} // namespace

// The test functions share one object and so one temporary directory: files written by one test
// are still there for the next. The slot tables are reset before each test instead.
class TestSlotDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The reset matters because the loading test
    // replaces puzzleSlots, while the puzzle list test expects the built-in set.
    void init() {
        QVERIFY(directory_.isValid());
        setDataDirectory(directory_.path());
        resetSlotTables();
    }

    // The list begins at slot 2, so row r stands for slot r + 2: table[2] is shown as "01" and
    // table[8] as "07".
    void saveDialogListsSevenCleanLinesAndCopiesTheChosenOne() {
        SlotTable table = initialSlots(SlotFileKind::Game);
        // The tab is dropped and the trailing blanks are trimmed, while the blank after the tab
        // stays and keeps the words apart.
        table[2].description = "Endspiel\t mit Turm   ";
        // Longer than a description may be: 120 characters come out as 99 in the last line.
        table[8].description = std::string(120, 'x');
        CSaveGameDialog dialog(table);
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        QCOMPARE(list->count(), ListedSlotCount);
        QCOMPARE(list->item(0)->text(), "01 Endspiel mit Turm");
        QCOMPARE(list->item(1)->text(), "02 empty");
        QCOMPARE(list->item(6)->text(), "07 " + QString(99, 'x'));

        // The copied description is selected and has the keys: typing replaces it.
        auto* edit = dialog.findChild<QLineEdit*>("descriptionEdit");
        clickLine(list, 0);
        QCOMPARE(edit->text(), "Endspiel mit Turm");
        QCOMPARE(edit->selectedText(), "Endspiel mit Turm");
        // Focus may arrive a little after the click, hence the retrying check. The keys then go to
        // whichever widget has the focus, so the typing also proves that the click moved it to the
        // field.
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "Neu");
        QCOMPARE(edit->text(), "Neu");
        // An empty slot puts no "empty" into the field; what the player typed stays. A double
        // click chooses the line too and does not close the dialog.
        doubleClickLine(list, 3);
        QCOMPARE(edit->text(), "Neu");
        QVERIFY(dialog.isVisible());
        // The counterpart to the typed "Neu": here the field holds text copied from the first
        // line, and choosing an empty slot clears it, so one slot's description does not end up on
        // another.
        clickLine(list, 0);
        clickLine(list, 3);
        QCOMPARE(edit->text(), "");

        QTest::keyClicks(QApplication::focusWidget(), "Tour de force");
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The fourth line is row 3, and 3 + 2 gives slot 5.
        QCOMPARE(dialog.chosenSlot(), 5);
        QCOMPARE(QString::fromStdString(dialog.description()), "Tour de force");
    }

    // Without a chosen line OK cannot be given: the save would go to the quick-save slot and
    // lose the description.
    void saveWaitsForAChosenLine() {
        CSaveGameDialog dialog(gameSlots);
        showAndWait(dialog);
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* edit = dialog.findChild<QLineEdit*>("descriptionEdit");
        QVERIFY(!ok->isEnabled());
        // Return in the field would normally press OK; with OK disabled the dialog has to stay
        // open.
        QTest::keyClicks(edit, "nowhere");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QListWidget* list = slotList(dialog);
        clickLine(list, 1);
        QVERIFY(ok->isEnabled());
        clickLine(list, 1, Qt::ControlModifier); // empties the selection
        QVERIFY(!ok->isEnabled());
        clickLine(list, 2);
        // The text typed before a line was chosen survives the clicks on two empty slots.
        QCOMPARE(edit->text(), "nowhere");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenSlot(), FirstDescribedSlot + 2);
        QCOMPARE(QString::fromStdString(dialog.description()), "nowhere");
    }

    // The dialogs are answered, not put away or enlarged: no minimize or maximize button.
    void slotDialogsHaveNoMinimizeOrMaximizeButton() {
        CSaveGameDialog save(gameSlots);
        CRestoreGameDialog restore(gameSlots);
        CPuzzlesDialog puzzles(directory_.path());
        // The casts give the braces one element type, without which the list could not be deduced.
        for (QDialog* dialog : {static_cast<QDialog*>(&save), static_cast<QDialog*>(&restore),
                                static_cast<QDialog*>(&puzzles)}) {
            const Qt::WindowFlags flags = dialog->windowFlags();
            // CustomizeWindowHint switches the default window hints off, so the title and the
            // close button have to be asked for explicitly and are checked too.
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        }
    }

    // Unlike in the save dialog, a double click accepts at once. Slot 6 stands in row 4 and is
    // shown as "05".
    void restoreDialogClosesOnADoubleClick() {
        SlotTable table = initialSlots(SlotFileKind::Game);
        table[6].description = "the one";
        CRestoreGameDialog dialog(table);
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        QCOMPARE(lines(list).size(), ListedSlotCount);
        QCOMPARE(list->item(4)->text(), "05 the one");
        doubleClickLine(list, 4);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenSlot(), 6);
    }

    // With no line chosen, OK works here, unlike in the save dialog, and the answer is the
    // quick-save slot, which has no line of its own in the list.
    void restoreWithoutASelectedLineRestoresTheQuickSave() {
        CRestoreGameDialog dialog(gameSlots);
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        clickLine(list, 2);
        clickLine(list, 2, Qt::ControlModifier); // empties the selection
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.chosenSlot(), QuickSaveSlot);
    }

    // Puzzles are listed from slot 0, without the offset of the game dialogs: row 6 is puzzle 6,
    // shown as "07".
    void puzzlesDialogListsThePuzzlesAndChoosesByDoubleClick() {
        CPuzzlesDialog dialog(directory_.path());
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        QCOMPARE(list->count(), ListedSlotCount);
        QCOMPARE(list->item(0)->text(),
                 "01 Checkmate with a rook -- great for learning rook movement.");
        QCOMPARE(list->item(6)->text(), "07 Mate in 1");
        doubleClickLine(list, 6);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.chosenPuzzle() == 6);
    }

    // OK still gives Accepted, so a caller must look at chosenPuzzle() and not at the result
    // alone.
    void puzzlesWithoutASelectedLineStartNothing() {
        CPuzzlesDialog dialog(directory_.path());
        showAndWait(dialog);
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.chosenPuzzle());
    }

    // Four loads run on one open dialog. The cancelled and refused ones come first, since each is
    // compared with the built-in list, and the good one comes last, where it must also clear the
    // message left by the refusal before it.
    void loadAnotherPuzzleSetLoadsOrKeepsTheList() {
        SlotTable set = initialSlots(SlotFileKind::Puzzle);
        // One filled slot is enough: the rest stay as initialised, so the second line reads "02
        // empty" after the load.
        set[0] = {"King and rook", "R2b2 K1a1\n k4d4"};
        writeFile("more.puz", formatSlotFile(set, SlotFileKind::Puzzle));
        writeFile("corrupt.puz", "no header\n");

        CPuzzlesDialog dialog(directory_.path());
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        auto* load = dialog.findChild<QPushButton*>("loadPuzzleSetButton");
        const QStringList builtIn = lines(list);

        answerFileDialog(dialog, QString()); // cancelled
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(lines(list), builtIn);
        QVERIFY(dialog.loadMessage().isEmpty());

        answerFileDialog(dialog, directory_.filePath("corrupt.puz"));
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(lines(list), builtIn);
        QVERIFY(dialog.loadMessage().contains(directory_.filePath("corrupt.puz") + ", line 1"));
        QVERIFY(dialog.findChild<QLabel*>("loadMessage")->isVisible());

        // A FIFO is refused without waiting for a writer.
        const QString fifo = directory_.filePath("fifo.puz");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        {
            // Opening a FIFO for reading normally blocks until a writer appears. The guard covers
            // just this load, and it must not have fired by the end.
            const testing::FifoHangGuard guard(QFile::encodeName(fifo).toStdString());
            answerFileDialog(dialog, fifo);
            QTest::mouseClick(load, Qt::LeftButton);
            QVERIFY(!guard.fired());
        }
        QCOMPARE(lines(list), builtIn);
        QCOMPARE(dialog.loadMessage(),
                 "The puzzles were not changed: " + fifo + " is a FIFO, not a file");

        answerFileDialog(dialog, directory_.filePath("more.puz"));
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(list->item(0)->text(), "01 King and rook");
        QCOMPARE(list->item(1)->text(), "02 empty");
        QVERIFY(dialog.loadMessage().isEmpty());
        // The load changes the program's puzzle table and not just the texts in the list.
        QCOMPARE(puzzleSlots[0], set[0]);
        QVERIFY(dialog.isVisible());
    }

    // The file dialog is wide enough for its name, size, type and date columns to show whole.
    void puzzleFileDialogShowsItsColumnsWhole() {
        writeFile("more.puz",
                  formatSlotFile(initialSlots(SlotFileKind::Puzzle), SlotFileKind::Puzzle));
        CPuzzlesDialog dialog(directory_.path());
        showAndWait(dialog);
        QStringList cut;
        int rows = 0;
        // The lambda gathers its findings in `cut` and `rows` and checks nothing itself: a failed
        // QVERIFY would return before the Escape below and leave the file dialog open. Capturing
        // by reference works because the click further down keeps this frame alive until the
        // dialog closes.
        QTimer::singleShot(0, &dialog, [&] {
            auto* files = dialog.findChild<QFileDialog*>("puzzleFileDialog");
            auto* details = files ? files->findChild<QTreeView*>() : nullptr;
            if (details && QTest::qWaitForWindowExposed(files)) {
                // The file dialog's model reads the directory in the background, so the rows may
                // come after the window is exposed.
                const bool listed = QTest::qWaitFor(
                    [&] { return details->model()->rowCount(details->rootIndex()) > 0; });
                // Let the view lay out the rows it has.
                QTest::qWait(100);
                // Stays 0 if nothing was listed, so an empty view fails the test instead of
                // passing with nothing measured.
                rows = listed ? details->model()->rowCount(details->rootIndex()) : 0;
                if (qEnvironmentVariableIsSet("TRIVANE_SCREENSHOTS"))
                    files->grab().save(qEnvironmentVariable("TRIVANE_SCREENSHOTS") +
                                       "/puzzle-file-dialog.png");
                const QHeaderView* header = details->header();
                int right = 0;
                for (int column = 0; column < header->count(); ++column) {
                    if (header->isSectionHidden(column)) continue;
                    const int needed = neededWidth(*details, column);
                    // A column 80 wide that needs 95 is noted as "0: 80 < 95", with its index in
                    // front.
                    if (header->sectionSize(column) < needed)
                        cut << QStringLiteral("%1: %2 < %3")
                                   .arg(column)
                                   .arg(header->sectionSize(column))
                                   .arg(needed);
                    // Keeps the farthest right edge of the visible columns. One that starts at 200
                    // and is 60 wide ends at 260, which is cut off in a view 250 wide.
                    right = std::max(right, header->sectionViewportPosition(column) +
                                                header->sectionSize(column));
                }
                if (right > details->viewport()->width())
                    cut << QStringLiteral("columns end at %1 in a view %2 wide")
                               .arg(right)
                               .arg(details->viewport()->width());
            }
            // Outside the block above, so the dialog is closed even when the measuring was
            // skipped; otherwise the click below would not return.
            if (files) QTest::keyClick(files, Qt::Key_Escape);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("loadPuzzleSetButton"), Qt::LeftButton);
        QVERIFY(rows > 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

private:
    // The file is opened without the Text flag, so line ends and odd bytes reach the disk
    // unchanged. QFile closes it on return, before a dialog reads it.
    void writeFile(const char* name, const std::string& bytes) {
        QFile file(directory_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Removes the directory and its files when the test object is destroyed.
    QTemporaryDir directory_;
};

} // namespace trivane

TRIVANE_DIALOG_TEST_MAIN(trivane::TestSlotDialogs)
#include "slotdialogs_guitest.moc"
