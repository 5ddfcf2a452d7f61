#include "support/engine_state.h"

#include <cstdio>
#include <mutex>

#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamerecord.h"
#include "game/notation.h"
#include "game/pacing.h"
#include "game/settings.h"
#include "game/setup.h"
#include "search/limits.h"

namespace trivane::testing {

void resetEngineState() {
    resetGameSettings();
    demonstrationGame = 0;
    puzzleGame = 0;
    puzzleHumanIsBlack = 0;
    // The players, the special-move limit and the search limits the default texts give.
    readGameSettings(false);

    // The flags as the program starts with them.
    for (Flag* flag :
         {&quitRequest, &takeBackRequest, &stopRequest, &computerMoveRequest, &moveNowRequest,
          &entryStage, &waitingForHuman, &gameOver, &checkmated, &drawCode, &setUpFinished})
        *flag = 0;
    enteredFrom = OffBoardShown;
    enteredTo = OffBoardShown;
    shownMoveFrom = OffBoardShown;
    shownMoveTo = OffBoardShown;
    threadFinished = 1;

    pendingPositionText[0] = '\0';
    setPendingRecordMoves({});
    gameNoiseSeed = 0;
    demonstrationPacing = false;
    setPacingClock(realPacingClock());
    restartDemonstrationPacing();
    readSearchClock = SearchClock::now;
}

void writeSetting(SettingText setting, const std::string& text) {
    GameSettingsTexts texts = gameSettingsTexts();
    texts.*setting = text;
    setGameSettingsTexts(texts);
}

} // namespace trivane::testing
