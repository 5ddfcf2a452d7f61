// The window's layout, menus, toolbar, status bar, printing, About box, and a picture of the
// whole window at its start size.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>

#include "app/commands.h"
#include "app/datafiles.h"
#include "app/entrytexts.h"
#include "app/gameslots.h"
#include "app/movelist.h"
#include "app/outofmemory.h"
#include "app/printpage.h"
#include "app/trivaneapp.h"
#include "app/viewlayout.h"
#include "board/geometry.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "help/illustration.h"
#include "tests/app/window_fixture.h"
#include "tests/support/engine.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

// A pixel stands out from what is behind it when their grey values differ by this much; an
// icon is legible when this share (per cent) of its drawn pixels stand out.
constexpr int LightnessStep = 96;
constexpr int DistinctPercent = 15;

QStringList entryTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

// Shows or hides the move list and lays the window out again at once.
void showMoveList(bool shown) {
    mainFrame()->moveList()->setVisible(shown);
    mainFrame()->layout()->activate();
}

QMenu* menuTitled(const QString& title) {
    for (QAction* action : mainFrame()->menuBar()->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

QByteArray printToPdf(const QString& path) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    controller()->printBoard(printer);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutArithmetic_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("boardWidth");
        QTest::addColumn<int>("boardHeight");
        QTest::addColumn<int>("sideWidth");
        QTest::addColumn<int>("halfHeight");
        QTest::newRow("630 x 400") << 630 << 400 << 255 << 340 << 375 << 170;
        // A window too narrow for the board its height gives keeps the board's shape and the
        // side areas' least width.
        QTest::newRow("narrow") << 200 << 400 << 40 << 53 << 160 << 170;
        QTest::newRow("tall") << 400 << 900 << 240 << 320 << 160 << 420;
        QTest::newRow("least") << 340 << 300 << 180 << 240 << 160 << 120;
        QTest::newRow("first paint") << 630 << 460 << 300 << 400 << 330 << 200;
    }
    void layoutArithmetic() {
        QFETCH(int, width);
        QFETCH(int, height);
        const ViewLayout layout = computeViewLayout(width, height);
        QTEST(layout.boardWidth, "boardWidth");
        QTEST(layout.boardHeight, "boardHeight");
        QTEST(layout.sideWidth, "sideWidth");
        QTEST(layout.halfHeight, "halfHeight");
    }

    void messageFontSize_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("tenths");
        QTest::newRow("237 characters") << 237 << 90;
        QTest::newRow("17 characters") << 17 << 180;
        QTest::newRow("empty") << 0 << 90;
        QTest::newRow("between the limits") << 150 << 138;
    }
    void messageFontSize() {
        QFETCH(int, length);
        QTEST(messageFontTenths(180, 240, length), "tenths");
    }

    // A long explanation in the start-size window is drawn smaller than the size rule gives,
    // so that the face's wider letters do not push its last lines out of the area.
    void longMessageIsDrawnWhole() {
        // Without the move list the area is wide enough for the rule to give more than the
        // least size.
        showMoveList(false);
        const QString text = QString::fromUtf8(entrytexts::Knight);
        view()->showMessage(text);
        view()->repaint();
        const QRect area = view()->messageTextRect();
        const int rule = messageFontTenths(view()->messageRect().width(),
                                           view()->messageRect().height(), int(text.size()));
        QVERIFY(view()->lastMessageFontTenths() < rule);
        QVERIFY(view()->lastMessageFontTenths() >= MessageFontMinimum);
        QFont font = view()->font();
        font.setPointSizeF(view()->lastMessageFontTenths() / 10.0);
        const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QRect drawn =
            QFontMetrics(font, view())
                .boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
        QVERIFY(drawn.height() <= area.height());
        view()->showMessage(QString());
        showMoveList(true);
    }

    // The view takes its layout from the main window's client area without the menu bar.
    void viewLaysItselfOutFromTheClientArea() {
        // Without the move list the view has the whole width of the window.
        showMoveList(false);
        const QSize start = mainFrame()->size();
        mainFrame()->resize(630, 400 + mainFrame()->menuBar()->height());
        view()->repaint();
        QCOMPARE(view()->layout().boardHeight, 340);
        QCOMPARE(view()->layout().boardWidth, 255);
        QCOMPARE(view()->messageRect(), QRect(255, 0, 375, 170));
        // The window gets no narrower than its least size; the board keeps its shape and the
        // message area its least width.
        mainFrame()->resize(200, 460);
        view()->repaint();
        QCOMPARE(mainFrame()->width(), leastClientSize().width());
        QCOMPARE(view()->layout().boardWidth, leastClientSize().width() - MinimumSideWidth);
        QCOMPARE(view()->layout().boardHeight, view()->layout().boardWidth * 4 / 3);
        QCOMPARE(view()->layout().sideWidth, MinimumSideWidth);
        mainFrame()->resize(100, 100);
        QCOMPARE(mainFrame()->size(),
                 leastClientSize() + QSize(0, mainFrame()->menuBar()->sizeHint().height()));
        mainFrame()->resize(start);
        showMoveList(true);
        view()->repaint();
    }

    // The message text keeps a margin from the board and the area's edges.
    void messageTextKeepsAMargin() {
        mainFrame()->resize(InitialWindowPlacement.size());
        view()->showMessage(QString::fromUtf8(entrytexts::Knight));
        view()->repaint();
        const QRect area = view()->messageRect();
        const QImage picture = view()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb grey = qRgb(192, 192, 192);
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Half the margin: a glyph's smoothed edge may reach a pixel into the rest.
                const int margin = MessageMargin / 2;
                const bool edge = x < margin || y < margin || x >= picture.width() - margin;
                if (picture.pixel(x, y) == grey) continue;
                ++inked;
                QVERIFY2(!edge, qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY(inked > 0);
        QVERIFY(area.contains(view()->messageTextRect()));
        view()->showMessage(QString());
    }

    void menusHoldTheirItemsInOrder() {
        QCOMPARE(entryTexts(mainFrame()->menuBar()->actions()),
                 QStringList({"&Game", "&Options", "&Move", "&View", "&Help"}));
        QCOMPARE(entryTexts(menuTitled("&Game")->actions()),
                 QStringList({"Quick &Save Game\tCtrl+S", "S&ave Game and Describe it",
                              "Save Game Re&cord…", "-", "&New Game\tCtrl+N",
                              "Restore &Last Exited Game", "Quick &Restore Game",
                              "R&estore Described Game", "&Open Game Record…", "P&lay a Puzzle",
                              "&Demonstration Game", "-", "&Print...", "Print Pre&view",
                              "Pr&int Setup...", "-", "-", "E&xit", "-"}));
        QCOMPARE(entryTexts(menuTitled("&Move")->actions()),
                 QStringList({"&Backup Move\tCtrl+B", "&Redo Move\tCtrl+Shift+B",
                              "&Stop computer move", "&Continue computer movement",
                              "Computer &move now", "Computer &Do Move", "Show &Hint\tH"}));
        QCOMPARE(entryTexts(menuTitled("&View")->actions()), QStringList({"&Move List"}));
        QCOMPARE(entryTexts(menuTitled("&Help")->actions()),
                 QStringList({"&Help Topics", "&Puzzles (good practice)", "&About Trivane..."}));
    }

    // Every command has its action, enabled but for Undo, which has no handler, and the Move
    // commands, which follow the game.
    void commandsHaveActionsPromptsAndShortcuts() {
        for (const CommandInfo& info : commandTable()) QVERIFY(mainFrame()->action(info.id));
        QAction* newGame = mainFrame()->action(CommandId::NewGame);
        QCOMPARE(newGame->statusTip(), QStringLiteral("Start new game"));
        QCOMPARE(newGame->toolTip(), QStringLiteral("New game"));
        QCOMPARE(newGame->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(mainFrame()->action(CommandId::SaveDescribedGame)->statusTip(),
                 QStringLiteral("Save the game and describe it"));
        QCOMPARE(mainFrame()->action(CommandId::ComputerMoveNow)->toolTip(),
                 QStringLiteral("Computer move now"));
        QCOMPARE(mainFrame()->action(CommandId::HelpTopics)->shortcuts(),
                 QKeySequence::listFromString(QStringLiteral("F1; Shift+F1")));
        const std::span<const CommandId> followers = gameStateCommands();
        for (const CommandInfo& info : commandTable())
            if (std::find(followers.begin(), followers.end(), info.id) == followers.end())
                QCOMPARE(mainFrame()->action(info.id)->isEnabled(), info.id != CommandId::Undo);
        for (CommandId shortcutOnly : acceleratorOnlyCommands())
            QVERIFY(mainFrame()->actions().contains(mainFrame()->action(shortcutOnly)));
    }

    // Redo's arrow stands beside Backup Move's; every button has a name for assistive tools.
    void toolbarHasEightButtonsAndOneSeparator() {
        auto* bar = mainFrame()->findChild<QToolBar*>(QStringLiteral("toolbar"));
        QVERIFY(bar);
        const QList<QAction*> actions = bar->actions();
        QCOMPARE(actions.size(), 9);
        QVERIFY(actions[3]->isSeparator());
        QCOMPARE(actions[6], mainFrame()->action(CommandId::BackupMove));
        QCOMPARE(actions[7], mainFrame()->action(CommandId::RedoMove));
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            QVERIFY(!action->icon().isNull());
            QVERIFY(!bar->widgetForAction(action)->accessibleName().isEmpty());
        }
        QCOMPARE(bar->widgetForAction(mainFrame()->action(CommandId::RedoMove))->accessibleName(),
                 QStringLiteral("Redo Move"));
    }

    // The toolbar's own icons stand out on a light and on a dark toolbar: enough of each
    // icon's pixels differ clearly in lightness from the bar behind them.
    void toolbarIconsStandOutOnLightAndDarkBars() {
        auto* bar = mainFrame()->findChild<QToolBar*>(QStringLiteral("toolbar"));
        QStringList faint;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            const QImage icon = action->icon()
                                    .pixmap(bar->iconSize(), 1.0)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            for (const QColor& background : {QColor(239, 239, 239), QColor(49, 54, 59)}) {
                QImage shown(icon.size(), QImage::Format_RGB32);
                shown.fill(background);
                QPainter(&shown).drawImage(0, 0, icon);
                int covered = 0;
                int distinct = 0;
                for (int y = 0; y < icon.height(); ++y) {
                    for (int x = 0; x < icon.width(); ++x) {
                        if (qAlpha(icon.pixel(x, y)) == 0) continue;
                        ++covered;
                        if (std::abs(qGray(shown.pixel(x, y)) - qGray(background.rgb())) >=
                            LightnessStep)
                            ++distinct;
                    }
                }
                if (distinct * 100 < covered * DistinctPercent)
                    faint << QStringLiteral("%1 on %2: %3 of %4")
                                 .arg(action->toolTip(), background.name())
                                 .arg(distinct)
                                 .arg(covered);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
    }

    // The turn status stays in pane 0; a menu prompt covers it only while it is shown.
    void menuPromptCoversTheStatusPaneForAWhile() {
        QVERIFY(QTest::qWaitFor(
            [] { return mainFrame()->statusText().startsWith("White's (your) move"); },
            PatienceMs));
        auto* pane = mainFrame()->findChild<QLabel*>(QStringLiteral("statusPane"));
        mainFrame()->statusBar()->showMessage(QStringLiteral("Start new game"));
        QVERIFY(!pane->isVisible());
        mainFrame()->statusBar()->clearMessage();
        QVERIFY(pane->isVisible());
        QVERIFY(mainFrame()->statusText().startsWith("White's (your) move"));
    }

    // At the start size the turn status and the whole search progress, last move included,
    // both show; a narrow window shortens them to what fits, and nothing is cut mid-letter.
    void statusPanesShowTheTurnAndTheProgress() {
        startGame("", 11);
        mainFrame()->resize(InitialWindowPlacement.size());
        clickSquare(square("2a2"));
        clickSquare(square("2a3"));
        QVERIFY(QTest::qWaitFor(
            [] {
                const QString progress = mainFrame()->progressText();
                return progress.contains("Last move") && progress.contains("best") &&
                       progress.contains("nodes") &&
                       mainFrame()->statusText().startsWith("Black's (computer's) move");
            },
            PatienceMs));
        QCoreApplication::processEvents();
        auto* status = mainFrame()->findChild<QLabel*>(QStringLiteral("statusPane"));
        auto* progress = mainFrame()->findChild<QLabel*>(QStringLiteral("progressPane"));
        const auto fits = [](QLabel* pane) {
            return pane->fontMetrics().horizontalAdvance(pane->text()) <=
                   pane->contentsRect().width();
        };
        if (qEnvironmentVariableIsSet("TRIVANE_SCREENSHOTS"))
            mainFrame()->grab().save(qEnvironmentVariable("TRIVANE_SCREENSHOTS") +
                                     "/window-thinking.png");
        // The turn status whole (its runs of blanks may close up), the progress with its last
        // move, depth and best move.
        const QString turn = mainFrame()->statusText();
        QVERIFY2(status->text() == turn || status->text() == turn.simplified(),
                 qPrintable(status->text()));
        QVERIFY2(fits(status), qPrintable(status->text()));
        QVERIFY2(QRegularExpression("^Last move 2a2-2a3    Thinking: depth \\d+, best "
                                    "\\d[a-d]\\d-\\d[a-d]\\d")
                     .match(progress->text())
                     .hasMatch(),
                 qPrintable(progress->text()));
        QVERIFY2(fits(progress), qPrintable(progress->text()));

        mainFrame()->resize(420, InitialWindowPlacement.height());
        QCoreApplication::processEvents();
        QVERIFY(progress->text().startsWith("Last move"));
        QVERIFY(status->text().startsWith("Black's"));
        QVERIFY2(fits(status), qPrintable(status->text()));
        QVERIFY2(fits(progress), qPrintable(progress->text()));
        QVERIFY(mainFrame()->statusText().startsWith("Black's (computer's) move"));

        mainFrame()->resize(InitialWindowPlacement.size());
        GameSettingsTexts settings = gameSettingsTexts();
        settings.level = "1 ";
        setGameSettingsTexts(settings);
        mainFrame()->action(CommandId::ComputerMoveNow)->trigger();
        QVERIFY(waitForHumanTurn());
    }

    // A menu item's prompt goes when its menu closes, by Escape or by a chosen item whose
    // dialog then closes: the turn status shows again.
    void menuPromptGoesWhenTheMenuCloses() {
        QVERIFY(waitForHumanTurn());
        mainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
        QMenu* options = menuTitled("&Options");
        auto* pane = mainFrame()->findChild<QLabel*>(QStringLiteral("statusPane"));
        const auto promptShown = [&] {
            QTest::keyClick(mainFrame(), Qt::Key_O, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return options->isVisible(); }));
            if (options->activeAction() != options->actions().front())
                QTest::keyClick(options, Qt::Key_Down);
            QTRY_COMPARE(mainFrame()->statusBar()->currentMessage(),
                         QStringLiteral("Set game parameters"));
            QVERIFY(!pane->isVisible());
        };
        const auto turnShown = [&] {
            QTRY_VERIFY(!options->isVisible());
            QCOMPARE(mainFrame()->statusBar()->currentMessage(), QString());
            QVERIFY(pane->isVisible());
            QVERIFY(mainFrame()->statusText().startsWith("White's (your) move"));
        };

        promptShown();
        QTest::keyClick(options, Qt::Key_Escape);
        turnShown();
        // The first Escape may leave the menu bar active; a second leaves it.
        QTest::keyClick(mainFrame(), Qt::Key_Escape);

        promptShown();
        bool dialogSeen = false;
        const std::function<void()> cancelDialog = [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogSeen = true;
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            QTimer::singleShot(10, mainFrame(), cancelDialog);
        };
        QTimer::singleShot(0, mainFrame(), cancelDialog);
        QTest::keyClick(options, Qt::Key_Return);
        QTRY_VERIFY(dialogSeen);
        turnShown();

        // With the mouse: the title, the item, a click on it. The first item lies over a
        // toolbar button, whose prompt the closing menu leaves behind; the second over the
        // board.
        QMenuBar* bar = mainFrame()->menuBar();
        for (CommandId id : {CommandId::SetGameOptions, CommandId::AdvancedOptions}) {
            QAction* chosen = mainFrame()->action(id);
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(options->menuAction()).center());
            QVERIFY(QTest::qWaitFor([&] { return options->isVisible(); }));
            const QPoint item = options->actionGeometry(chosen).center();
            QTest::mouseMove(options, item);
            QTRY_COMPARE(mainFrame()->statusBar()->currentMessage(), chosen->statusTip());
            dialogSeen = false;
            QTimer::singleShot(0, mainFrame(), cancelDialog);
            QTest::mouseClick(options, Qt::LeftButton, {}, item);
            QTRY_VERIFY(dialogSeen);
            turnShown();
        }
    }

    void windowLooksAsItsGoldenPicture() {
        startGame("");
        mainFrame()->resize(InitialWindowPlacement.size());
        QVERIFY(QTest::qWaitFor(
            [] { return mainFrame()->statusText().startsWith("White's (your) move"); },
            PatienceMs));
        expectWindowLooksLike(QStringLiteral(TRIVANE_APP_TEST_DATA_DIR "/window.png"));
    }

    // The illustration replaces the captured pieces for as many paints as are pending; a paint
    // of the message area alone does not count.
    void illustrationShowsForThePendingPaintsOfItsArea() {
        startGame("");
        view()->repaint();
        const ViewLayout& layout = view()->layout();
        const QRect lowerRight(layout.boardWidth, layout.halfHeight, layout.sideWidth,
                               layout.halfHeight);
        const auto lowerRightPicture = [&] { return view()->grab(lowerRight).toImage(); };
        const QImage captured = lowerRightPicture();
        illustrationCaption = "caption";
        illustrationPending = 1;
        view()->repaint(view()->messageRect());
        QCOMPARE(illustrationPending, 1);
        const QImage illustrated = lowerRightPicture(); // the paint that counts
        QCOMPARE(illustrationPending, 0);
        QVERIFY(illustrated != captured);
        QCOMPARE(lowerRightPicture(), captured);
        illustrationCaption = nullptr;
    }

    // The running program keeps every file in the --data-dir it was given, holds its lock
    // there, and has given it the puzzle set that comes with the program.
    void filesLiveInTheDataDirectoryOfTheCommandLine() {
        const QString given = testDataDirectory();
        const DataDirectories& places = dataDirectories();
        QCOMPARE(places.dataDirectory, given + "/");
        QCOMPARE(places.settingsFile, given + "/trivane.ini");
        QCOMPARE(dataDirectory(), places.dataDirectory);
        QVERIFY(QFile::exists(places.dataDirectory + "trivane.lock"));

        const SlotTable before = puzzleSlots;
        puzzleSlots = initialSlots(SlotFileKind::Puzzle);
        const PuzzleSetLoad load = loadPuzzleSet(places.dataDirectory + "trivane.puz");
        QVERIFY2(load.loaded, qPrintable(load.message));
        QVERIFY(puzzleSlots == builtInPuzzleSlots());
        puzzleSlots = before;
    }

    // A capture adds the taken piece to the captured pieces beside the board (the game thread
    // sorts that list, which takes a temporary buffer from the program's allocator).
    void captureShowsTheTakenPieceBesideTheBoard() {
        startGame("K1a1 Q1b1 \n k4d4 q1b3 ");
        const auto capturedCount = [] {
            std::lock_guard lock(engine().displayMutex);
            return std::find(engine().capturedList.begin(), engine().capturedList.end(),
                             NoPicture) -
                   engine().capturedList.begin();
        };
        const auto before = capturedCount();
        clickSquare(square("1b1"));
        clickSquare(square("1b3"));
        QVERIFY(QTest::qWaitFor([&] { return capturedCount() == before + 1; }, PatienceMs));
        QVERIFY(waitForHumanTurn());
        QVERIFY(positionText().find("Q1b3") != std::string::npos);
        QVERIFY(positionText().find("q1b3") == std::string::npos);
    }

    // The size is shown whole, also beyond what a 32-bit number holds.
    void outOfMemoryTextShowsTheSizeAskedFor() {
        QCOMPARE(outOfMemoryText(3000000000u),
                 QStringLiteral("Memory allocation of 3000000000 bytes failed in Orbalon"));
        QCOMPARE(outOfMemoryCaption(), QStringLiteral("Orbalon"));
    }

    // An allocation that fails on another thread is told on standard error at once and in a
    // box by the user-interface thread; the allocation then fails.
    void failedAllocationIsToldOnStandardErrorAndInABox() {
        constexpr std::size_t Size = 3000000000u;
        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        const int savedError = ::dup(STDERR_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        bool threw = false;
        std::thread failing([&threw] {
            noteFailingAllocation(Size);
            try {
                std::get_new_handler()();
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        });
        failing.join();
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);
        ::close(pipeEnds[1]);
        QByteArray line(256, '\0');
        const ssize_t length = ::read(pipeEnds[0], line.data(), line.size());
        ::close(pipeEnds[0]);
        line.resize(std::max<ssize_t>(length, 0));
        QVERIFY(threw);
        QCOMPARE(line, "trivane: Memory allocation of 3000000000 bytes failed in Orbalon\n");

        QString told, caption;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                caption = box->windowTitle();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(10);
        QVERIFY(QTest::qWaitFor([&] { return !told.isEmpty(); }, PatienceMs));
        QCOMPARE(told, outOfMemoryText(Size));
        QCOMPARE(caption, outOfMemoryCaption());
    }

    void printsOnePageWithTheBoard() {
        QTemporaryDir dir;
        const QByteArray pdf = printToPdf(dir.filePath(QStringLiteral("board.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(
            pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
        QVERIFY(pdf.contains("/Subtype /Image"));
    }

    // The page: a caption line, the board centred below it, on blue or on white.
    void printedPageCentresTheBoardBelowItsCaption_data() {
        QTest::addColumn<bool>("white");
        QTest::newRow("blue background") << false;
        QTest::newRow("white background") << true;
    }
    void printedPageCentresTheBoardBelowItsCaption() {
        QFETCH(bool, white);
        const PaletteColour& colour = displayPalette[ColourBackground];
        const QColor blue(colour[2], colour[1], colour[0]);
        QImage board(100, 200, QImage::Format_RGB32);
        board.fill(blue);
        board.setPixel(50, 100, qRgb(255, 0, 0)); // a piece

        QImage page(1100, 850, QImage::Format_RGB32); // landscape
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            drawPrintedPage(painter, page.rect(), board, QSizeF(300, 600),
                            {QStringLiteral("White to move, move 1"), white});
        }
        // Where the board's red piece landed, and where blue is.
        int left = page.width(), right = -1, top = page.height(), bluePixels = 0, redX = -1;
        int captionBottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                if (pixel == qRgb(255, 0, 0)) redX = x;
                if (QColor(pixel) == blue) ++bluePixels;
                const bool isBoard = QColor(pixel) == blue || pixel == qRgb(255, 0, 0);
                if (isBoard) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                } else if (pixel != qRgb(255, 255, 255) && y < 100) {
                    captionBottom = std::max(captionBottom, y);
                }
            }
        QVERIFY2(captionBottom >= 0, "no caption drawn");
        QVERIFY(redX >= 0);
        if (white) {
            QCOMPARE(bluePixels, 0);
            QVERIFY(std::abs(redX - page.width() / 2) <= 3);
            return;
        }
        QVERIFY(top > captionBottom);
        QCOMPARE(right - left + 1, 300); // it fits below the caption: its own size
        QVERIFY2(std::abs(left - (page.width() - 1 - right)) <= 1,
                 qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    }

    void printCaptionSaysWhoseMoveWhichMoveAndTheDate() {
        const QDate day(2026, 12, 19);
        QVERIFY(printCaption(White, 0, day).startsWith(QStringLiteral("White to move, move 1 ")));
        QVERIFY(printCaption(Black, 23, day).startsWith(QStringLiteral("Black to move, move 12 ")));
        QVERIFY(printCaption(White, 0, day).contains(QStringLiteral("2026")));
    }

    // The print dialog offers "White background"; accepting it keeps the choice.
    void printDialogKeepsTheWhiteBackgroundChoice() {
        const QString ini = dataDirectories().settingsFile;
        QVERIFY(!controller()->printedPage().whiteBackground);
        for (const bool choice : {true, false}) {
            std::unique_ptr<QPrintDialog> dialog = controller()->createPrintDialog();
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("whiteBackground"));
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("White background"));
            QCOMPARE(box->isChecked(), !choice);
            box->setChecked(choice);
            dialog->accept();
            QCOMPARE(controller()->printedPage().whiteBackground, choice);
            QCOMPARE(readWhiteBackground(ini), choice);
        }
    }

    void printPreviewRendersOnePage() {
        std::unique_ptr<QPrintPreviewDialog> preview = controller()->createPrintPreview();
        preview->open();
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget);
        QVERIFY(QTest::qWaitFor([&] { return widget->pageCount() == 1; }, PatienceMs));
        preview->close();
    }

    void aboutBoxShowsIconVersionAndOk() {
        std::unique_ptr<QDialog> box = mainFrame()->createAboutBox();
        QCOMPARE(box->windowTitle(), QStringLiteral("About Trivane"));
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Trivane Version 2.1")));
        auto* icon = box->findChild<QLabel*>(QStringLiteral("aboutIcon"));
        QVERIFY(icon && !icon->pixmap().isNull());
        auto* buttons = box->findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
        // Answered, not put away or enlarged.
        QVERIFY(box->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    // A window's status pane says "For Help, press F1" until the first turn's text arrives and
    // is never blank on the way. Runs last: the new window takes the game over.
    void statusPaneGoesFromHelpPromptToTheTurn() {
        CMainFrame frame;
        QCOMPARE(frame.statusText(), QStringLiteral("For Help, press F1"));
        frame.show();
        QElapsedTimer clock;
        clock.start();
        while (!frame.statusText().startsWith(QStringLiteral("White's (your) move"))) {
            QVERIFY(!frame.statusText().isEmpty());
            QVERIFY(clock.elapsed() < PatienceMs);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QVERIFY(frame.view()->firstPaintDone());
        frame.close();
    }
};

int main(int argc, char** argv) {
    WindowTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_window.moc"
