/*
 * Puts the shared game back to its starting state and lets a test change one settings text. The
 * reset restores the settings texts first, has the engine derive players and limits from them,
 * then resets flags, pending input and clocks. After writeSetting, readGameSettings makes the
 * engine take the text up, as in searchCurrentPosition.
 */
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
#include "tests/support/engine.h"

namespace trivane::testing {

void resetEngineState() {
    engine().resetGameSettings();
    engine().demonstrationGame = 0;
    engine().puzzleGame = 0;
    engine().puzzleHumanIsBlack = 0;
    engine().threadsBySide[White] = engine().threadsBySide[Black] = 0;
    // The players, the special-move limit and the search limits the default texts give.
    engine().readGameSettings(false);

    // The flags as the program starts with them.
    for (Flag* flag : std::initializer_list<Flag*>{
             &engine().quitRequest, &engine().takeBackRequest, &engine().stopRequest,
             &engine().computerMoveRequest, &engine().moveNowRequest, &engine().entryStage,
             &engine().waitingForHuman, &engine().gameOver, &engine().checkmated,
             &engine().drawCode, &engine().setUpFinished})
        *flag = 0;
    // These four rest at OffBoardShown, not at 0, so they stay out of the loop above.
    engine().enteredFrom = OffBoardShown;
    engine().enteredTo = OffBoardShown;
    engine().shownMoveFrom = OffBoardShown;
    engine().shownMoveTo = OffBoardShown;
    engine().threadFinished = 1;

    engine().pendingPositionText[0] = '\0';
    engine().setPendingRecordMoves({});
    engine().gameNoiseSeed = 0;
    engine().demonstrationPacing = false;
    // A test may have put in its own clock, so the real one goes back before the pacing restarts.
    engine().setPacingClock(engine().realPacingClock());
    engine().restartDemonstrationPacing();
    engine().readSearchClock = SearchClock::now;
}

void writeSetting(SettingText setting, const std::string& text) {
    // Changes a copy of all the texts, so the settings not named keep their values.
    GameSettingsTexts texts = gameSettingsTexts();
    texts.*setting = text;
    setGameSettingsTexts(texts);
}

} // namespace trivane::testing
