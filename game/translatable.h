// Marks the texts the engine and the help module hand to the screen, so that lupdate lists them
// for the translators; the front end translates them where it shows them. The marker and the
// contexts belong to the door, where the front end finds them too.
#pragma once

#include "game/frontend.h"
