/*
 * Holds the fixed tables behind the menus, the toolbar and the shortcuts, and judges from a
 * snapshot of the game whether a Move command can act. The menu and toolbar lists name commands by
 * CommandId, and commandInfo() leads from such an id to the row with its texts, shortcut and
 * icons. All tables are constexpr data with static storage, so the spans, references and text
 * pointers handed out stay valid for the whole run. The texts are only marked for translation, in
 * the context CMainFrame; whoever shows one has to translate it. commandRefusal() keeps no state:
 * its answer depends on its two arguments alone.
 */
#include "app/commands.h"

#include <algorithm>
#include <array>

#include <QtGlobal>

namespace trivane {
namespace {

using enum CommandId;

// Commands without a handler (Undo) carry built = false and stay disabled.
constexpr std::array commands = {
    CommandInfo{NewGame, QT_TRANSLATE_NOOP("CMainFrame", "&New Game\tCtrl+N"),
                QT_TRANSLATE_NOOP("CMainFrame", "Start new game\nNew game"), "Ctrl+N",
                "document-new", ":/icons/new.png", true},
    CommandInfo{
        QuickRestoreGame, QT_TRANSLATE_NOOP("CMainFrame", "Quick &Restore Game"),
        QT_TRANSLATE_NOOP("CMainFrame", "Restore game from the Quick Save\nQuick restore game"),
        nullptr, "document-open", ":/icons/open.png", true},
    CommandInfo{QuickSaveGame, QT_TRANSLATE_NOOP("CMainFrame", "Quick &Save Game\tCtrl+S"),
                QT_TRANSLATE_NOOP(
                    "CMainFrame",
                    "Save the game so can restore it with the quick restore.\nQuick save game"),
                "Ctrl+S", "document-save", ":/icons/save.png", true},
    CommandInfo{SaveDescribedGame, QT_TRANSLATE_NOOP("CMainFrame", "S&ave Game and Describe it"),
                QT_TRANSLATE_NOOP("CMainFrame", "Save the game and describe it"), nullptr, nullptr,
                nullptr, true},
    CommandInfo{
        PrintSetup, QT_TRANSLATE_NOOP("CMainFrame", "Pr&int Setup..."),
        QT_TRANSLATE_NOOP("CMainFrame", "Change the printer and printing options\nPrint Setup"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{
        Print, QT_TRANSLATE_NOOP("CMainFrame", "&Print..."),
        QT_TRANSLATE_NOOP("CMainFrame", "Print picture of game, scales to window size\nPrint"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{
        PrintPreview, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"),
        QT_TRANSLATE_NOOP("CMainFrame", "Display what the print will look like\nPrint Preview"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{Undo, nullptr, nullptr, "Ctrl+Z", nullptr, nullptr, false},
    CommandInfo{
        About, QT_TRANSLATE_NOOP("CMainFrame", "&About Trivane..."),
        QT_TRANSLATE_NOOP("CMainFrame",
                          "Display program information, version number and copyright\nAbout"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{
        Exit, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"),
        QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents\nExit"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{NextPane, nullptr, nullptr, "F6", nullptr, nullptr, true},
    CommandInfo{PreviousPane, nullptr, nullptr, "Shift+F6", nullptr, nullptr, true},
    CommandInfo{BackupMove, QT_TRANSLATE_NOOP("CMainFrame", "&Backup Move\tCtrl+B"),
                QT_TRANSLATE_NOOP("CMainFrame", "Take back move\nTake back move"), "Ctrl+B",
                "go-previous", ":/icons/backup.png", true},
    CommandInfo{SaveGameRecord, QT_TRANSLATE_NOOP("CMainFrame", "Save Game Re&cord…"),
                QT_TRANSLATE_NOOP("CMainFrame", "Write the whole game, every move, to a text file"),
                nullptr, nullptr, nullptr, true},
    CommandInfo{OpenGameRecord, QT_TRANSLATE_NOOP("CMainFrame", "&Open Game Record…"),
                QT_TRANSLATE_NOOP("CMainFrame",
                                  "Play a game record's moves and go on from its last position"),
                nullptr, nullptr, nullptr, true},
    CommandInfo{RedoMove, QT_TRANSLATE_NOOP("CMainFrame", "&Redo Move\tCtrl+Shift+B"),
                QT_TRANSLATE_NOOP("CMainFrame", "Play the taken-back move again\nRedo move"),
                "Ctrl+Shift+B", "go-next", ":/icons/redo.png", true},
    CommandInfo{ShowHint, QT_TRANSLATE_NOOP("CMainFrame", "Show &Hint\tH"),
                QT_TRANSLATE_NOOP("CMainFrame",
                                  "Show the move the computer would choose for you\nShow hint"),
                "H", nullptr, nullptr, true},
    CommandInfo{SetGameOptions, QT_TRANSLATE_NOOP("CMainFrame", "&Set Game options"),
                QT_TRANSLATE_NOOP("CMainFrame", "Set game parameters\nGame options"), nullptr,
                nullptr, nullptr, true},
    CommandInfo{RestoreDescribedGame, QT_TRANSLATE_NOOP("CMainFrame", "R&estore Described Game"),
                QT_TRANSLATE_NOOP("CMainFrame", "Restore game that was saved with a description"),
                nullptr, nullptr, nullptr, true},
    CommandInfo{RestoreLastExitedGame, QT_TRANSLATE_NOOP("CMainFrame", "Restore &Last Exited Game"),
                QT_TRANSLATE_NOOP("CMainFrame", "Restore the game from when you last exited"),
                nullptr, nullptr, nullptr, true},
    CommandInfo{
        DemonstrationGame, QT_TRANSLATE_NOOP("CMainFrame", "&Demonstration Game"),
        QT_TRANSLATE_NOOP("CMainFrame",
                          "Start a demonstration game (computer plays against itself)\nDemo game"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{StopComputer, QT_TRANSLATE_NOOP("CMainFrame", "&Stop computer move"),
                QT_TRANSLATE_NOOP("CMainFrame",
                                  "Stops computer from movement -- useful for demonstration game"),
                nullptr, nullptr, nullptr, true},
    CommandInfo{
        ContinueComputer, QT_TRANSLATE_NOOP("CMainFrame", "&Continue computer movement"),
        QT_TRANSLATE_NOOP("CMainFrame",
                          "Continue computer movement (if stopped during demonstration game)"),
        nullptr, nullptr, nullptr, true},
    CommandInfo{ComputerMoveNow, QT_TRANSLATE_NOOP("CMainFrame", "Computer &move now"),
                QT_TRANSLATE_NOOP("CMainFrame", "Computer move now\nComputer move now"), nullptr,
                nullptr, ":/icons/movenow.png", true},
    CommandInfo{HelpTopics, QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics"),
                QT_TRANSLATE_NOOP("CMainFrame", "Display help\nHelp"), "F1; Shift+F1",
                "help-contents", ":/icons/help.png", true},
    CommandInfo{ComputerDoMove, QT_TRANSLATE_NOOP("CMainFrame", "Computer &Do Move"),
                QT_TRANSLATE_NOOP("CMainFrame", "Computer do move\nComputer do move"), nullptr,
                nullptr, ":/icons/computerdo.png", true},
    CommandInfo{PlayPuzzle, QT_TRANSLATE_NOOP("CMainFrame", "P&lay a Puzzle"),
                QT_TRANSLATE_NOOP("CMainFrame", "Pick a puzzle to play\nPuzzle"), nullptr, nullptr,
                nullptr, true},
    CommandInfo{AdvancedOptions, QT_TRANSLATE_NOOP("CMainFrame", "&Advanced Options"),
                QT_TRANSLATE_NOOP("CMainFrame", "Set some advanced optons"), nullptr, nullptr,
                nullptr, true},
};

// A null `text` means the entry has no label of its own, so the label has to come from the
// command's row in `commands`. The leading false tells the entry from a separator.
constexpr MenuEntry item(CommandId id, const char* text = nullptr) {
    return MenuEntry{false, id, text};
}
// NewGame is only a filler here, since the field needs some id. Code that walks a list must test
// the first field before it looks at the id, or each separator would pass for the New Game
// command.
constexpr MenuEntry separator{true, NewGame, nullptr};

// A walk over this list cannot count on a command at both sides of a separator: two of them follow
// PrintSetup and one ends the list.
constexpr std::array gameMenu = {
    item(QuickSaveGame),
    item(SaveDescribedGame),
    item(SaveGameRecord),
    separator,
    item(NewGame),
    item(RestoreLastExitedGame),
    item(QuickRestoreGame),
    item(RestoreDescribedGame),
    item(OpenGameRecord),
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
// These are the same seven commands as in gameStateDependent. A new entry whose use depends on the
// game also belongs in that list and needs a case in commandRefusal().
constexpr std::array moveMenu = {
    item(BackupMove),      item(RedoMove),       item(StopComputer), item(ContinueComputer),
    item(ComputerMoveNow), item(ComputerDoMove), item(ShowHint)};
// PlayPuzzle stands in the Game menu too. Here it carries its own label, but the id is the same,
// so both entries mean one command and share its row in `commands`.
constexpr std::array helpMenu = {
    item(HelpTopics), item(PlayPuzzle, QT_TRANSLATE_NOOP("CMainFrame", "&Puzzles (good practice)")),
    item(About)};

constexpr std::array menus = {
    MenuInfo{QT_TRANSLATE_NOOP("CMainFrame", "&Game"), gameMenu},
    MenuInfo{QT_TRANSLATE_NOOP("CMainFrame", "&Options"), optionsMenu},
    MenuInfo{QT_TRANSLATE_NOOP("CMainFrame", "&Move"), moveMenu},
    MenuInfo{QT_TRANSLATE_NOOP("CMainFrame", "&Help"), helpMenu},
};

// Each command here has an icon path in its row of `commands`. One without, such as ShowHint,
// would leave its button with no picture to show.
constexpr std::array toolbar = {item(NewGame),    item(QuickRestoreGame), item(QuickSaveGame),
                                separator,        item(ComputerDoMove),   item(ComputerMoveNow),
                                item(BackupMove), item(RedoMove),         item(HelpTopics)};

// These commands stand in no menu and have no menu text, so a walk over the menus never meets them
// and their shortcuts have to be set up from this list. Undo is among them although its `built` is
// false, so a reader must still check that field.
constexpr std::array acceleratorsOnly = {NextPane, PreviousPane, Undo};

// The commands with a case of their own in commandRefusal(). That function refuses any id while no
// game runs, so asking it about a command outside this list, such as NewGame, would refuse the
// very command that starts a game.
constexpr std::array gameStateDependent = {BackupMove,       RedoMove,        StopComputer,
                                           ContinueComputer, ComputerMoveNow, ComputerDoMove,
                                           ShowHint};

// Why the Move commands cannot act.
constexpr const char* NoGameRefusal = QT_TRANSLATE_NOOP("CMainFrame", "No game is running.");
constexpr const char* NoMoveBackRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "There is no move to take back.");
constexpr const char* RunningAloneRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "The computer plays both sides: stop it to take a move back.");
constexpr const char* NoComputerRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "Humans play both sides: there is no computer to stop.");
constexpr const char* AlreadyStoppedRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "The computer is stopped already.");
constexpr const char* NotStoppedRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "The computer is not stopped.");
constexpr const char* NotThinkingRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "The computer is not thinking about a move.");
constexpr const char* ThinkingRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "The computer is thinking about its move already.");
constexpr const char* GameOverRefusal = QT_TRANSLATE_NOOP("CMainFrame", "The game is over.");
constexpr const char* NoRedoRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "There is no taken-back move to play again.");
constexpr const char* NotYourTurnRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "A move is played again when it is your turn.");
constexpr const char* HintNotYourTurnRefusal =
    QT_TRANSLATE_NOOP("CMainFrame", "A hint is shown when it is your turn.");

} // namespace

std::span<const CommandInfo> commandTable() {
    return commands;
}

// Searches by the id field, so the order of the rows does not matter, and with two rows of one id
// the first would win. An id without a row would make the search return end(), which must not be
// dereferenced; a new CommandId therefore needs its row at the same time.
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

std::span<const CommandId> gameStateCommands() {
    return gameStateDependent;
}

// Null means the command may act; otherwise the result is the marked, untranslated reason. Each
// case tests its conditions in turn and the first that fails gives the reason, so reordering the
// tests changes what the player is told.
const char* commandRefusal(CommandId id, const GameStateForCommands& state) {
    // Comes before the switch so that no case has to ask whether there is a game; the other fields
    // are not read without one.
    if (!state.running) return NoGameRefusal;
    switch (id) {
    case BackupMove:
        // A take-back waits for a human turn or a stop; an ended game may be taken back.
        if (!state.movesShown) return NoMoveBackRefusal;
        // In a demonstration game humanPlays is false, so with moves shown the take-back is
        // refused while the computer goes on; once `stopped` or `ended` is true the same state
        // gives null. With a human in the game this test never refuses.
        if (!state.humanPlays && !state.stopped && !state.ended) return RunningAloneRefusal;
        return nullptr;
    // The lack of a move to redo is reported first, even when it is not the human's turn either.
    case RedoMove:
        if (!state.movesToRedo) return NoRedoRefusal;
        return state.humanToMove ? nullptr : NotYourTurnRefusal;
    // With humans on both sides the answer is NoComputerRefusal whatever the other fields say. A
    // game both stopped and ended reports the stop, not the end.
    case StopComputer:
        if (!state.computerPlays) return NoComputerRefusal;
        if (state.stopped) return AlreadyStoppedRefusal;
        return state.ended ? GameOverRefusal : nullptr;
    // The counterpart of StopComputer: `stopped` alone decides, so the two are never both allowed
    // for one state.
    case ContinueComputer:
        return state.stopped ? nullptr : NotStoppedRefusal;
    // Depends on `thinking` just as ComputerDoMove does, the other way round: in a running game
    // that has not ended, exactly one of the two is allowed.
    case ComputerMoveNow:
        return state.thinking ? nullptr : NotThinkingRefusal;
    case ComputerDoMove:
        // At the end of a game a request to move would end the game thread.
        if (state.ended) return GameOverRefusal;
        // Reached only before the end of the game, so a request is refused here just while an
        // earlier one is still being worked on.
        return state.thinking ? ThinkingRefusal : nullptr;
    case ShowHint:
        if (state.ended) return GameOverRefusal;
        // Both conditions must hold, as && binds tighter than the ?: operator. With humanToMove
        // true but humanSide false the hint is refused, where RedoMove would be content with
        // humanToMove alone.
        return state.humanToMove && state.humanSide ? nullptr : HintNotYourTurnRefusal;
    // A command without a case is allowed as soon as a game runs, so a forgotten case shows up as
    // a command that is never refused during a game.
    default:
        return nullptr;
    }
}

} // namespace trivane
