// The door between the game and a front end (the desktop window, trivane-cli play): what a
// front end may do with a game, with value types in and out. A front end includes this header
// and no other header of the engine; it includes nothing of the engine but board/types.h, and
// the engine's own headers include it for the types it hands out.
//
// Threads: every call may come from any thread unless it says otherwise. The game thread calls
// the outlets; a front end copies what they carry and shows it on its own thread. What the
// board shows is taken as one DisplaySnapshot, copied under the display lock.
//
// A move is entered by setEntryStage(1) once a piece is selected and enterMove(from, to) once
// its destination is: the squares being entered are the front end's, and the game thread only
// reads them; the last move shown (DisplaySnapshot::lastMoveFrom/To) is the game's.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/types.h"

// lupdate recognises the marker by its name alone, so the engine uses Qt's name without Qt. It
// is defined only when Qt's own definition has not been included first, and spelt as Qt spells
// it, so that a Qt header included later redefines it identically: both expand to the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace trivane {

// The translation contexts of the marked texts.
inline constexpr const char* GameTextContext = "Game"; // game/: status line, messages, errors
inline constexpr const char* HelpTextContext = "Help"; // help/: help topics, captions

// --- Settings ------------------------------------------------------------------------------

// Who plays a side.
enum class Player : std::uint8_t { Human, Computer };

// The pieces on the first level's inner squares at the start.
enum class StartPosition : std::uint8_t { KnightsInside, BishopsInside };

// The computer's search on one core, which plays the same moves from the same seed, or on
// all of them (threads 0), which is faster; trivane-cli may name a number of searches.
inline constexpr int OneCoreThreads = 1;
inline constexpr int AllCoresThreads = 0;

// The most searches at once that a setting may name.
inline constexpr int MaxThreadsSetting = 64;

// Everything the option dialogs set; the defaults are the program's.
struct GameSettings {
    int level = 1; // play level, 1 and up (the options offer 1 to 11; above 255 counts as 255)
    Player white = Player::Human;
    Player black = Player::Computer;
    int firstMover = White;   // White or Black; takes effect with the next game
    int timeLimitSeconds = 0; // per computer move, 0 = no limit
    int specialPawnLimit = 1; // Black's straight-down moves: 0, 1, 2, 3 or 9 (no limit)
    StartPosition initialPosition = StartPosition::KnightsInside; // with the next game
    int threads = OneCoreThreads; // root searches at once: 1 one core (repeatable), 0 all cores
    bool operator==(const GameSettings&) const = default;
};

// The seven settings as texts: the option lists' entries, the values of trivane.ini.
struct GameSettingsTexts {
    std::string level;
    std::string players;
    std::string firstMover;
    std::string timeLimit;
    std::string initialPosition;
    std::string specialPawn;
    std::string cores;
};

// The list entries, in the order the option dialogs show them.
inline constexpr const char* DefaultLevelSetting = "1 ";
inline constexpr const char* DefaultPlayersSetting = "White human      Black Computer";
inline constexpr const char* DefaultFirstMoverSetting = "White";
inline constexpr const char* DefaultTimeLimitSetting = "0";
inline constexpr const char* DefaultInitialPositionSetting = "Knights inside (normal)";
inline constexpr const char* BishopsInsideSetting = "Bishops inside";
inline constexpr const char* DefaultSpecialPawnSetting =
    "1 (normal, for an approximately balanced game)";

// "Play level (1 easiest)": each level number followed by one blank.
inline constexpr std::array<const char*, 11> levelEntries = {"1 ", "2 ", "3 ", "4 ",  "5 ", "6 ",
                                                             "7 ", "8 ", "9 ", "10 ", "11 "};

// "Players:": White's word at position 6, Black's at position 23.
inline constexpr std::array<const char*, 4> playersEntries = {
    DefaultPlayersSetting, "White Computer   Black human", "White human      Black human",
    "White Computer   Black Computer"};
inline constexpr int WhitePlayerPosition = 6;
inline constexpr int BlackPlayerPosition = 23;

