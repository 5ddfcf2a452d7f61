#include "board/generators.h"
#include "board/position.h"

namespace trivane {
namespace {

// A piece record keeps plain function pointers; these pass the call on to the position's
// routine.
template <void (Position::*Generate)(PieceRecord&)>
void generateOn(Position& position, PieceRecord& piece) {
    (position.*Generate)(piece);
}
template <void (Position::*Update)(PieceRecord&, int)>
void updateOn(Position& position, PieceRecord& piece, int square) {
    (position.*Update)(piece, square);
}

struct RoutinePair {
    char letter;
    GenerateRoutine generate;
    UpdateRoutine updateSquare;
};

// The routine pair of every letter; knights and kings share the leaper pair.
constexpr RoutinePair routineTable[] = {
    {'B', generateOn<&Position::generateBishop>, updateOn<&Position::updateBishop>},
    {'K', generateOn<&Position::generateLeaper>, updateOn<&Position::updateLeaper>},
    {'N', generateOn<&Position::generateLeaper>, updateOn<&Position::updateLeaper>},
    {'P', generateOn<&Position::generatePawn>, updateOn<&Position::updatePawn>},
    {'Q', generateOn<&Position::generateQueen>, updateOn<&Position::updateQueen>},
    {'R', generateOn<&Position::generateRook>, updateOn<&Position::updateRook>},
};

} // namespace

void setPieceRoutines(PieceRecord& piece, char letter) {
    for (const RoutinePair& pair : routineTable) {
        if (pair.letter == letter) {
            piece.generate = pair.generate;
            piece.updateSquare = pair.updateSquare;
            return;
        }
    }
}

} // namespace trivane
