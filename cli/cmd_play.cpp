// trivane-cli play: a game on the terminal, driven through the same flags as the mouse and the
// Move menu. Commands come from standard input, one per line; everything the game shows comes
// back as "status:", "message:" and "move:" lines. A reader thread takes the lines in while the
// computer thinks, so that stop, now and quit act at once, as the window's menu does.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "cli/command.h"
#include "cli/gameoptions.h"
#include "cli/recordfile.h"
#include "game/frontend.h"

namespace trivane::cli {
namespace {

using namespace std::chrono_literals;

std::mutex printMutex;

// The lines of standard input, read by their own thread. The queue outlives the command: the
// reader may still be blocked in a read when the program ends.
class InputLines {
public:
    // Starts the reader thread.
    static std::shared_ptr<InputLines> start() {
        auto lines = std::make_shared<InputLines>();
        std::thread([lines] { lines->readAll(); }).detach();
        return lines;
    }

    // The next line, waiting for it; none once the input has ended and every line was taken.
    std::optional<std::string> next() {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return !lines_.empty() || ended_; });
        if (lines_.empty()) return std::nullopt;
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        return line;
    }

    // True when the next line is a command that interrupts the computer (stop, now, quit): a
    // wait for the game ends so that it is taken up at once. A stop or a quit interrupts only
    // while the computer is to move; on a human's turn it waits its place, so that the commands
    // before it (a take-back and the show after it) see the game as it then is. The end of the
    // input waits: it quits only after the last command.
    bool interruptWaiting(bool computerToMove) {
        std::lock_guard lock(mutex_);
        if (lines_.empty()) return false;
        const std::string& line = lines_.front();
        return ((line == "stop" || line == "quit") && computerToMove) || line == "now";
    }

private:
    void readAll() {
        std::string line;
        while (std::getline(std::cin, line)) push(trimmed(line), false);
        push({}, true);
    }

    void push(std::string line, bool end) {
        {
            std::lock_guard lock(mutex_);
            if (end)
                ended_ = true;
            else if (!line.empty())
                lines_.push_back(std::move(line));
        }
        arrived_.notify_all();
        // The waits for the game test interruptWaiting under the wake lock.
        wakeGameWaits();
    }

    static std::string trimmed(std::string line) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        const auto start = line.find_first_not_of(' ');
        return start == std::string::npos ? std::string() : line.substr(start);
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::string> lines_;
    bool ended_ = false;
};

// The input of the running play command.
std::shared_ptr<InputLines> input;

// Prints one line; the carriage returns and line feeds of a message become "\n" so that every
// text stays on its line.
void printLine(const char* prefix, const char* text) {
    std::string line = prefix;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\r') continue;
        if (*c == '\n')
            line += "\\n";
        else
            line += *c;
    }
    std::lock_guard lock(printMutex);
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printMessage(void*, const char* text) {
    printLine("message: ", text);
}
void printStatus(void*, const char* text) {
    printLine("status: ", text);
}
void printError(void*, const char* text, const char* caption) {
    printLine("error: ", (std::string(caption) + ": " + text).c_str());
}
// Moves played so far in this game.
std::atomic<int> movesShown{0};

void printMove(void*, int from, int to) {
    std::string move = squareName(from);
    move += '-';
    move += squareName(to);
    printLine("move: ", move.c_str());
    ++movesShown;
}

bool sideToMoveIsHuman(const EntryState& state) {
    return state.sideToMove == White ? state.whiteHuman : state.blackHuman;
}

// Writes the record of the game so far; the game thread waits for a move or has ended.
void saveGameRecord(std::string path) {
    path.erase(0, path.find_first_not_of(' '));
    if (path.empty()) {
        printLine("error: ", "save needs a file name");
        return;
    }
    if (auto error = writeRecordFile(path, recordOfCurrentGame()))
        printLine("error: ", error->c_str());
    else
        printLine("saved: ", path.c_str());
}

// Waits until `done` holds or the game thread has ended; a command that interrupts the
// computer, next in the input, ends the wait early.
template <typename Done>
void awaitGame(Done done) {
    const auto ready = [&] {
        const EntryState state = entryState();
        return done() || !state.gameRunning || input->interruptWaiting(!sideToMoveIsHuman(state));
    };
    while (!ready()) waitForGame(1000ms, ready);
}

// Waits until the game thread waits for a move entry, or has ended.
void awaitEntryWait() {
    awaitGame([] { return entryState().waitingForHuman; });
}

// Raises a request and waits until the game thread has taken it up: it clears the request
// once it has acted on it and before it waits again.
void requestAndAwait(Request what) {
    request(what);
    awaitGame([what] { return !requestPending(what); });
}