// "Who moves first (usually White)".
inline constexpr std::array<const char*, 2> firstMoverEntries = {DefaultFirstMoverSetting, "Black"};

// "Special Pawn Movement Limit ...": the limits 9, 3, 2, 1 and 0.
inline constexpr std::array<const char*, 5> specialPawnEntries = {
    "9 (unlimited special moves for Black)", "3", "2 (approximately 2 special moves for Black)",
    DefaultSpecialPawnSetting, "0 (no special moves for Black)"};

// "Initial positions:".
inline constexpr std::array<const char*, 2> initialPositionEntries = {DefaultInitialPositionSetting,
                                                                      BishopsInsideSetting};

// "Computer uses:".
inline constexpr const char* DefaultCoresSetting = "one core (repeatable)";
inline constexpr std::array<const char*, 2> coresEntries = {DefaultCoresSetting,
                                                            "all cores (faster)"};

// The range of the time limit's spin control, in seconds.
inline constexpr int TimeLimitMinimum = 0;
inline constexpr int TimeLimitMaximum = 3600;

// The texts of a record: its list entries (a level, time or limit the lists do not offer as
// its number).
GameSettingsTexts settingsTexts(const GameSettings& settings);

// The record that texts give as the engine reads them: the level and time limit from the
// number they start with (a level below 1 is 1, a time limit below 1 none), a player's word
// human when it starts with 'h' at its position, Black first when the text starts with "B",
// bishops inside for that entry only, the special-move limit from the number it starts with (1
// when there is none) when that is 0 to 9, else as in `before`; all cores for the entry that
// says so, one core for the other, a number of searches for a number up to MaxThreadsSetting.
GameSettings readSettingsTexts(const GameSettingsTexts& texts, const GameSettings& before);

// A value of trivane.ini as a person may write it: the entry it names (the same words in any
// case and spacing, or the start of exactly one entry), a level or limit by its number, a time
// limit as whole seconds in range. None when it names nothing.
std::optional<std::string> levelEntry(std::string_view value);
std::optional<std::string> playersEntry(std::string_view value);
std::optional<std::string> firstMoverEntry(std::string_view value);
std::optional<std::string> timeLimitEntry(std::string_view value);
std::optional<std::string> specialPawnEntry(std::string_view value);
std::optional<std::string> initialPositionEntry(std::string_view value);
std::optional<std::string> coresEntry(std::string_view value);

// A copy of the settings, taken under the settings lock.
GameSettings gameSettings();

// Stores the settings under the settings lock; the game thread reads them at its next
// half-move.
void setGameSettings(const GameSettings& settings);

// The same as the option lists' texts, for front ends that show and keep texts: the settings'
// entries, and the settings that texts give as the engine reads them (readSettingsTexts).
GameSettingsTexts gameSettingsTexts();
void setGameSettingsTexts(const GameSettingsTexts& texts);

// --- Starting and stopping games -------------------------------------------------------------

// What kind of game the next start sets up; it overrides the settings where it must (the level
// of a demonstration or a puzzle, the players).
enum class GameKind : std::uint8_t { Normal, Demonstration, Puzzle };

// Sets the kind of the next game; in a puzzle the human plays Black when `humanPlaysBlack`.
// Between games: the running game reads the kind before every half-move.
void setGameKind(GameKind kind, bool humanPlaysBlack = false);
GameKind gameKind();

// Ends the running game, starts a new one and returns once its set-up has finished or failed.
// User-interface thread only, holding no lock of the pictures: the set-up redraws them through
// the GameStartSteps.
void startGame();

// Asks the running game to quit and waits until it has ended.
void stopGame();

// The two standard initial positions.
inline constexpr const char* KnightsInsidePosition =
    "B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
    " b4d3 b4a3 n4c3 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";
inline constexpr const char* BishopsInsidePosition =
    "N1d2 N1a2 B1c2 B1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
    " n4d3 n4a3 b4c3 b4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";

