// The program-wide state tests change besides the position: the settings texts, the game
// modes, the flags, the pacing and the search's limits. A fixture puts it back before and
// after every test, so that one failing test cannot leave it changed for the next.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/gamesettings.h"

namespace trivane::testing {

// Puts the settings (with the players, special-move limit and search limits they give), the
// game modes, the flags, the pending position and record moves and the game seed back as the
// program starts them; the pacing is off and reads the wall clock, and the time limit reads the
// steady clock.
void resetEngineState();

// One of the settings' texts, and the names the tests give them.
using SettingText = std::string GameSettingsTexts::*;
inline constexpr SettingText levelSetting = &GameSettingsTexts::level;
inline constexpr SettingText playersSetting = &GameSettingsTexts::players;
inline constexpr SettingText firstMoverSetting = &GameSettingsTexts::firstMover;
inline constexpr SettingText timeLimitSetting = &GameSettingsTexts::timeLimit;
inline constexpr SettingText initialPositionSetting = &GameSettingsTexts::initialPosition;
inline constexpr SettingText specialPawnSetting = &GameSettingsTexts::specialPawn;

// Stores the settings with one text changed, read as the engine reads settings texts.
void writeSetting(SettingText setting, const std::string& text);

// A fixture whose tests start and end with resetEngineState.
class EngineStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngineState(); }
    void TearDown() override { resetEngineState(); }
};

} // namespace trivane::testing
