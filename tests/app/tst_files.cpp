// The saved games, puzzles and options commands of the running window: the dialogs answered
// with real clicks and keys, the files they write in the data directory, and the messages.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/settingsstore.h"
#include "app/slotdialogs.h"
#include "board/geometry.h"
#include "board/position.h"
#include "dialogs/optionsdialogs.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "tests/app/window_fixture.h"
#include "tests/support/engine.h"
#include "tests/support/smallfilesystem.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

// Positions that differ from the standard one; in the second Black is to move.
constexpr const char* BishopPosition = "B1d2 K1c1 P1a4\n k4b4 p4d1";
constexpr const char* BlackToMovePosition = "R1d1 K1c1 P1a4\n k4b4 p4a1 f";

void trigger(CommandId id) {
    mainFrame()->action(id)->trigger();
}

QString message() {
    QCoreApplication::processEvents();
    return view()->messageText();
}

QString dataFile(const char* name) {
    return QDir(testDataDirectory()).filePath(QString::fromLatin1(name));
}

// The slots of trivane.gam as it is on disk.
SlotTable gameFileOnDisk() {
    QString reason;
    const auto bytes = readWholeFile(dataFile(GameFileName), SlotFileByteLimit, reason);
    SlotTable table = initialSlots(SlotFileKind::Game);
    if (!bytes) {
        qWarning("%s", qPrintable(reason));
        return table;
    }
    const SlotFileReport report = parseSlotFile(std::string_view(bytes->constData(), bytes->size()),
                                                SlotFileKind::Game, GameFileName, table);
    if (report.anythingRefused()) qWarning("trivane.gam on disk is refused");
    return table;
}

