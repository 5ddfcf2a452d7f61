// Closing the window when the game cannot be saved: Quit anyway ends without saving, and a
// quit signal while the box asks ends the program without an answer. Each test closes the
// window for good, so each runs in a program of its own (see CMakeLists.txt).
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <csignal>

#include "app/datafiles.h"
#include "tests/app/window_fixture.h"

using namespace trivane;
using namespace trivane::testing;

class ExitBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A directory in the game file's place stops the save also for root.
    void init() {
        if (!mainFrame()->isVisible()) QSKIP("runs alone: a test before it closed the window");
        QFile::remove(blocked());
        QVERIFY(QDir().mkpath(blocked()));
    }

    // The close box asks too; Quit anyway ends without saving and says so on standard error.
    void closeBoxThenQuitAnywayEndsWithoutSaving() {
        QString told;
        const auto answered = answerMessageBoxes({[&](QMessageBox& box) {
            told = box.text();
            clickButton(box, QStringLiteral("Quit anyway"));
        }});
        const StandardErrorCapture error;
        // As the window system delivers a click on the close box.
        mainFrame()->windowHandle()->close();
        QVERIFY(!mainFrame()->isVisible());
        QCOMPARE(*answered, 1);
        QVERIFY(told.startsWith(QStringLiteral("The game was not saved")));
        QVERIFY(QFileInfo(blocked()).isDir());
        QVERIFY(error.text().contains(QStringLiteral("trivane: ") + told));
    }

    // SIGTERM while the box asks ends the program as a signal does: the box goes without an
    // answer, nothing is tried again and the failure is on standard error.
    void quitSignalWhileTheBoxAsksEndsWithoutAnAnswer() {
        bool raised = false;
        const auto answered = answerMessageBoxes({
            [&](QMessageBox& box) { clickButton(box, QStringLiteral("Retry")); },
            [&](QMessageBox&) { raised = ::raise(SIGTERM) == 0; },
            [&](QMessageBox& box) { clickButton(box, QStringLiteral("Quit anyway")); },
        });
        const StandardErrorCapture error;
        mainFrame()->windowHandle()->close();
        QVERIFY(raised);
        QVERIFY(!mainFrame()->isVisible());
        QCOMPARE(*answered, 2);
        QVERIFY(error.text().contains(QStringLiteral("trivane: The game was not saved")));
    }

private:
    static QString blocked() { return QDir(testDataDirectory()).filePath(GameFileName); }
};

int main(int argc, char** argv) {
    ExitBoxTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_exitbox.moc"
