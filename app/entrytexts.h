// The texts the view shows while a move is entered and a piece explained. They are the source
// strings of the translations (context "CTrivaneView"); "\r\n" pairs are line breaks.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace trivane::entrytexts {

// The text in the player's language.
inline QString entryText(const char* source) {
    // The context here must match the one the constants are marked with, since Qt looks a
    // translation up by context and source text together. Without a match the English source
    // itself comes back, so a missing translation is still readable. ComputerThinking is marked
    // for "Game" and would not be found through this function.
    return QCoreApplication::translate("CTrivaneView", source);
}

// QT_TRANSLATE_NOOP only marks the literal for lupdate and yields it unchanged, so this constant
// holds the English source and still has to pass through entryText before it is shown. The wording
// is also the lookup key: changing even a space or a full stop here loses the existing
// translations until they are updated.
inline constexpr const char* Blocked = QT_TRANSLATE_NOOP(
    "CTrivaneView", "You cannot move this piece because it is completely blocked");
inline constexpr const char* DrawOver = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "It is a draw, so the game is over. (See status bar at the bottom of the window).");
inline constexpr const char* Mated = QT_TRANSLATE_NOOP(
    "CTrivaneView", "Your king is in check (it is being attacked), and you cannot get out of "
                    "check, so you are checkmated.");
// For a piece other than the king, while the king is in check. The text relies on the status bar
// announcing the check and on both pieces being highlighted, so it has to change if that display
// does.
inline constexpr const char* PieceCannotHelp = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "You cannot move this piece because your king is in check (it is being attacked).\r\n\r\nThe "
    "status bar (at the bottom of the window) says your king is in check (or is "
    "checkmated), and the checking piece (as well as the piece you selected) is "
    "highlighted.\r\n\r\nWhen your king is in check you must either move your king out of check, "
    "capture the checking piece, or block the checking piece.  If you cannot do this, you are "
    "checkmated and lose.");
// The mated king clicked by someone other than its only human player: the side is named.
inline constexpr const char* SideMated[] = {
    QT_TRANSLATE_NOOP("CTrivaneView", "The White king is in check (it is being attacked) and "
                                      "cannot get out of check, so White is checkmated."),
    QT_TRANSLATE_NOOP("CTrivaneView", "The Black king is in check (it is being attacked) and "
                                      "cannot get out of check, so Black is checkmated."),
};
// Check without mate: no king move helps, but a capture or a block still does. Mated is the text
// for when nothing does.
inline constexpr const char* KingCannotEscape = QT_TRANSLATE_NOOP(
    "CTrivaneView", "Your king is in check (it is being attacked), and you cannot get out of "
                    "check by moving it.  You need to capture or block the attacking piece.");
// Here the king would come into check only through the move itself, while PieceCannotHelp is about
// a check that already stands.
inline constexpr const char* ExposesKing = QT_TRANSLATE_NOOP(
    "CTrivaneView", "You cannot move this piece because doing so puts your king into check, "
                    "which means your opponent would be able to capture your king.");
// Starts with its own blank line, so it can be joined directly to a text that ends without a line
// break. A translation has to keep the leading breaks.
inline constexpr const char* HelpSuffix =
    QT_TRANSLATE_NOOP("CTrivaneView", "\r\n\r\nFor more information please see Help.");
// The next three pawn texts repeat these two paragraphs in full, and each is a translation key of
// its own, so a change of wording here has to be made in all four.
inline constexpr const char* Pawn = QT_TRANSLATE_NOOP(
    "CTrivaneView", "The pawn can advance one row, or advance one level and retreat one "
                    "row.\r\n\r\nIt captures to either side of where it moves to.");
inline constexpr const char* BlackPawnSpecial = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "The pawn can advance one row, or advance one level and retreat one row.\r\n\r\nIt captures "
    "to either side of where it moves to.\r\n\r\nBlack pawns may be able to move straight down "
    "from their starting back row (level 3 row 4).");
// With 7 pawns the text allows only the straight retreat, from level 2 to level 1. With 8 it
// allows three target squares: straight back, or one to the left or right of that. A pawn directly
// beside the target rules it out in either case.
inline constexpr const char* WhitePawnCastling = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "The pawn can advance one row, or advance one level and retreat one row.\r\n\r\nIt captures "
    "to either side of where it moves to.\r\n\r\nIf White has 7 or 8 pawns, he may castle by "
    "retreating a pawn one level from his front starting row (level 2, row 2).  If he has all 8 "
    "pawns, he may also shift the pawn 1 square to the left or right.\r\n\r\nHe cannot castle to "
    "a square with a pawn to its immediate left or right.");
// Differs from WhitePawnCastling only in the side's name and the starting square, so the two have
// to be kept in step.
inline constexpr const char* BlackPawnCastling = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "The pawn can advance one row, or advance one level and retreat one row.\r\n\r\nIt captures "
    "to either side of where it moves to.\r\n\r\nIf Black has 7 or 8 pawns, he may castle by "
    "retreating a pawn one level from his front starting row (level 3, row 3).  If he has all 8 "
    "pawns, he may also shift the pawn 1 square to the left or right.\r\n\r\nHe cannot castle to "
    "a square with a pawn to its immediate left or right.");
