// The entries of the option dialogs' lists, in the order the lists show them, are the settings'
// own texts (game/gamesettings.h). A stored setting is always one of them (or, for the time
// limit, a number of seconds in range).
#pragma once

#include "game/frontend.h"