// Why a move cannot be entered now, or nullptr when the game waits for this side's move.
const char* entryRefusal() {
    const EntryState state = entryState();
    if (!state.gameRunning || state.gameEnded) return "the game is over";
    if (!sideToMoveIsHuman(state)) return "it is the computer's turn";
    return nullptr;
}

// Enters a move the way two clicks do: the piece, then one of its highlighted destinations.
void enterMove(const std::string& text) {
    const auto dash = text.find('-');
    const int from = dash == std::string::npos ? -1 : squareOfName(text.substr(0, dash));
    const int to = dash == std::string::npos ? -1 : squareOfName(text.substr(dash + 1));
    if (from < 0 || to < 0 || text.size() != 7) {
        printLine("error: ", ("not a move or command: " + text).c_str());
        return;
    }
    if (const char* refusal = entryRefusal()) {
        printLine("error: ", refusal);
        return;
    }

    std::string reason;
    {
        const PieceInfo info = pieceInfo(static_cast<Square>(from));
        const int result = info.code;
        const bool destination = info.hasTarget(static_cast<Square>(to));
        if (result == TargetsNoPiece)
            reason = "no piece on " + text.substr(0, dash);
        else if (result == TargetsBlocked)
            reason = "the piece on " + text.substr(0, dash) + " is completely blocked";
        else if (result == TargetsCannotHelp)
            reason = "the king is in check and this piece cannot help";
        else if (result == TargetsKingCannotEscape)
            reason = "the king is in check and cannot step out of it";
        else if (result == TargetsExposesKing)
            reason = "every move of this piece would expose the king";
        else if (result >= 'a' && result <= 'z')
            reason = "the piece on " + text.substr(0, dash) + " belongs to the side not to move";
        else if (!destination)
            reason = text + " is not a legal move";
    }
    if (!reason.empty()) {
        printLine("error: ", reason.c_str());
        return;
    }
    trivane::enterMove(static_cast<Square>(from), static_cast<Square>(to));
    awaitGame([] { return entryState().entryStage != 2; });
}

void showGame() {
    const std::string position = shownPositionText();
    std::lock_guard lock(printMutex);
    std::printf("%s\nstatus line: %s\n", position.c_str(), currentStatusText().c_str());
    std::fflush(stdout);
}

int runPlay(CommandArgs& args) {
    GameOptions options;
    if (auto error = takeGameOptions(args, options)) return badInput(*error);
    std::string white = "human", black = "computer";
    takeOption(args, "--white", white);
    takeOption(args, "--black", black);
    for (const std::string* player : {&white, &black})
        if (*player != "human" && *player != "computer")
            return badInput("--white and --black take human or computer");
    setDemonstrationPacing(!takeSwitch(args, "--no-pacing"));
    if (!args.rest.empty()) return badInput("unknown argument " + args.rest.front());
    applyGameOptions(args, options, white == "human", black == "human");

    Outlets outlets;
    outlets.showMessage = printMessage;
    outlets.showStatusText = printStatus;
    outlets.showErrorBox = printError;
    outlets.movePlayed = printMove;
    setOutlets(outlets);
    // As at the first paint of the window: this first status request is the ignored one.
    showStatusText("");

    input = InputLines::start();
    startGame();
    while (const std::optional<std::string> next = input->next()) {
        const std::string& line = *next;
        if (line == "quit") break;
        if (line == "stop") {
            request(Request::Stop);
            continue;
        }
        if (line == "now") {
            request(Request::MoveNow);
            continue;
        }
        // Every other command first waits until the game thread waits for a move (or has
        // ended), so that the commands of a script and the game's answers keep their order.
        awaitEntryWait();
        if (line == "show") {
            showGame();
        } else if (line == "save" || line.starts_with("save ")) {
            saveGameRecord(line.substr(std::min<std::size_t>(line.size(), 5)));
        } else if (line != "back" && line != "continue" && line != "do") {
            enterMove(line);
        } else if (!entryState().gameRunning) {
            printLine("error: ", "the game is over");
        } else if (line == "back") {
            requestAndAwait(Request::TakeBack);
        } else if (line == "continue") {
            // A stopped computer's turn goes on until its move is played; a human to move keeps
            // the turn.
            const bool stoppedTurn = !sideToMoveIsHuman(entryState());
            const int before = movesShown;
            request(Request::Continue);
            if (stoppedTurn) awaitGame([before] { return movesShown != before; });
        } else {
            showStatusText("Computer thinking about move to make");
            requestAndAwait(Request::ComputerMove);
        }
    }
    stopGame();
    setOutlets(Outlets{});
    return ExitOk;
}

CommandRegistration registration({"play",
                                  "[--level L] [--white human|computer] [--black human|computer] "
                                  "[--time S] [--no-pacing]: a game on the terminal; commands on "
                                  "standard input: FROM-TO, back, stop, continue, now, do, show, "
                                  "save FILE (the game record), quit",
                                  runPlay});

} // namespace
} // namespace trivane::cli
