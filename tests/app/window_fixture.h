// The running window under test: the program's application started with a temporary data
// directory, and the ways a test reaches its squares, flags and texts.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;

#include "app/gamecontroller.h"
#include "app/mainframe.h"
#include "app/trivaneview.h"

namespace trivane::testing {

// How long a test waits for the game thread before it calls the window stuck.
inline constexpr int PatienceMs = 20000;

// Starts the application with a temporary --data-dir (the Fusion style and no icon themes, so
// that pictures of the window do not depend on the desktop) and runs the tests of `tests` in
// it. `beforeStart` runs once the application and the data directory exist, before the
// program reads its files and builds its window.
int runWindowTests(int argc, char** argv, QObject& tests,
                   const std::function<void()>& beforeStart = {});

// Whether New Game, the restores, a puzzle and a demonstration ask before they discard a game
// in progress (kept in the test's trivane.ini; off unless a test turns it on).
void askBeforeDiscard(bool ask);

// The --data-dir the application was started with.
QString testDataDirectory();

// The window, its view and its game commands.
CMainFrame* mainFrame();
CTrivaneView* view();
GameController* controller();

// The players texts.
inline constexpr const char* HumanAgainstComputer = "White human      Black Computer";
inline constexpr const char* ComputerAgainstHuman = "White Computer   Black human";

// Sets the level and the players, then starts a new game (New Game) from a position text
// (the standard position when empty) and waits until the human may enter a move.
void startGame(const std::string& position, int level = 1,
               const char* players = HumanAgainstComputer);

// Waits until the game thread waits for a move entry of the human; false when it does not.
bool waitForHumanTurn();

// A view point at which a click picks the square.
QPoint pointOfSquare(int square);
// A click of the button on the square.
void clickSquare(int square, Qt::MouseButton button = Qt::LeftButton);

// Compares a grab of the whole window with the picture at goldenPath (written there instead
// when TRIVANE_UPDATE_GOLDEN is set). Text is drawn in the menu bar, the message area and the
// status bar, where a quarter of the pixels may differ; everything else (toolbar, board,
// captured pieces) must match to the pixel.
void expectWindowLooksLike(const QString& goldenPath);

// The position text of the display snapshot.
std::string positionText();
// The square number of a square text such as "1d2".
int square(const char* text);

// Answers the message boxes that open from now on, each in turn with the next of `answers`, as
// a player would; the number of boxes answered so far.
std::shared_ptr<int> answerMessageBoxes(std::vector<std::function<void(QMessageBox&)>> answers);

// A click on the button of `box` with `text`; fails the test and closes the box when it has
// none.
void clickButton(QMessageBox& box, const QString& text);

// What the program writes on its standard error (the file descriptor) while it is redirected.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    // What was written so far.
    QString text() const;

private:
    int saved_ = -1;
    QString path_;
};

} // namespace trivane::testing
