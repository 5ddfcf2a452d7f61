// Game records: the text form of a whole game (who played, the initial position, every move and
// the result), the writer, the reader that accepts exactly what the writer writes (plus blanks
// at line ends and CRLF) and the replay that plays a record's moves through the rules.
//
//   Trivane game record 1: White human, Black computer, level 3, special pawn limit 1, White moves
//   first White: B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1
//   Black: b4d3 b4a3 n4c3 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4
//   1. 2b2-2b3  3b3-3b2
//   2. 1c1-2c2
//   Result: unfinished
//
// A game that Black starts begins with "1. ...  " and Black's move. writeGameRecord and
// readGameRecord touch no game state, so any thread may call them while a game runs;
// replayGameRecord plays on the one position and runs only while no game thread does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/types.h"

namespace trivane {

// The version the first line names; the reader refuses any other.
inline constexpr int GameRecordVersion = 1;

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

// The words of a result as the record's last line gives them after "Result: ".
const char* resultWords(RecordResult result);

// The line of the status bar that a game with this result ends on (an English text of the
// game thread); for an unfinished game an empty text.
const char* resultStatusText(RecordResult result, int sideToMove);

// The result that a final status line of the game thread announces; Unfinished for a turn line.
RecordResult resultOfStatusText(const std::string& statusText);

// The text of a record. Writes what it is given; the reader accepts it when the record's values
// are in range and its moves are legal.
std::string writeGameRecord(const GameRecord& record);

// Reads the text of a record without playing it: its form and values only. The position comes
// back as its two lines of tokens, without `f`; firstMover says who moves first.
std::optional<RecordError> readGameRecord(const std::string& text, GameRecord& record);

// What a replay leaves besides the position.
struct ReplayOutcome {
    std::string positionText; // the final position as the position writer writes it
    std::string statusLine;   // the status line the game shows there
};

} // namespace trivane
