// Static evaluation from the side totals and the per-turn values.
#pragma once

#include <cstdint>

namespace trivane {

// The score of the current position, White's point of view. Sets or clears
// insufficientMaterial.
int Evaluate();

// Evaluate with the root move's noise left out: the score a person is shown.
int EvaluateWithoutNoise();

// Sum of the king-distance table entries for the squares of the two kings.
int KingDistanceTerm();

// Set by Evaluate when neither side can mate (no pawns, both below 5000).
extern bool insufficientMaterial;

// The noise value of the root move being searched (written when the search takes one up).
extern std::int32_t rootMoveNoise;

} // namespace trivane
