// The position as one object: the square table with its attack marks, occupancy, the piece
// records, the per-side totals and kind sets, the played-move history, the line of moves from
// the search root and the values derived once per turn from the material, with the board
// routines that change them. A copy is an independent position.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "board/generators.h"
#include "board/geometry.h"
#include "board/history.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "board/pieces.h"
#include "board/types.h"

namespace trivane {

// The previousSquare a piece had before each of its moves on the game line, newest last. A
// move back gives it back, so that the piece is worth again what it was worth before the move
// (a Black pawn just gone straight down is worth less, and stays so when it comes back).
struct PreviousSquares {
    Square squares[GameLineCapacity];
    int depth;
};

class Position {
public:
    // A copy is a whole position of its own: nothing in it points into another position.
    Position() = default;

    // --- board/history.cpp ---------------------------------------------------
    // Appends a history entry for a move about to be played.
    void recordHistory(PieceRecord& piece, int from, int to);

    // Removes the newest entry; false when the history is empty.
    bool popHistory(PoppedMove& move);

    // The squares of history entry `index` (0 the first played move, below historyCount).
    void historySquares(int index, int& from, int& to);

    // --- board/leapers.cpp ---------------------------------------------------
    std::int8_t occupantStatus(const PieceRecord& piece, int square);

    // Knight and king (leapers).
    void generateLeaper(PieceRecord& piece);

    void updateLeaper(PieceRecord& piece, int square);

    // --- board/legality.cpp --------------------------------------------------
    ReachSets reachSets;

    // The squares, occupancy and scratch record that buildReachTables works on.
    std::array<SquareEntry, SquareCount> savedSquares{};
    std::array<std::uint8_t, SquareCount> savedOccupancy{};
    PieceRecord scratch{};

    bool isEmptySquare(int square);

    // Fills reachSets; runs the rook generator on a scratch record, so the caller clears the
    // square table again afterwards.
    void buildReachTables();

    // False when square >= 64; otherwise true exactly when no mark of the other side on the
    // square has a bit of AttackBits.
    bool isSquareSafe(int side, int square);

    // For the king of sideToMove, the square of the lowest-index opposing piece attacking it;
    // NoSquare when none.
    int findCheckingPiece();

    // The legality trial: makes the move on the game line, tests the own king, takes it back.
    // True when the king is safe after it (or the side has no king on the board).
    bool moveLeavesKingSafe(PieceRecord& piece, int to);

    // Works out the legal destinations of every piece of both sides by the legality trial; the
    // position is left as it was.
    void computeLegalTargets(LegalTargetTables& tables);

    // Path tests on the occupancy bytes.
    bool diagonalPathClear(int to, int from, bool exact);

    bool rookPathClear(int to, int from, int mode);

    int firstAttacker(SquareSet candidates, SquareSet reach, char letter, int from, int mode);

    int countDiagonalAttacks(SquareSet candidates, SquareSet reach, int from);

    [[gnu::noinline]] int forkValueIgnoringSafety(const PieceRecord& piece, int square,
                                                  SquareSet reach, const KindSets& enemy);

    // Fork value of a piece that has just moved to square, with its kind's reach set from there.
    int forkValue(const PieceRecord& piece, int square, SquareSet reach);

    // --- board/makemove.cpp --------------------------------------------------
    PreviousSquares linePreviousSquares[SideCount][PiecesPerSide];

    void diagnostic(const char* text);

    void removeTotals(PieceRecord& piece);

    void addTotals(PieceRecord& piece);

    void clearTargetMarks(PieceRecord& piece);

    void clearPawnMarks(PieceRecord& pawn);

    const GameLineEntry& entryAtPly(int ply);

    // Moves a piece to `to` keeping every structure of the position consistent; a piece whose
    // square is OffBoard comes from off the board. recordMode: RecordNothing, RecordOnLine (push a
    // game-line entry and test repetition) or RecordPlayed (fill the record only). fromForRecord is
    // written into the record; promotedFlag marks a pawn promoted just before. Returns NoCapture,
    // PieceCaptured or KingCaptured.
    int makeMove(PieceRecord& piece, int to, RecordMode recordMode, int fromForRecord,
                 PromotedFlag promotedFlag);

    // The three steps of makeMove.
    void liftPiece(PieceRecord& piece);

    void placePiece(PieceRecord& piece);

