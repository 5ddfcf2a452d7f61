#include "dialogs/illustration.h"

namespace trivane {

CDib* illustrationImage = nullptr;
const char* illustrationCaption = nullptr;
int illustrationPending = 0;

// The illustrations are drawn by the help module; until then a click shows none.
void ShowPieceIllustration(char, bool, int) {}

} // namespace trivane