// The rook texts of the three modes: horizontal, frontal, side.
inline constexpr const char* RookModes[] = {
    QT_TRANSLATE_NOOP("CTrivaneView",
                      "A rook in horizontal mode may move anywhere in the level it is in, but it "
                      "must move left or right, THEN forwards or backwards, so it might be "
                      "blocked."),
    QT_TRANSLATE_NOOP("CTrivaneView",
                      "A rook in frontal mode may move anywhere in the frontal plane it is in, "
                      "but it must move left or right, THEN up or down, so it might be blocked."),
    QT_TRANSLATE_NOOP("CTrivaneView",
                      "A rook in side mode may move anywhere in the side plane it is in, but it "
                      "must move forwards or backwards, THEN up or down, so it might be blocked."),
};
// Opens with a blank line because the RookModes texts end without one.
inline constexpr const char* RookSuffix =
    QT_TRANSLATE_NOOP("CTrivaneView", "\r\n\r\nThe rook can always move in a straight line.");
// Same index order as RookModes: 0 horizontal, 1 frontal, 2 side. Each line ends with a blank
// line, so the explanation with the same index can follow it directly.
inline constexpr const char* RookModeLines[] = {
    QT_TRANSLATE_NOOP("CTrivaneView", "This rook is in horizontal mode.\r\n\r\n"),
    QT_TRANSLATE_NOOP("CTrivaneView", "This rook is in frontal mode.\r\n\r\n"),
    QT_TRANSLATE_NOOP("CTrivaneView", "This rook is in side mode.\r\n\r\n"),
};
// Ends with a single line break, so a line joined to it starts directly below, with no gap.
inline constexpr const char* QueenIntro =
    QT_TRANSLATE_NOOP("CTrivaneView", "The queen can move like a rook or like a bishop.\r\n");
// Indexed like RookModeLines; reordering one table without the other would name the wrong mode.
inline constexpr const char* QueenModeLines[] = {
    QT_TRANSLATE_NOOP("CTrivaneView", "This queen is in horizontal mode.\r\n\r\n"),
    QT_TRANSLATE_NOOP("CTrivaneView", "This queen is in frontal mode.\r\n\r\n"),
    QT_TRANSLATE_NOOP("CTrivaneView", "This queen is in side mode.\r\n\r\n"),
};
// Each of the two planes gives 8 neighbours and they share the squares to the left and right, so
// the king has at most 14 moves. A step that changes level and row together lies only in the side
// plane and is not among them.
inline constexpr const char* King = QT_TRANSLATE_NOOP(
    "CTrivaneView", "The king can move to any adjacent frontal or horizontal plane square (that "
                    "is not being attacked by an opposing piece).");
inline constexpr const char* Bishop = QT_TRANSLATE_NOOP(
    "CTrivaneView", "The bishop can move diagonally in the horizontal, frontal or side plane.");
// An L over three axes has 24 targets; leaving out the 8 that change the level by two gives at
// most 16.
inline constexpr const char* Knight = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "The knight makes L (2 by 1) shaped moves, but cannot jump 2 levels at once.\r\n\r\nIt jumps "
    "from a colored to a non-colored square, or vice versa.\r\nIt cannot be blocked.");
// The plane a rook or queen moves in after a straight move: vertical, forward, sideways.
inline constexpr const char* PlaneAfterMove[] = {
    QT_TRANSLATE_NOOP("CTrivaneView",
                      "When you move a rook or queen straight vertically, the plane perpendicular "
                      "to that move (the horizontal plane) is where you can subsequently move "
                      "within."),
    QT_TRANSLATE_NOOP("CTrivaneView",
                      "When you move a rook or queen straight forwards or backwards, the plane "
                      "perpendicular to that move (the frontal plane) is where you can "
                      "subsequently move within."),
    QT_TRANSLATE_NOOP("CTrivaneView",
                      "When you move a rook or queen straight sideways, the plane perpendicular "
                      "to that move (the side plane) is where you can subsequently move within."),
};
inline constexpr const char* GameOver = QT_TRANSLATE_NOOP("CTrivaneView", "The game is over.");
inline constexpr const char* ComputerAlone =
    QT_TRANSLATE_NOOP("CTrivaneView", "The computer is playing against itself.");
// The surrounding spaces make this a different key from ComputerAlone, so it needs its own
// translation and must not be trimmed.
inline constexpr const char* ComputerAloneRedraw =
    QT_TRANSLATE_NOOP("CTrivaneView", " The computer is playing against itself. ");
inline constexpr const char* WrongSide = QT_TRANSLATE_NOOP("CTrivaneView", "wrong side");
inline constexpr const char* Instructions = QT_TRANSLATE_NOOP(
    "CTrivaneView",
    "To move a piece, select it or the square it is in, and then the square you want to move to. "
    "\r\n\r\nYou can resize this window by dragging an edge.\r\n\r\nNote the status bar at the "
    "bottom of the window, and the brown region for captured pieces.");
inline constexpr const char* Demonstration =
    QT_TRANSLATE_NOOP("CTrivaneView", "Doing a demonstration game");
// Goes to the status line through the game's outlet, which translates in context "Game".
inline constexpr const char* ComputerThinking =
    QT_TRANSLATE_NOOP("Game", "Computer thinking about move to make");

} // namespace trivane::entrytexts
