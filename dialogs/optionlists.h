// The entries of the option dialogs' lists, in the order the lists show them. A stored setting
// is always one of them (or, for the time limit, a number of seconds in range).
#pragma once

#include <array>
#include <string_view>

#include "game/settings.h"

namespace trivane {

// "Play level (1 easiest)": each level number followed by one blank.
inline constexpr std::array<const char*, 11> levelEntries = {"1 ", "2 ", "3 ", "4 ",  "5 ", "6 ",
                                                             "7 ", "8 ", "9 ", "10 ", "11 "};

// "Players:": White's word at position 6, Black's at position 23.
inline constexpr std::array<const char*, 4> playersEntries = {
    DefaultPlayersSetting, "White Computer   Black human", "White human      Black human",
    "White Computer   Black Computer"};

// "Who moves first (usually White)".
inline constexpr std::array<const char*, 2> firstMoverEntries = {DefaultFirstMoverSetting, "Black"};

// "Special Pawn Movement Limit ...": the limits 9, 3, 2, 1 and 0.
inline constexpr std::array<const char*, 5> specialPawnEntries = {
    "9 (unlimited special moves for Black)", "3", "2 (approximately 2 special moves for Black)",
    DefaultSpecialPawnSetting, "0 (no special moves for Black)"};

// The entry a special-pawn text that an older trivane.ini holds stands for now that its
// spelling is mended, or null for any other text.
inline const char* mendedSpecialPawnEntry(std::string_view stored) {
    if (stored == "9 (unlimitted special moves for Black)") return specialPawnEntries[0];
    if (stored == "1 (normal, for a approximately balanced game)") return specialPawnEntries[3];
    return nullptr;
}

// "Initial positions:".
inline constexpr std::array<const char*, 2> initialPositionEntries = {DefaultInitialPositionSetting,
                                                                      BishopsInsideSetting};

// The range of the time limit's spin control, in seconds.
inline constexpr int TimeLimitMinimum = 0;
inline constexpr int TimeLimitMaximum = 3600;

} // namespace trivane