// Checks a text from outside before it is read: an error text naming the bad token or piece, or
// none. `sideToMoveIfUnmarked` moves first when the text has no `f` (the who-moves-first
// setting). Reads no program-wide state, so any thread may call it while a game runs.
std::optional<std::string> validatePositionText(const std::string& text,
                                                int sideToMoveIfUnmarked = White);

// Checks a position text and, when it passes, makes it the text the next game sets up from; an
// empty text means the initial position of the settings. `sideToMoveIfUnmarked` is the side
// that moves when the text carries no `f` (the who-moves-first setting's side). Returns the
// reason when it refuses the text.
std::optional<std::string> setPendingPosition(const std::string& text, int sideToMoveIfUnmarked);

// The seed of the next game's root-move noise; 0 seeds it from the clock at its first
// computer move. Between games.
void setGameNoiseSeed(std::int32_t seed);

// Whether demonstration games keep their refreshes apart so that a watcher can follow them
// (on unless a front end turns it off). Between games.
void setDemonstrationPacing(bool paced);

// Where the engine's debug log lines go: the hook gets each formatted line with `context`
// (nullptr: the lines are dropped, as before any hook is installed). Any thread.
void setEngineLogHook(void (*hook)(void* context, const char* text), void* context);

// Gives back the engine tables obtained at the first set-up, at program end. Does nothing
// while a game runs; a later game obtains them again.
void releaseEngineTables();

// --- Outlets ---------------------------------------------------------------------------------

// The game's way to whatever shows it. Each outlet gets the table's context first: the front
// end's object that shows the game. All are called on the game thread (or the thread that
// started the game), and none may wait for the user-interface thread.
struct Outlets {
    void* context = nullptr;
    void (*showMessage)(void* context, const char* text) = nullptr;
    void (*showStatusText)(void* context, const char* text) = nullptr;
    // The display snapshot has changed: the board and captured pieces are to be drawn again.
    void (*redrawBoardImages)(void* context) = nullptr;
    // The instructions (or the demonstration text) in the message area, unless the view is
    // still showing a piece illustration.
    void (*showInstructions)(void* context) = nullptr;
    // A message box with a caption, for failures that stop a game from starting.
    void (*showErrorBox)(void* context, const char* text, const char* caption) = nullptr;
    // A move the game thread has just played.
    void (*movePlayed)(void* context, int from, int to) = nullptr;
    // A hint has been found and published in the display snapshot.
    void (*hintReady)(void* context, int from, int to) = nullptr;
    // The game thread has begun or ended its wait for a move: what the commands may do has
    // changed (entryState tells how).
    void (*waitChanged)(void* context) = nullptr;
};

// Replaces the outlet table; may be called before any game runs.
void setOutlets(const Outlets& outlets);

// Steps of startGame that belong to the user interface (each may be left empty); each gets the
// context, the front end's object. startGame runs them on its own thread.
struct GameStartSteps {
    void* context = nullptr;
    void (*beginWait)(void* context) = nullptr;     // show the wait cursor
    void (*clearPictures)(void* context) = nullptr; // the empty board and captured pieces
    void (*drawPieces)(void* context) = nullptr;    // the new game's pieces into the board
    void (*endWait)(void* context) = nullptr;       // restore the cursor
};

// Installs the user-interface steps of startGame.
void setGameStartSteps(const GameStartSteps& steps);

// Copies a text into the status buffer and shows it through the status outlet. The very first
// call after program start is ignored: the bar keeps its start-up text.
void showStatusText(const char* text);

// Capacity of the status buffer; longer texts are cut.
inline constexpr int StatusTextCapacity = 300;

// The text of the status buffer: what the status bar shows now.
std::string currentStatusText();

// Makes the next showStatusText call count as the first one after program start again.
void ignoreNextStatusText();

// --- The status line and the game's messages ---------------------------------------------------

