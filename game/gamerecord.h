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
#include "game/frontend.h" // the record, its reader and writer

namespace trivane {

// The version the first line names; the reader refuses any other.
inline constexpr int GameRecordVersion = 1;

// The words of a result as the record's last line gives them after "Result: ".
const char* resultWords(RecordResult result);

// The line of the status bar that a game with this result ends on (an English text of the
// game thread); for an unfinished game an empty text.
const char* resultStatusText(RecordResult result, int sideToMove);

// Plays the pending record moves on the one position and forgets them; the game set-up calls it.
void playPendingRecordMoves();

} // namespace trivane
