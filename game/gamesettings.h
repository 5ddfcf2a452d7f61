// The game settings as one typed record, and the one place that turns them into texts and
// texts into them (game/gamesettings.cpp). The record and its texts are values a front end
// hands in and out, so they are declared in the door; the engine includes this header for them.
#pragma once

#include "game/frontend.h"