// The pieces of the turn status line, each a marked text of context "Game".
inline constexpr const char* CheckStatusPiece = QT_TRANSLATE_NOOP("Game", "Check, ");
inline constexpr const char* WhiteStatusPiece = QT_TRANSLATE_NOOP("Game", "White's ");
inline constexpr const char* BlackStatusPiece = QT_TRANSLATE_NOOP("Game", "Black's ");
inline constexpr const char* HumanStatusPiece = QT_TRANSLATE_NOOP("Game", "(your) ");
inline constexpr const char* ComputerStatusPiece = QT_TRANSLATE_NOOP("Game", "(computer's) ");
inline constexpr const char* MoveStatusPiece = QT_TRANSLATE_NOOP("Game", "move ");
inline constexpr const char* StoppedStatusPiece =
    QT_TRANSLATE_NOOP("Game", ".  Stopped, select Move/Continue");
// The score at the end of the line; ScoreValueFormat is where the value stands in it.
inline constexpr const char* ScoreStatusFormat = QT_TRANSLATE_NOOP("Game", "  [score %8.2f]");
inline constexpr const char* ScoreValueFormat = "%8.2f";

// A turn status line taken apart: its pieces in order, then the score value as
// ScoreValueFormat writes it, so that a front end can translate each piece on its own.
struct TurnStatusParts {
    static constexpr int Capacity = 5;
    const char* pieces[Capacity] = {}; // the piece constants above
    int count = 0;                     // pieces used
    std::string score;                 // "    1.25"
};

// Takes a turn status line apart again; false for any other text.
bool splitTurnStatus(const char* text, TurnStatusParts& parts);

// What the message area says once a game is over.
inline constexpr const char* MatedMessage = QT_TRANSLATE_NOOP("Game", "Checkmate, game over");
inline constexpr const char* DrawMessage = QT_TRANSLATE_NOOP("Game", "Draw, game over");

// --- The move entry and the requests -----------------------------------------------------------

// The game as a front end's commands need it, read at one moment.
struct EntryState {
    bool gameRunning = false;     // a game runs
    bool waitingForHuman = false; // it waits for a move entry (or for what ends the wait)
    bool gameEnded = false;       // checkmate, stalemate or a draw
    bool checkmated = false;      // the side to move is checkmated
    bool drawn = false;           // a draw ended the game (too little material, cycling...)
    int sideToMove = White;
    bool whiteHuman = true;
    bool blackHuman = false;
    int entryStage = 0;   // 0 nothing selected, 1 piece selected, 2 move entered, not yet taken
    bool stopped = false; // a stop holds the computer
    bool sideToMoveHuman() const { return sideToMove == White ? whiteHuman : blackHuman; }
    bool otherSideHuman() const { return sideToMove == White ? blackHuman : whiteHuman; }
};
EntryState entryState();

// The front end's stage of the move entry: 1 once a piece is selected, 0 when the selection is
// dropped. A move goes in only through enterMove.
void setEntryStage(int stage);

// Enters from-to as two clicks do: the game thread takes it at its wait (entryStage goes from
// 2 back to 0); it cancels a hint. The caller checks the move with pieceInfo first.
void enterMove(Square from, Square to);

// What a front end asks of the running game.
// Hint asks the waiting game for the move the computer would choose for the human;
// CancelHint ends its search and takes the shown hint away.
enum class Request : std::uint8_t {
    Stop,
    Continue,
    MoveNow,
    TakeBack,
    ComputerMove,
    Hint,
    CancelHint
};

// Raises a request (Continue takes the stop away) and wakes the game; every request but Hint
// cancels a hint.
void request(Request what);

// True until the game has taken up a TakeBack or ComputerMove request (it clears it before it
// waits again); a Stop holds until Continue, a MoveNow until the search ends, a Hint until its
// search ends.
bool requestPending(Request what);

// Waits at most `timeout` for `ready` to hold, ending early whenever the game or a request
// changes a flag; returns its last value. `ready` is tested under the wake lock, so a change
// notified after a test that failed still ends the wait.
bool waitForGame(std::chrono::milliseconds timeout, const std::function<bool()>& ready);

// Ends every waitForGame at once, for a front end whose own state its `ready` reads.
void wakeGameWaits();

// --- What the board shows --------------------------------------------------------------------

inline constexpr int PositionTextCapacity = 300;
inline constexpr int CapturedListCapacity = 33;