    void refreshWatchers(PieceRecord& piece);

    // Moves the piece's bit in its side's kind sets to `to` (from off the board: only gains it).
    void moveKindBit(PieceRecord& piece, int to);

    // Regenerates every piece on the board from scratch; every previousSquare becomes OffBoard.
    void regenerateAll();

    // Pushes an entry on the game line.
    void pushGameLine(const GameLineEntry& entry);

    // Compares the newest game-line move with the one four plies earlier and, if they match, the
    // move before it with the one five plies earlier; sets repetitionFlag when both match.
    void checkRepetition();

    // Rebuilds the five recentMoves from the newest played moves.
    void refreshRecentMoves();

    // Undoes the newest game-line move made with RecordOnLine by the protocol every caller follows:
    // restore the mover's mode, move it back, demote a promoted pawn, put a captured piece back,
    // pop the entry.
    void undoLineMove(PieceRecord& mover, std::uint8_t modeBefore, bool promoted);

    // The rules of a piece for a move from -> to, applied before makeMove: a pawn goes through
    // checkPromotion (counting Black's special moves into specialCode), a rook or queen takes its
    // mode after the move. Returns JustPromoted when the pawn was promoted.
    PromotedFlag applyMoveRules(PieceRecord& piece, int from, int to, std::uint8_t& specialCode);

    // Plays a move as the turn loop does: applyMoveRules, then makeMove with recordMode.
    RuledMove makeRuledMove(PieceRecord& piece, int to, RecordMode recordMode);

    // Takes back a makeRuledMove made with RecordOnLine, including its count of Black's special
    // moves.
    void undoRuledMove(const RuledMove& move);

    // --- board/pawn.cpp ------------------------------------------------------
    bool isOccupiedSquare(int square);

    bool holdsEnemy(const PieceRecord& pawn, int square);

    bool holdsOwnPawn(int side, int square);

    bool ownPawnBeside(int side, int t);

    std::int8_t castlingStatus(const PieceRecord& pawn, int t);

    std::int8_t specialMoveStatus();

    std::int8_t sameRowStatus(const PieceRecord& pawn, int t);

    void refreshProtection(PieceRecord& pawn);

    void clearMarks(PieceRecord& piece);

    void computePawnValue(PieceRecord& pawn);

    void reevaluatePawnTarget(PieceRecord& pawn, int k);

    void reevaluateIfCastling(PieceRecord& pawn, int t);

    // Pawn.
    void generatePawn(PieceRecord& piece);

    void updatePawn(PieceRecord& piece, int square);

    // Pawn count refreshers, called by makeMove.
    void refreshCastlingAfterLoss(int side);

    void refreshCastlingAfterGain(int side);

    void setSpecialMoveTargets(std::int8_t status);

    void refreshSpecialAfterRise();

    void refreshSpecialAfterFall();

    // Returns 1 when moving the pawn to `to` promotes it. Without checkOnly it performs the
    // promotion and counts Black's special moves: code becomes 1 for a counted special move and
    // 39 when the cap refused it, else 0. Called before the move is made.
    int checkPromotion(PieceRecord& pawn, int to, std::uint8_t& code, bool checkOnly);

    // Undoes a promotion during take-back, after the queen has been moved back.
    void demoteToPawn(PieceRecord& piece);

    // --- board/position.cpp --------------------------------------------------
    alignas(64) std::array<SquareEntry, SquareCount> squareTable;

    alignas(64) std::array<std::uint8_t, SquareCount> occupancy; // 1 where a piece stands

    alignas(64) PieceRecord pieceTable[SideCount][PiecesPerSide];

    alignas(64) SideTotals sideTotals[SideCount];

    alignas(64) KindSets kindSets[SideCount];

    // Side to move, 0 White, 1 Black; read by the user-interface thread too.
    CopyableAtomic<std::uint8_t> sideToMove{White};

    // The two kings' records as indices into their sides' piece tables (NoOccupant: none),
    // so that a copy of the position finds its own kings.
    std::uint8_t kings[SideCount] = {NoOccupant, NoOccupant};

    // The king record of a side, or nullptr when it has none.
    PieceRecord* kingOf(int side) {
        return kings[side] == NoOccupant ? nullptr : &pieceTable[side][kings[side]];
    }
    const PieceRecord* kingOf(int side) const {
        return kings[side] == NoOccupant ? nullptr : &pieceTable[side][kings[side]];
    }

