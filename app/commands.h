// The command identifiers of the menu, the toolbar and the accelerators, and the table that
// gives each its menu text, status-bar prompt, tooltip and toolbar icon.
#pragma once

#include <span>

namespace trivane {

// Every command the window knows, numbered as the resources number them.
enum class CommandId : int {
    NewGame = 57600,
    QuickRestoreGame = 57601,
    QuickSaveGame = 57603,
    SaveDescribedGame = 57604,
    PrintSetup = 57606,
    Print = 57607,
    PrintPreview = 57609,
    Undo = 57643,
    About = 57664,
    Exit = 57665,
    NextPane = 57680,
    PreviousPane = 57681,
    BackupMove = 32779,
    SetGameOptions = 32781,
    RestoreDescribedGame = 32782,
    RestoreLastExitedGame = 32783,
    DemonstrationGame = 32784,
    StopComputer = 32785,
    ContinueComputer = 32786,
    ComputerMoveNow = 32787,
    HelpTopics = 32788,
    ComputerDoMove = 32789,
    PlayPuzzle = 32796,
    AdvancedOptions = 32798,
    RedoMove = 32800,
    SaveGameRecord = 32801,
    OpenGameRecord = 32802,
    ShowHint = 32803,
};

// What the resources say about one command.
struct CommandInfo {
    CommandId id;          // the command
    const char* menuText;  // menu item text with its mnemonic and "\t" shortcut text, or null
    const char* prompt;    // status-bar prompt and, after "\n", the tooltip; or null
    const char* shortcut;  // key sequence of its accelerator, or null
    const char* themeIcon; // freedesktop icon name of its toolbar button, or null
    const char* ownIcon;   // resource path of our own drawn button, or null
    bool built;            // false for a command without a handler (disabled)
};

// The table of all commands, in no particular order.
std::span<const CommandInfo> commandTable();

// The table entry of a command.
const CommandInfo& commandInfo(CommandId id);

// A menu entry: a command, or a separator.
struct MenuEntry {
    bool separator;             // true for a separator
    CommandId id;               // the command when not a separator
    const char* text = nullptr; // a text of its own where one command has two menu items
};

// One menu of the menu bar: its title and entries in order.
struct MenuInfo {
    const char* title;                // title with its mnemonic
    std::span<const MenuEntry> items; // items and separators in order
};

// The menus of the menu bar, in order.
std::span<const MenuInfo> menuTable();

// The toolbar, in order; separators included.
std::span<const MenuEntry> toolbarTable();

// Commands that have a shortcut but no menu item or button.
std::span<const CommandId> acceleratorOnlyCommands();

// What the Move menu's commands depend on in the running game.
struct GameStateForCommands {
    bool running = false;       // a game thread runs
    bool humanPlays = false;    // a human plays at least one side
    bool computerPlays = false; // the computer plays at least one side
    bool stopped = false;       // Stop computer move is in effect
    bool ended = false;         // the game is over: mate, stalemate or a draw
    bool thinking = false;      // the computer searches for its move
    bool movesShown = false;    // a played move is on the board to take back
    bool movesToRedo = false;   // a taken-back move waits to be played again
    bool humanToMove = false;   // the game waits for the player's move
    bool humanSide = false;     // the side to move is a human's (not a stopped computer's)
};

// The commands of the Move menu, which can act only in some states of the game.
std::span<const CommandId> gameStateCommands();

// Why a command of gameStateCommands cannot act in `state` (a marked text of context
// "CMainFrame"), or null when it can.
const char* commandRefusal(CommandId id, const GameStateForCommands& state);

} // namespace trivane