// Marks of a shown half-move, as a move list shows them.
enum ShownMoveMark : std::uint8_t {
    ShownCapture = 1,       // it took a piece
    ShownCheck = 2,         // it left the other king in check
    ShownCheckmate = 4,     // it checkmated
    ShownPromotion = 8,     // a pawn became a queen
    ShownPawnCastling = 16, // a pawn castled down or up a level
    ShownSpecialMove = 32,  // Black's straight-down pawn move
    ShownByComputer = 64,   // the computer played it
};

// Capacity of a shown move's text, "2b2-2b3" and its end.
inline constexpr int ShownMoveTextCapacity = 8;

// A half-move of the game as the board showed it: its text, marks and the position after it.
struct ShownMove {
    char text[ShownMoveTextCapacity]; // "2b2-2b3", as the last-move pane writes it
    Square from;
    Square to;
    std::uint8_t marks; // ShownMoveMark bits
    Square checking;    // the piece that gives check after it, or NoSquare
    std::array<std::uint8_t, SquareCount> pictureBoard;          // the position after it
    std::array<std::uint8_t, CapturedListCapacity> capturedList; // captured after it
};

// The hint shown: its squares, NoSquare for none.
struct HintMove {
    Square from = NoSquare;
    Square to = NoSquare;
};

// Everything the board, the message area and the move list show of the game, at one moment.
struct DisplaySnapshot {
    std::array<std::uint8_t, SquareCount> pictureBoard{};          // picture code or NoPicture
    std::array<std::uint8_t, CapturedListCapacity> capturedList{}; // ended by NoPicture
    std::string positionText;         // the shown position's text; empty before the first set-up
    std::string startPositionText;    // the position of the game's set-up, before its first move
    int halfMoveCount = 0;            // half-moves played since the game was set up
    int sideToMove = White;           // the side to move in the shown position
    int firstSide = White;            // the side that made the first shown half-move
    Square checkingSquare = NoSquare; // the piece giving check to the side to move, or NoSquare
    // For the square of a pinned piece, the square of the piece that pins it to its king (the
    // side not in check only); NoSquare for every other square.
    std::array<Square, SquareCount> pinningSquares{};
    Square lastMoveFrom = OffBoardShown; // the last move shown, OffBoardShown for none
    Square lastMoveTo = OffBoardShown;
    HintMove hint;
    std::vector<ShownMove> moves; // the shown half-moves, halfMoveCount of them
};

// A copy of the display snapshot, taken under the display lock.
DisplaySnapshot displaySnapshot();

// The shown position's text alone, copied under the display lock.
std::string shownPositionText();

// The hint shown, read under the display lock.
HintMove shownHint();

// What a click on a square tells besides a display letter.
enum PieceTargetsCode : int {
    TargetsNoPiece = 0,            // nothing on the square
    TargetsExposesKing = 252,      // every move would expose the own king
    TargetsKingCannotEscape = 253, // the own king is in check and cannot step out of it
    TargetsCannotHelp = 254,       // the own king is in check and this piece cannot help
    TargetsBlocked = 255,          // the piece is completely blocked
};

// True when a piece information code is one of the codes above rather than a letter.
constexpr bool isTargetsCode(int result) {
    return result == TargetsNoPiece || result >= TargetsExposesKing;
}

// What a click on a square shows, read from the display snapshot under its lock (never from
// the live position): a PieceTargetsCode or the piece's letter (upper case for the side to
// move), and the piece's destinations.
struct PieceInfo {
    int code = TargetsNoPiece;
    char displayLetter = 0; // letter with the mode folded in, lower case for Black
    bool castlingHint = false;
    int targetCount = 0;
    Square targets[SquareCount] = {};
    bool hasTarget(Square square) const;
};
PieceInfo pieceInfo(Square square);

// What the search publishes for a status bar while the computer thinks.
struct SearchProgress {
    bool thinking = false;                         // a root search is running
    int depth = 0;                                 // depth of the root pass under way
    Square bestFrom = NoSquare, bestTo = NoSquare; // best root move so far, NoSquare for none
    std::uint64_t nodes = 0;                       // nodes searched in this root search
};

