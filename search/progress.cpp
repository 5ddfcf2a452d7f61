#include "search/progress.h"

namespace trivane {

SearchProgressAtoms searchProgressAtoms;

} // namespace trivane
