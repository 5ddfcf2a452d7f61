// The slot dialogs driven by real mouse and key events: the seven lines, the copy of a chosen
// line into the description, the double-click and no-selection rules, and loading a puzzle set
// through the file dialog.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/slotdialogs.h"
#include "dialog_test_main.h"
#include "tests/support/fifoguard.h"

namespace trivane {
namespace {

QListWidget* slotList(QDialog& dialog) {
    return dialog.findChild<QListWidget*>("slotList");
}

QPoint lineCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

void clickLine(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, lineCentre(list, row));
}

void doubleClickLine(QListWidget* list, int row) {
    clickLine(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, lineCentre(list, row));
}

void clickButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

QStringList lines(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

void showAndWait(QDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// Answers the file dialog the puzzles dialog opens next: types `file` and presses Enter, or
// presses Escape when `file` is empty.
void answerFileDialog(QDialog& puzzles, const QString& file) {
    QTimer::singleShot(0, &puzzles, [&puzzles, file] {
        auto* files = puzzles.findChild<QFileDialog*>("puzzleFileDialog");
        QVERIFY(files);
        QVERIFY(QTest::qWaitForWindowExposed(files));
        if (file.isEmpty()) {
            QTest::keyClick(files, Qt::Key_Escape);
            return;
        }
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->clear();
        QTest::keyClicks(name, file);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

class TestSlotDialogs : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(directory_.isValid());
        setDataDirectory(directory_.path());
        resetSlotTables();
    }

    void saveDialogListsSevenCleanLinesAndCopiesTheChosenOne() {
        SlotTable table = initialSlots(SlotFileKind::Game);
        table[2].description = "Endspiel\t mit Turm   ";
        table[8].description = std::string(120, 'x');
        CSaveGameDialog dialog(table);
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        QCOMPARE(list->count(), ListedSlotCount);
        QCOMPARE(list->item(0)->text(), "01 Endspiel mit Turm");
        QCOMPARE(list->item(1)->text(), "02 empty");
        QCOMPARE(list->item(6)->text(), "07 " + QString(99, 'x'));

        auto* edit = dialog.findChild<QLineEdit*>("descriptionEdit");
        clickLine(list, 0);
        QCOMPARE(edit->text(), "Endspiel mit Turm");
        // A double click copies the line too and does not close the dialog.
        doubleClickLine(list, 3);
        QCOMPARE(edit->text(), "empty");
        QVERIFY(dialog.isVisible());

        edit->clear();
        QTest::keyClicks(edit, "Tour de force");
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenSlot(), 5);
        QCOMPARE(QString::fromStdString(dialog.description()), "Tour de force");
    }

    void saveWithoutASelectedLineGoesToTheQuickSaveSlot() {
        CSaveGameDialog dialog(gameSlots);
        showAndWait(dialog);
        auto* edit = dialog.findChild<QLineEdit*>("descriptionEdit");
        QTest::keyClicks(edit, "nowhere");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenSlot(), QuickSaveSlot);
    }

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

    void restoreWithoutASelectedLineRestoresTheQuickSave() {
        CRestoreGameDialog dialog(gameSlots);
        showAndWait(dialog);
        QListWidget* list = slotList(dialog);
        clickLine(list, 2);
        clickLine(list, 2, Qt::ControlModifier); // empties the selection
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.chosenSlot(), QuickSaveSlot);
    }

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

    void puzzlesWithoutASelectedLineStartNothing() {
        CPuzzlesDialog dialog(directory_.path());
        showAndWait(dialog);
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.chosenPuzzle());
    }

    void loadAnotherPuzzleSetLoadsOrKeepsTheList() {
        SlotTable set = initialSlots(SlotFileKind::Puzzle);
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
        QCOMPARE(puzzleSlots[0], set[0]);
        QVERIFY(dialog.isVisible());
    }

private:
    void writeFile(const char* name, const std::string& bytes) {
        QFile file(directory_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir directory_;
};

} // namespace trivane

TRIVANE_DIALOG_TEST_MAIN(trivane::TestSlotDialogs)
#include "slotdialogs_guitest.moc"
