#include "app/commands.h"

#include <algorithm>
#include <array>

namespace trivane {
namespace {

using enum CommandId;

// Commands whose work arrives with later parts of the program carry built = false.
constexpr std::array commands = {
    CommandInfo{NewGame, "&New Game\tCtrl+N", "Start new game\nNew game", "Ctrl+N", "document-new",
                ":/icons/new.png", true},
    CommandInfo{QuickRestoreGame, "Quick &Restore Game.",
                "Restore game from the Quick Save\nQuick restore game", nullptr, "document-open",
                ":/icons/open.png", false},
    CommandInfo{QuickSaveGame, "Quick &Save Game\tCtrl+S",
                "Save the game so can restore it with the quick restore.\nQuick save game",
                "Ctrl+S", "document-save", ":/icons/save.png", false},
    CommandInfo{SaveDescribedGame, "S&ave Game and Describe it", "Save the agame and describe it",
                nullptr, nullptr, nullptr, false},
    CommandInfo{PrintSetup, "Pr&int Setup...",
                "Change the printer and printing options\nPrint Setup", nullptr, nullptr, nullptr,
                true},
    CommandInfo{Print, "&Print...", "Print picture of game, scales to window size\nPrint", nullptr,
                nullptr, nullptr, true},
    CommandInfo{PrintPreview, "Print Pre&view",
                "Display what the print will look like\nPrint Preview", nullptr, nullptr, nullptr,
                true},
    CommandInfo{Undo, nullptr, nullptr, "Ctrl+Z", nullptr, nullptr, false},
    CommandInfo{About, "&About Trivane...",
                "Display program information, version number and copyright\nAbout", nullptr,
                nullptr, nullptr, true},
    CommandInfo{Exit, "E&xit", "Quit the application; prompts to save documents\nExit", nullptr,
                nullptr, nullptr, true},
    CommandInfo{NextPane, nullptr, nullptr, "F6", nullptr, nullptr, true},
    CommandInfo{PreviousPane, nullptr, nullptr, "Shift+F6", nullptr, nullptr, true},
    CommandInfo{BackupMove, "&Backup Move\tCtrl+B", "Take back move\nTake back move", "Ctrl+B",
                "go-previous", ":/icons/backup.png", true},
    CommandInfo{SetGameOptions, "&Set Game options", "Set game parameters\nGame options", nullptr,
                nullptr, nullptr, false},
    CommandInfo{RestoreDescribedGame, "R&estore Described Game",
                "Restore game that was saved with a description", nullptr, nullptr, nullptr, false},
    CommandInfo{RestoreLastExitedGame, "Restore &Last Exited Game",
                "Restore the game from when you last exited", nullptr, nullptr, nullptr, false},
    CommandInfo{DemonstrationGame, "&Demonstration Game",
                "Start a demonstration game (computer plays against itself)\nDemo game", nullptr,
                nullptr, nullptr, true},
    CommandInfo{StopComputer, "&Stop computer move",
                "Stops computer from movement -- useful for demonstration game", nullptr, nullptr,
                nullptr, true},
    CommandInfo{ContinueComputer, "&Continue computer movement",
                "Continue computer movement (if stopped during demonstration game)", nullptr,
                nullptr, nullptr, true},
    CommandInfo{ComputerMoveNow, "Computer &move now", "Computer move now\nCmoputer move now",
                nullptr, nullptr, ":/icons/movenow.png", true},
    CommandInfo{HelpTopics, "&Help Topics", "Display help\nHelp", "F1; Shift+F1", "help-contents",
                ":/icons/help.png", false},
    CommandInfo{ComputerDoMove, "Computer &Do Move", "Computer do move\nComputer do move", nullptr,
                nullptr, ":/icons/computerdo.png", true},
    CommandInfo{PlayPuzzle, "P&lay a Puzzle", "Pick a puzzle to play\nPuzzle", nullptr, nullptr,
                nullptr, false},
    CommandInfo{AdvancedOptions, "&Advanced Options", "Set some advanced optons", nullptr, nullptr,
                nullptr, false},
};

constexpr MenuEntry item(CommandId id, const char* text = nullptr) {
    return MenuEntry{false, id, text};
}
constexpr MenuEntry separator{true, NewGame, nullptr};

constexpr std::array gameMenu = {
    item(QuickSaveGame),
    item(SaveDescribedGame),
    separator,
    item(NewGame),
    item(RestoreLastExitedGame),
    item(QuickRestoreGame),
    item(RestoreDescribedGame),
    item(PlayPuzzle),
    item(DemonstrationGame),
    separator,
    item(Print),
    item(PrintPreview),
    item(PrintSetup),
    separator,
    separator,
    item(Exit),
    separator,
};
constexpr std::array optionsMenu = {item(SetGameOptions), item(AdvancedOptions)};
constexpr std::array moveMenu = {item(BackupMove), item(StopComputer), item(ContinueComputer),
                                 item(ComputerMoveNow), item(ComputerDoMove)};
constexpr std::array helpMenu = {item(HelpTopics), item(PlayPuzzle, "&Puzzles (good practice)"),
                                 item(About)};

constexpr std::array menus = {
    MenuInfo{"&Game", gameMenu},
    MenuInfo{"&Options", optionsMenu},
    MenuInfo{"Move", moveMenu},
    MenuInfo{"&Help", helpMenu},
};

constexpr std::array toolbar = {item(NewGame),    item(QuickRestoreGame), item(QuickSaveGame),
                                separator,        item(ComputerDoMove),   item(ComputerMoveNow),
                                item(BackupMove), item(HelpTopics)};

constexpr std::array acceleratorsOnly = {NextPane, PreviousPane, Undo};

} // namespace

std::span<const CommandInfo> commandTable() {
    return commands;
}

const CommandInfo& commandInfo(CommandId id) {
    // Every identifier of the enum has an entry; the table test checks it.
    return *std::find_if(commands.begin(), commands.end(),
                         [id](const CommandInfo& info) { return info.id == id; });
}

std::span<const MenuInfo> menuTable() {
    return menus;
}

std::span<const MenuEntry> toolbarTable() {
    return toolbar;
}

std::span<const CommandId> acceleratorOnlyCommands() {
    return acceleratorsOnly;
}

} // namespace trivane
