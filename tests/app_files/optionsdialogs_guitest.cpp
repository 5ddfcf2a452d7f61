// The option dialogs driven by real mouse and key events: the current settings selected by
// prefix, the list orders, OK storing through the settings lock, Cancel, Escape and the close
// box changing nothing, and a list left without a selection keeping its setting.
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "board/position.h"
#include "dialog_test_main.h"
#include "dialogs/optionlists.h"
#include "dialogs/optionsdialogs.h"
#include "game/frontend.h"
#include "game/settings.h"
#include "game/setup.h"
#include "search/cores.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

// The lookup goes by object name, through all levels of child widgets, so the names used here have
// to match those the dialogs give their lists. A name that matches nothing gives a null pointer,
// which the tests use without a check.
QListWidget* list(QDialog& dialog, const char* name) {
    return dialog.findChild<QListWidget*>(name);
}

// An empty string stands for no selection, so a comparison with an entry's text then fails as an
// ordinary mismatch instead of reading the front of an empty list.
QString selected(QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
}

// The row is scrolled into view first, because visualItemRect gives viewport coordinates and a
// click at a point outside the viewport would not reach the entry. The event goes to the viewport,
// the child widget that receives a list's mouse input. The dialog has to be shown before, so that
// the rows are laid out.
void clickEntry(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

void clickButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// The mouse and key helpers rely on a laid out, exposed window, so a test calls this before it
// clicks or types. QVERIFY returns only from this helper: a window that is not exposed marks the
// test as failed, but the caller runs on.
void showAndWait(QDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

// The length is deduced, so one helper serves option tables of different sizes. The table's order
// is kept, which makes a comparison with texts() a check of the order as well as of the wording.
template <std::size_t N>
QStringList entries(const std::array<const char*, N>& texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

QStringList texts(QListWidget* list) {
    QStringList all;
    for (int row = 0; row < list->count(); ++row) all << list->item(row)->text();
    return all;
}

// The fields are compared one by one, so a setting added to GameSettingsTexts has to be added here
// too, or the tests that expect nothing to change would not notice it changing.
bool same(const GameSettingsTexts& a, const GameSettingsTexts& b) {
    return a.level == b.level && a.players == b.players && a.firstMover == b.firstMover &&
           a.timeLimit == b.timeLimit && a.initialPosition == b.initialPosition &&
           a.specialPawn == b.specialPawn && a.cores == b.cores;
}

// The ways a dialog can end without OK.
enum class Dismiss { Cancel, Escape, Close };

void dismiss(QDialog& dialog, Dismiss how) {
    switch (how) {
    case Dismiss::Cancel:
        clickButton(dialog, QDialogButtonBox::Cancel);
        break;
    case Dismiss::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Dismiss::Close:
        // For a visible QDialog the close event ends in reject(), so this way also leaves Rejected
        // as the result.
        dialog.close();
        break;
    }
}

} // namespace

class TestOptionsDialogs : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init before and cleanup after each test function, so a test starts from the
    // default settings whatever the one before it stored, and can be run alone.
    void init() { engine().resetGameSettings(); }
    void cleanup() { engine().resetGameSettings(); }

    // Neither dialog can be minimized or maximized; Set Game Options has no close button.
    void optionDialogsHaveNoMinimizeOrMaximizeButton() {
        CGameOptionsDialog game;
        CAdvancedOptionsDialog advanced;
        // The casts give the braced list a single element type; pointers to two different dialog
        // classes would not let the loop deduce one.
        for (QDialog* dialog : {static_cast<QDialog*>(&game), static_cast<QDialog*>(&advanced)}) {
            const Qt::WindowFlags flags = dialog->windowFlags();
            // CustomizeWindowHint switches off the default title bar hints. Without it the buttons
            // that are not asked for could still appear.
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        }
        QVERIFY(advanced.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void advancedOptionsShowTheDefaultsInTheirOrderAndOkKeepsThem() {
        // Taken before the dialog exists, so the last check compares the texts OK stores with
        // those from before the dialog read them.
        const GameSettingsTexts before = gameSettingsTexts();
        CAdvancedOptionsDialog dialog;
        showAndWait(dialog);
        QCOMPARE(texts(list(dialog, "specialPawnList")), entries(specialPawnEntries));
        QCOMPARE(texts(list(dialog, "initialPositionList")), entries(initialPositionEntries));
        QCOMPARE(selected(list(dialog, "specialPawnList")),
                 "1 (normal, for an approximately balanced game)");
        QCOMPARE(selected(list(dialog, "initialPositionList")), "Knights inside (normal)");
        QCOMPARE(texts(list(dialog, "coresList")), entries(coresEntries));
        QCOMPARE(selected(list(dialog, "coresList")), "one core (repeatable)");
        clickButton(dialog, QDialogButtonBox::Ok);
        QVERIFY(same(gameSettingsTexts(), before));
    }

    void pickingThreeStoresThreeAndReadsAsTheLimitThree() {
        CAdvancedOptionsDialog dialog;
        showAndWait(dialog);
        // Rows count from 0. Row 1 is the second entry in each of the three lists, and the checks
        // below give their texts: "3", "Bishops inside" and "all cores (faster)".
        clickEntry(list(dialog, "specialPawnList"), 1);
        clickEntry(list(dialog, "initialPositionList"), 1);
        clickEntry(list(dialog, "coresList"), 1);
        clickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(QString::fromStdString(gameSettingsTexts().specialPawn), "3");
        QCOMPARE(QString::fromStdString(gameSettingsTexts().initialPosition), "Bishops inside");
        QCOMPARE(QString::fromStdString(gameSettingsTexts().cores), "all cores (faster)");
        // Turns the stored texts into the values the engine plays with: "3" becomes the limit 3,
        // "Bishops inside" becomes knightsInside 0, and "all cores (faster)" becomes the thread
        // count from allCoresThreads().
        engine().readGameSettings(true);
        // The int() conversions give both sides of QCOMPARE the same type, which it requires.
        QCOMPARE(int(engine().specialMoveLimit), 3);
        QCOMPARE(int(engine().knightsInside), 0);
        QCOMPARE(int(engine().searchLimits.threads), allCoresThreads());
    }

    void gameOptionsSelectByCaseInsensitivePrefix() {
        // A row of -1 means that nothing is selected. The level "1" is also the start of the
        // entries in rows 9 and 10, yet row 0 is expected: the first match in list order wins. "10
        // " with its blank fits row 9 alone.
        const struct {
            const char* level;
            int levelRow;
            const char* players;
            int playersRow;
            const char* firstMover;
            int firstMoverRow;
        } cases[] = {
            {"1 ", 0, "White human      Black Computer", 0, "White", 0},
            {"10 ", 9, "white computer", 1, "black", 1},
            {"1", 0, "WHITE HUMAN      BLACK H", 2, "B", 1},
            {"12 ", -1, "nobody", -1, "Red", -1},
        };
        // Stored settings are always entries; the lists select any text the same way.
        CGameOptionsDialog dialog;
        // One dialog serves all the cases, so a selection carries over to the next. The third case
        // leaves rows 0, 2 and 1 selected and the fourth expects -1 three times: a text without a
        // match has to clear the old selection.
        for (const auto& c : cases) {
            const auto rowOf = [&](const char* name) {
                const auto items = list(dialog, name)->selectedItems();
                return items.isEmpty() ? -1 : list(dialog, name)->row(items.front());
            };
            selectEntryByPrefix(*list(dialog, "levelList"), QString::fromUtf8(c.level));
            selectEntryByPrefix(*list(dialog, "playersList"), QString::fromUtf8(c.players));
            selectEntryByPrefix(*list(dialog, "firstMoverList"), QString::fromUtf8(c.firstMover));
            QCOMPARE(rowOf("levelList"), c.levelRow);
            QCOMPARE(rowOf("playersList"), c.playersRow);
            QCOMPARE(rowOf("firstMoverList"), c.firstMoverRow);
        }
    }

    void gameOptionsStoreTheChosenEntriesAndTheTypedTimeLimit() {
        CGameOptionsDialog dialog;
        showAndWait(dialog);
        QCOMPARE(texts(list(dialog, "levelList")), entries(levelEntries));
        QCOMPARE(texts(list(dialog, "playersList")), entries(playersEntries));
        QCOMPARE(texts(list(dialog, "firstMoverList")), entries(firstMoverEntries));
        // Row 10 holds level 11, stored below as "11 " with its trailing blank.
        clickEntry(list(dialog, "levelList"), 10);
        clickEntry(list(dialog, "playersList"), 1);
        clickEntry(list(dialog, "firstMoverList"), 1);
        auto* spin = dialog.findChild<QSpinBox*>("timeLimitSpin");
        spin->setFocus();
        // Selects the old number, so that the digits typed next replace it instead of being added
        // to it.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, "5000"); // the last digit would leave the range
        QCOMPARE(spin->value(), 500);
        // One step up from 500 gives 501, the value expected in the stored settings, so typed
        // digits and arrow key are both covered.
        QTest::keyClick(spin, Qt::Key_Up);
        clickButton(dialog, QDialogButtonBox::Ok);

        const GameSettingsTexts now = gameSettingsTexts();
        QCOMPARE(QString::fromStdString(now.level), "11 ");
        QCOMPARE(QString::fromStdString(now.players), "White Computer   Black human");
        QCOMPARE(QString::fromStdString(now.firstMover), "Black");
        QCOMPARE(QString::fromStdString(now.timeLimit), "501");
        // The special pawn limit belongs to the other dialog, so OK here has to leave it at its
        // default.
        QCOMPARE(QString::fromStdString(now.specialPawn), DefaultSpecialPawnSetting);
    }

    void timeLimitStaysWithinItsRange() {
        // The texts are given in the member order of GameSettingsTexts. The time limit starts at
        // the upper end, 3600, so the first Up key would leave the range if the spin box let it.
        setGameSettingsTexts({"1 ", DefaultPlayersSetting, "White", "3600",
                              DefaultInitialPositionSetting, DefaultSpecialPawnSetting,
                              DefaultCoresSetting});
        CGameOptionsDialog dialog;
        showAndWait(dialog);
        auto* spin = dialog.findChild<QSpinBox*>("timeLimitSpin");
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(spin->value(), TimeLimitMaximum);
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        // Tries to begin a negative number, then steps down from whatever the box holds. The exact
        // result is left open; the checks ask only that the number stored by OK lies within the
        // limits.
        QTest::keyClicks(spin, "-");
        QTest::keyClick(spin, Qt::Key_Home);
        QTest::keyClick(spin, Qt::Key_Down);
        clickButton(dialog, QDialogButtonBox::Ok);
        QVERIFY(std::stoi(gameSettingsTexts().timeLimit) >= TimeLimitMinimum);
        QVERIFY(std::stoi(gameSettingsTexts().timeLimit) <= TimeLimitMaximum);
    }

    void cancelEscapeAndCloseChangeNothing() {
        for (Dismiss how : {Dismiss::Cancel, Dismiss::Escape, Dismiss::Close}) {
            // Read again for each way of leaving, so a round is judged by the settings it started
            // from.
            const GameSettingsTexts before = gameSettingsTexts();
            {
                CGameOptionsDialog dialog;
                showAndWait(dialog);
                // The chosen rows differ from the defaults that init() stored, so a dialog that
                // saved them in spite of being dismissed would fail the comparison at the end of
                // the round.
                clickEntry(list(dialog, "levelList"), 5);
                clickEntry(list(dialog, "playersList"), 3);
                clickEntry(list(dialog, "firstMoverList"), 1);
                auto* spin = dialog.findChild<QSpinBox*>("timeLimitSpin");
                spin->setFocus();
                QTest::keyClick(spin, Qt::Key_Up);
                dismiss(dialog, how);
                QCOMPARE(dialog.result(), int(QDialog::Rejected));
            }
            {
                CAdvancedOptionsDialog dialog;
                showAndWait(dialog);
                clickEntry(list(dialog, "specialPawnList"), 0);
                clickEntry(list(dialog, "initialPositionList"), 1);
                dismiss(dialog, how);
                QCOMPARE(dialog.result(), int(QDialog::Rejected));
            }
            QVERIFY(same(gameSettingsTexts(), before));
        }
    }

    void listLeftWithoutASelectionKeepsItsSetting() {
        // These settings are not the defaults, so a list that fell back to its default or stored
        // an empty text would show in the final comparison.
        setGameSettingsTexts({"7 ", "White Computer   Black Computer", "Black", "9",
                              BishopsInsideSetting, "3", coresEntries[1]});
        const GameSettingsTexts before = gameSettingsTexts();
        {
            CGameOptionsDialog dialog;
            showAndWait(dialog);
            for (const char* name : {"levelList", "playersList", "firstMoverList"}) {
                QListWidget* entriesList = list(dialog, name);
                // The row comes from the current selection, because a click with Ctrl toggles an
                // entry: on the selected one it clears the selection, on another it would select
                // that one.
                const int row = entriesList->row(entriesList->selectedItems().front());
                clickEntry(entriesList, row, Qt::ControlModifier);
                QVERIFY(entriesList->selectedItems().isEmpty());
            }
            clickButton(dialog, QDialogButtonBox::Ok);
        }
        {
            CAdvancedOptionsDialog dialog;
            showAndWait(dialog);
            // Row 1 is what the settings above select in both lists, "3" and the bishops entry, so
            // these clicks clear them. The cores list is not touched and has to keep its entry as
            // well.
            clickEntry(list(dialog, "specialPawnList"), 1, Qt::ControlModifier);
            clickEntry(list(dialog, "initialPositionList"), 1, Qt::ControlModifier);
            clickButton(dialog, QDialogButtonBox::Ok);
        }
        QVERIFY(same(gameSettingsTexts(), before));
    }
};

} // namespace trivane

// The .moc file is included after the class because the class with Q_OBJECT is defined in this
// .cpp file. QTest finds the private slots through the meta-object code in it.
TRIVANE_DIALOG_TEST_MAIN(trivane::TestOptionsDialogs)
#include "optionsdialogs_guitest.moc"