// Answers the modal dialog of type D that the next command opens, once it is shown. A dialog
// the answer leaves open is cancelled, so that a failed check never leaves the test waiting.
template <typename D>
void answerDialog(std::function<void(D&)> answer) {
    QTimer::singleShot(0, [answer] {
        D* dialog = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                dialog = qobject_cast<D*>(QApplication::activeModalWidget());
                return dialog && dialog->isVisible();
            },
            PatienceMs);
        if (!shown) return;
        answer(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}

QListWidget* list(QDialog& dialog, const char* name) {
    return dialog.findChild<QListWidget*>(QString::fromLatin1(name));
}

QPoint lineCentre(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

void clickLine(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineCentre(list, row));
}

void doubleClickLine(QListWidget* list, int row) {
    clickLine(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, lineCentre(list, row));
}

void clickOk(QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// Waits until a game started by a command has been set up from `position`.
bool waitForGameFrom(const std::string& position) {
    return QTest::qWaitFor([&] { return positionText() == position; }, PatienceMs);
}

// The position text as the game writes it after setting `text` up.
std::string writtenPosition(const std::string& text) {
    startGame(text);
    return positionText();
}

// Turns a file of the data directory into a directory, which no save can replace, and back.
class UnwritableFile {
public:
    explicit UnwritableFile(const char* name) : path_(dataFile(name)) {
        QFile::remove(path_);
        QDir().mkpath(path_);
    }
    ~UnwritableFile() { QDir(path_).removeRecursively(); }

private:
    QString path_;
};

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { engine().demonstrationPacing = false; }

    // Ctrl+S saves the position in slot 1 of trivane.gam and says so; after another game,
    // Quick Restore Game resumes it, Black to move included.
    void quickSaveThenQuickRestoreResumesThePosition() {
        startGame(BlackToMovePosition, 1, ComputerAgainstHuman);
        QVERIFY(waitForHumanTurn());
        const std::string saved = positionText();
        QVERIFY(saved.find(" f") != std::string::npos);
        mainFrame()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), mainFrame());
        QTest::keyClick(mainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(message(), QStringLiteral("Saved the game"));
        const SlotTable onDisk = gameFileOnDisk();
        QCOMPARE(onDisk[QuickSaveSlot].position, saved);
        QCOMPARE(onDisk[ExitSlot].position, saved);

        startGame("", 1, ComputerAgainstHuman);
        QVERIFY(waitForHumanTurn());
        trigger(CommandId::QuickRestoreGame);
        QVERIFY(waitForGameFrom(saved));
        QVERIFY(waitForHumanTurn());
    }

    // A save that cannot be written names the file and keeps the slot in memory.
    void failedSaveNamesTheFile() {
        const std::string position = writtenPosition(BishopPosition);
        {
            const UnwritableFile blocked(GameFileName);
            trigger(CommandId::QuickSaveGame);
            QVERIFY(message().contains(QStringLiteral("not saved")));
            QVERIFY(message().contains(dataFile(GameFileName)));
            QCOMPARE(gameSlots[QuickSaveSlot].position, position);
        }
        trigger(CommandId::QuickSaveGame);
        QCOMPARE(message(), QStringLiteral("Saved the game"));
    }

    // On a full disk Ctrl+S says so and leaves trivane.gam as it was.
    void fullDiskSaysSoAndKeepsTheSavedGames() {
        SmallFileSystem disk;
        if (!disk.skipReason().empty()) QSKIP(disk.skipReason().c_str());
        const QString usual = dataDirectory();
        setDataDirectory(QString::fromStdString(disk.path()));
        const QString gam = dataFilePath(GameFileName);
        writtenPosition(BishopPosition);
        QTest::keyClick(mainFrame(), Qt::Key_S, Qt::ControlModifier);
        const QString firstSaid = message();
        QString reason;
        const auto before = readWholeFile(gam, SlotFileByteLimit, reason);
        disk.fill();
        writtenPosition(BlackToMovePosition);
        QTest::keyClick(mainFrame(), Qt::Key_S, Qt::ControlModifier);
        const QString said = message();
        const auto after = readWholeFile(gam, SlotFileByteLimit, reason);
        setDataDirectory(usual);

        QCOMPARE(firstSaid, QStringLiteral("Saved the game"));
        QCOMPARE(said, "The game was not saved: the disk is full (" + gam + " kept as it was)");
        QVERIFY(before && after);
        QCOMPARE(*after, *before);
    }

    // Save Game and Describe it stores the description in the chosen line's slot; Restore
    // Described Game starts that game on a double click.
    void describedSaveThenRestoreOnADoubleClick() {
        const std::string saved = writtenPosition(BishopPosition);
        answerDialog<CSaveGameDialog>([](CSaveGameDialog& dialog) {
            clickLine(list(dialog, "slotList"), 2);
            auto* description = dialog.findChild<QLineEdit*>(QStringLiteral("descriptionEdit"));
            description->clear();
            QTest::keyClicks(description, QStringLiteral("Bishop ending"));
            clickOk(dialog);
        });
        trigger(CommandId::SaveDescribedGame);
        QCOMPARE(message(), QStringLiteral("Saved the game"));
        QCOMPARE(gameFileOnDisk()[4].description, std::string("Bishop ending"));
        QCOMPARE(gameFileOnDisk()[4].position, saved);

        startGame("");
        answerDialog<CRestoreGameDialog>([](CRestoreGameDialog& dialog) {
            QCOMPARE(list(dialog, "slotList")->item(2)->text(), QStringLiteral("03 Bishop ending"));
            doubleClickLine(list(dialog, "slotList"), 2);
        });
        trigger(CommandId::RestoreDescribedGame);
        QVERIFY(waitForGameFrom(saved));
    }

    // A slot whose position the checks refuse starts nothing: the message says why and the
    // running game goes on.
    void refusedRestoreSaysWhyAndTheGameGoesOn() {
        const std::string running = writtenPosition(BishopPosition);
        const GameSlot kept = gameSlots[QuickSaveSlot];
        gameSlots[QuickSaveSlot].position = "K1c1 K1c2\n k4b4";
        trigger(CommandId::QuickRestoreGame);
        gameSlots[QuickSaveSlot] = kept;
        QVERIFY(message().startsWith(QStringLiteral("The saved game could not be restored: ")));
        QVERIFY(message().size() > QStringLiteral("The saved game could not be restored: ").size());
        QCOMPARE(positionText(), running);
        QVERIFY(waitForHumanTurn());
    }

    // A puzzle chosen by a double click starts as a puzzle; New Game afterwards is no puzzle.
    // Puzzles (good practice) opens the same dialog, and Cancel starts nothing.
    void puzzleStartsAndNewGameEndsIt() {
        startGame("");
        answerDialog<CPuzzlesDialog>(
            [](CPuzzlesDialog& dialog) { doubleClickLine(list(dialog, "slotList"), 6); });
        trigger(CommandId::PlayPuzzle);
        QVERIFY(QTest::qWaitFor([] { return engine().puzzleGame == 1 && engine().waitingForHuman; },
                                PatienceMs));
        QVERIFY(positionText().find("_R1d4") != std::string::npos);

        trigger(CommandId::NewGame);
        QCOMPARE(int(engine().puzzleGame), 0);
        QVERIFY(waitForHumanTurn());
        const std::string standard = positionText();

        QAction* twin = nullptr;
        for (QAction* entry : mainFrame()->findChildren<QAction*>())
            if (entry->text() == QStringLiteral("&Puzzles (good practice)")) twin = entry;
        QVERIFY(twin);
        bool opened = false;
        answerDialog<CPuzzlesDialog>([&opened](CPuzzlesDialog& dialog) {
            opened = true;
            dialog.reject();
        });
        twin->trigger();
        QVERIFY(opened);
        QCOMPARE(int(engine().puzzleGame), 0);
        QCOMPARE(positionText(), standard);
    }

    // "Load another puzzle set" opens in the data directory and offers the folder the
    // program's puzzle file was installed in.
    void puzzleFileDialogOffersTheInstalledFolder() {
        QTemporaryDir shared;
        QVERIFY(QDir().mkpath(shared.filePath("trivane")));
        QFile installed(shared.filePath("trivane/trivane.puz"));
        QVERIFY(installed.open(QIODevice::WriteOnly));
        installed.close();
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", shared.path().toUtf8());

        QList<QUrl> places;
        QString opensIn;
        answerDialog<CPuzzlesDialog>([&](CPuzzlesDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&] {
                auto* files = dialog.findChild<QFileDialog*>(QStringLiteral("puzzleFileDialog"));
                QVERIFY(files);
                places = files->sidebarUrls();
                opensIn = files->directory().absolutePath();
                files->reject();
            });
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("loadPuzzleSetButton")),
                              Qt::LeftButton);
            dialog.reject();
        });
        trigger(CommandId::PlayPuzzle);
        qputenv("XDG_DATA_DIRS", oldDirs);

        QCOMPARE(opensIn, QDir(testDataDirectory()).absolutePath());
        QVERIFY(places.contains(QUrl::fromLocalFile(QDir(testDataDirectory()).absolutePath())));
        QVERIFY(places.contains(QUrl::fromLocalFile(shared.filePath("trivane"))));
    }

    // OK in an options dialog stores the settings and writes them to trivane.ini; a file that
    // cannot be written says so, and one that could not be read is simply replaced.
    void optionsAreWrittenToTheSettingsFile() {
        const GameSettingsTexts before = gameSettingsTexts();
        answerDialog<CGameOptionsDialog>([](CGameOptionsDialog& dialog) {
            clickLine(list(dialog, "levelList"), 4);
            clickOk(dialog);
        });
        trigger(CommandId::SetGameOptions);
        QCOMPARE(gameSettingsTexts().level, std::string("5 "));
        QCOMPARE(readSettingsFile(dataFile(SettingsFileName)).level, std::string("5 "));

        answerDialog<CAdvancedOptionsDialog>([](CAdvancedOptionsDialog& dialog) {
            clickLine(list(dialog, "specialPawnList"), 1);
            clickOk(dialog);
        });
        trigger(CommandId::AdvancedOptions);
        QCOMPARE(readSettingsFile(dataFile(SettingsFileName)).specialPawn, std::string("3"));

        {
            const UnwritableFile blocked(SettingsFileName);
            answerDialog<CGameOptionsDialog>([](CGameOptionsDialog& dialog) { clickOk(dialog); });
            trigger(CommandId::SetGameOptions);
            QVERIFY(message().contains(QStringLiteral("The options were not saved")));
            QVERIFY(message().contains(dataFile(SettingsFileName)));
        }
        // A file that could not be read is replaced by the next OK, which says nothing wrong.
        {
            QFile garbled(dataFile(SettingsFileName));
            QVERIFY(garbled.open(QIODevice::WriteOnly | QIODevice::Truncate));
            garbled.write(QByteArray("\0\xff[options\nlevel=\"5 \n\x01\x02", 22));
        }
        view()->showMessage(QString());
        answerDialog<CGameOptionsDialog>([](CGameOptionsDialog& dialog) {
            clickLine(list(dialog, "levelList"), 2);
            clickOk(dialog);
        });
        trigger(CommandId::SetGameOptions);
        QVERIFY2(!message().contains(QStringLiteral("not saved")), qPrintable(message()));
        QStringList problems;
        QCOMPARE(readSettingsFile(dataFile(SettingsFileName), &problems).level, std::string("3 "));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        setGameSettingsTexts(before);
    }
};

int main(int argc, char** argv) {
    FilesTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_files.moc"