    std::uint8_t checkingSquare = NoSquare; // first opposing piece attacking the king; 64 none

    std::uint8_t previousCheckingSquare =
        NoSquare; // the value before the last played move or take-back

    std::int32_t makeMoveCount; // incremented by every makeMove: the node count

    // Incremented by every makeMove that records its move: the moves forward into a position, not
    // the take-backs and the pieces put back that makeMoveCount counts as well.
    std::int64_t positionsEntered;

    std::uint8_t specialMovesMade; // Black straight-down moves in game and search line

    std::uint8_t specialMovesCap = 10; // 10 plus the "s" markers of Black's line

    std::uint8_t specialMoveLimit = 1; // setting: 0, 1, 2, 3 or 9

    // Values derived per turn from the material (updateGamePhase).
    // The values of a fresh program; set-up starts from them again.
    std::uint8_t gamePhase = 0;

    std::uint8_t pawnProtectionBonus = 48;

    std::uint8_t threatFlag; // enables the bishop and rook threat tests

    std::uint8_t leadCode = LeadNone; // 0 White leads, 1 Black leads, 2/3 lone king, 50 neither

    std::int32_t halfGap;

    std::int32_t totalMaterial;

    // Played moves.
    HistoryEntry moveHistory[HistoryCapacity];

    std::int32_t historyCount;

    std::uint8_t historyFirstSide;

    // The line from the search root; recentMoves logically precede gameLine[0].
    GameLineEntry recentMoves[RecentMoveCount]; // oldest first

    GameLineEntry gameLine[GameLineCapacity];

    std::int8_t gameLineTop = -1; // newest entry, -1 when empty

    std::uint8_t repetitionFlag; // set by checkRepetition, read by the search

    // Recomputes gamePhase, pawnProtectionBonus, the threat flag, lead code, half gap and total
    // material from the two material totals.
    void updateGamePhase();

    // protectionBonus = pawnProtectionBonus when an own pawn attacks the pawn's square, else 0.
    void recomputeProtection(PieceRecord& pawn);

    // Points kings[side] at the record of each side with letter 'K' and non-zero value.
    void findKings();

    // Every replyTable entry of all 32 records becomes EmptyReply.
    void resetReplyTables();

    // The record of the piece standing on a square, or nullptr.
    PieceRecord* pieceOn(int square);

    // Clears the square table (coordinates, no occupants, all marks 0).
    void resetSquareTable();

    // --- board/sliders.cpp ---------------------------------------------------
    std::uint8_t& markOf(const PieceRecord& piece, int square);

    bool isOccupied(int square);

    int rayPass(PieceRecord& piece, const std::uint8_t* list, int first, bool queenDiagonal);

    bool evaluatePlaneSquare(PieceRecord& piece, int n, bool open, bool recount);

    void logDiagnostic(const char* text);

    void planePass(PieceRecord& piece, int changed);

    void refreshDuplicate(PieceRecord& piece, int square, std::int8_t oldStatus,
                          std::int8_t newStatus);

    int rayUpdate(PieceRecord& piece, const std::uint8_t* list, int first, int end, int square,
                  bool queenDiagonal);

    void planeUpdate(PieceRecord& piece, int square);

    // Bishop, rook and queen (sliding pieces).
    void generateBishop(PieceRecord& piece);

    void updateBishop(PieceRecord& piece, int square);

    void generateRook(PieceRecord& piece);

    void updateRook(PieceRecord& piece, int square);

    void generateQueen(PieceRecord& piece);

    void updateQueen(PieceRecord& piece, int square);

    // --- search/evaluate.cpp -------------------------------------------------
    // Set by Evaluate when neither side can mate (no pawns, both below 5000).
    bool insufficientMaterial = false;

    // The noise value of the root move being searched (written when the search takes one up).
    std::int32_t rootMoveNoise = 0;

    int evaluateWithNoise(std::int32_t noise);

    // The score of the current position, White's point of view. Sets or clears
    // insufficientMaterial.
    int Evaluate();

    // Evaluate with the root move's noise left out: the score a person is shown.
    int EvaluateWithoutNoise();

    // Sum of the king-distance table entries for the squares of the two kings.
    int KingDistanceTerm();
};

} // namespace trivane
