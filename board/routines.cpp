#include "board/generators.h"

namespace trivane {
namespace {

struct RoutinePair {
    char letter;
    GenerateRoutine generate;
    UpdateRoutine updateSquare;
};

// The routine pair of every letter; knights and kings share the leaper pair.
constexpr RoutinePair routineTable[] = {
    {'B', generateBishop, updateBishop}, {'K', generateLeaper, updateLeaper},
    {'N', generateLeaper, updateLeaper}, {'P', generatePawn, updatePawn},
    {'Q', generateQueen, updateQueen},   {'R', generateRook, updateRook},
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