// The search's progress as last published; a hint's search is not the computer thinking and
// shows as no search.
SearchProgress searchProgress();

// --- Squares ---------------------------------------------------------------------------------

// A square's name, "2b3".
std::string squareName(int square);

// The square a name such as "2b3" names (the column letter in either case); -1 for any other
// text.
int squareOfName(std::string_view name);

// --- Game records ----------------------------------------------------------------------------

// How a recorded game stands after its last move, as the game thread ends games.
enum class RecordResult {
    Unfinished,
    WhiteWins,        // Black is checkmated
    BlackWins,        // White is checkmated
    Stalemate,        // the side to move cannot move and is not in check
    NoMatingMaterial, // neither side can checkmate the other
    TooManyMoves,     // the move limit was reached
    Repetition,       // two computers repeated the same moves
    Cycling,          // the computer's score stayed at zero too long
};

// One half-move: the squares of the status bar's "2b2-2b3".
struct RecordedMove {
    Square from = NoSquare;
    Square to = NoSquare;
    friend bool operator==(const RecordedMove&, const RecordedMove&) = default;
};

// A whole game.
struct GameRecord {
    bool whiteHuman = true;
    bool blackHuman = false;
    int level = 1;            // the play level, 1 to 255
    int specialPawnLimit = 1; // Black's special pawn move limit: 0, 1, 2, 3 or 9
    int firstMover = White;   // the side that moves first, unless the position carries `f`
    // The initial position text (two lines); an `f` in it makes Black the first mover, and its
    // `s` markers are not kept (they raise a cap that no game reaches).
    std::string position;
    std::vector<RecordedMove> moves;
    RecordResult result = RecordResult::Unfinished;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// Why a record was refused: the line (counted from 1) and an English reason.
struct RecordError {
    int line = 0;
    std::string reason;
    // "line 7: 2b2-2b4 is not a legal move for White".
    std::string text() const;
};

// What a replay leaves besides the position.
struct ReplayOutcome {
    std::string positionText; // the final position as the position writer writes it
    std::string statusLine;   // the status line the game shows there
};

// The result that a final status line of the game announces; Unfinished for a turn line.
RecordResult resultOfStatusText(const std::string& statusText);

// The text of a record. Writes what it is given; the reader accepts it when the record's values
// are in range and its moves are legal.
std::string writeGameRecord(const GameRecord& record);

// Reads the text of a record without playing it: its form and values only. The position comes
// back as its two lines of tokens, without `f`; firstMover says who moves first.
std::optional<RecordError> readGameRecord(const std::string& text, GameRecord& record);

// readGameRecord, then a replay of its moves through the rules, refusing a move that is not
// legal or comes after the end of the game, and a result the final position contradicts. No
// game may run meanwhile.
std::optional<RecordError> loadGameRecord(const std::string& text, GameRecord& record,
                                          ReplayOutcome* outcome);

// Makes the next set-up play `moves` after the position, as the game plays moves, so that a
// game opened from a record goes on from its last move and take-backs reach back to its start.
// A window opens a record by stopping the game, loadGameRecord (which names the refused line),
// the record's settings and setPendingPosition, then this and startGame. The set-up stops at a
// move that is not legal. User-interface thread, before startGame.
void setPendingRecordMoves(const std::vector<RecordedMove>& moves);

// The record of the running game: the initial position of its set-up, the played moves, the
// players, level and special-move limit it plays with, and the result its status line
// announces. Only while the game waits for a move or after it has ended.
GameRecord recordOfCurrentGame();

// --- Puzzles ---------------------------------------------------------------------------------

// A built-in puzzle: its description (a marked text of context "Game") and position text.
struct BuiltInPuzzle {
    const char* description;
    const char* position;
};
inline constexpr int BuiltInPuzzleCount = 7;

// The built-in puzzles, in the order the puzzle list shows them.
const std::array<BuiltInPuzzle, BuiltInPuzzleCount>& builtInPuzzleList();

} // namespace trivane
