// The help topics' list texts and topic texts. Lines end with a carriage return and line feed;
// an empty line separates paragraphs.
#include "help/illustrationtable.h"

namespace trivane {

// The index is the topic number and also the illustration number, so the order here has to match
// topicTexts and rows 0 to 20 of the illustration table. Index 14, for instance, is "Pawn", the
// pawn text and the White pawn example. To insert a topic, change all three places and TopicCount
// together. Too many entries stop the build, but too few would leave null pointers at the end
// without a compile error. QT_TRANSLATE_NOOP only marks a text for translation; the array holds
// the source wording, which together with the context "Help" is the key for finding a translation.
const char* const topicListTexts[TopicCount] = {
    QT_TRANSLATE_NOOP("Help", "Program Operation"),
    QT_TRANSLATE_NOOP("Help", "About The Game"),
    QT_TRANSLATE_NOOP("Help", "Differences From Regular Chess"),
    QT_TRANSLATE_NOOP("Help", "Movement Summary For All Pieces"),
    QT_TRANSLATE_NOOP("Help", "Horizontal Planes (Levels)"),
    QT_TRANSLATE_NOOP("Help", "Rows And Frontal Planes"),
    QT_TRANSLATE_NOOP("Help", "Columns And Side Planes"),
    QT_TRANSLATE_NOOP("Help", "King And Checkmate (Winning)"),
    QT_TRANSLATE_NOOP("Help", "Bishop"),
    QT_TRANSLATE_NOOP("Help", "Knight"),
    QT_TRANSLATE_NOOP("Help", "Rook Summary"),
    QT_TRANSLATE_NOOP("Help", "Rook In Horizontal Mode"),
    QT_TRANSLATE_NOOP("Help", "Rook In Frontal Mode"),
    QT_TRANSLATE_NOOP("Help", "Rook In Side Mode"),
    QT_TRANSLATE_NOOP("Help", "Pawn"),
    QT_TRANSLATE_NOOP("Help", "Queen"),
    QT_TRANSLATE_NOOP("Help", "Castling"),
    QT_TRANSLATE_NOOP("Help", "Special Pawn Move For Black"),
    QT_TRANSLATE_NOOP("Help", "Game Design"),
    QT_TRANSLATE_NOOP("Help", "Regular Chess Comparison"),
    QT_TRANSLATE_NOOP("Help", "Puzzle Solutions"),
};

// Stands apart from the numbered topics, so topicText does not return it for any number, not even
// -1. The adjacent literals join into one string and are translated as one unit. Each piece must
// therefore carry its own blank at the seam, as in "square to move " followed by "to.", or two
// words run together. A change to any piece changes the whole translation key. The backslash in
// the menu path is doubled because a single one would begin an escape sequence.
const char* const openingHelpText = QT_TRANSLATE_NOOP(
    "Help",
    "To move a piece, select the square the piece is on, and then select the square to move "
    "to.  To select a square, move the cursor over the square, and then press the left or right "
    "mouse button. The selected piece is highlighted, and the squares it can move to are "
    "marked.\r\n"
    "\r\n"
    "You can select some menu items with 'hot keys'.  For example, the H in the Help tab is "
    "underlined, which means it can be selected with Alt h.\r\n"
    "\r\n"
    "To learn more about other topics, select what you want in the above list. To scroll "
    "the above list, select the down arrow in the vertical scroll bar to the right of the "
    "list.\r\n"
    "\r\n"
    "To change parameters such a level of play, select Options.  To select a (checkmate) puzzle "
    "to play, select Game\\Play a Puzzle.");

namespace {

// Private to this file and read only through topicText, which checks the index. Several texts
// describe what the illustration table draws, so change both together. Text 4 says level 2 is
// marked, and row 4 lists its 16 squares. Text 16 speaks of three marked squares, which are 1b2,
// 1c2 and 1d2 for the pawn at 2c2. Text 17 moves a pawn from level 3, row 4 down to level 2, drawn
// as 3b4 to 2b4. The king's 14 squares in text 19 are the 14 marks of row 7, eight on its level
// and six above and below.
const char* const topicTexts[TopicCount] = {
    // 0 Program Operation
    QT_TRANSLATE_NOOP(
        "Help",
        "Here is what you can do with this program.\r\n"
        "\r\n"
        "To save the game quickly, without giving it a name, select 'Game\\ Quick Save Game', or "
        "the "
        "toolbar button with the floppy disc icon.\r\n"
        "\r\n"
        "To get back the game you saved that way, select 'Game\\ Quick Restore Game', or the "
        "toolbar button with the yellow folder icon.\r\n"
        "\r\n"
        "To save a game with a description of your own, select 'Game\\ Save Game and Describe it'. "
        "To get such a game back, select 'Game\\ Restore Described Game' and choose it by its "
        "description.\r\n"
        "\r\n"
        "To play one of the puzzles, select 'Game\\ Play a Puzzle' and choose the puzzle you "
        "want.\r\n"
        "\r\n"
        "To start a new game, select 'Game\\ New Game', or the toolbar button with the white "
        "document icon.\r\n"
        "\r\n"
        "To print a picture of the game, select 'Game\\ Print...'. The printed picture is in "
        "proportion to the size of the game on the screen.\r\n"
        "\r\n"
        "When you exit, the game is saved for you. To carry on with it, select 'Game\\ Restore "
        "Last "
        "Exited Game'.\r\n"
        "\r\n"
        "To watch the computer play against itself, select 'Game\\ Demonstration Game'. Every "
        "demonstration game is different, because the computer's play is partly random.\r\n"
        "\r\n"
        "To leave the program, select 'Game\\ Exit'.\r\n"
        "\r\n"
        "Under 'Options\\ Set Game options' you choose the level of play, which side you play, who "
        "moves first and how long the computer may think about each move.\r\n"
        "\r\n"
        "The Move menu: 'Move\\ Backup Move' takes back a move (also the toolbar arrow button, or "
        "Ctrl+B). 'Move\\ Computer move now' makes the computer move at once (also the toolbar "
        "exclamation mark button). 'Move\\ Computer Do Move' lets the computer make your move for "
        "you (also the toolbar C button). 'Move\\ Stop computer move' pauses a game the computer "
        "plays against itself, and 'Move\\ Continue computer movement' lets it go on.\r\n"
        "\r\n"
        "The Help menu: 'Help\\ Puzzles (good practice)' starts a puzzle, and 'Help\\ About "
        "Trivane...' shows the program's version."),

    // 1 About The Game
    QT_TRANSLATE_NOOP(
        "Help",
        "This game is essentially the same as chess, only it is played in three dimensions.\r\n"
        "\r\n"
        "The board has as many squares as a chess board, 64, but they form a cube: four levels "
        "stacked one above the other, each a board of 4 by 4 squares.\r\n"
        "\r\n"
        "Each side has the same pieces as in chess, with about the same strengths. Their chess "
        "moves are extended into three dimensions.\r\n"
        "\r\n"
        "A lone king can be checkmated with king and queen, with king and rook, with king and two "
        "bishops, or with king, bishop and knight. Each of these is among the puzzles. Whether "
        "king "
        "and two knights can always checkmate is still an open question.\r\n"
        "\r\n"
        "White usually moves first. The players take turns until one of them checkmates (captures "
        "the king of) the other.\r\n"
        "\r\n"
        "(please read King And Checkmate help"),

    // 2 Differences From Regular Chess
    QT_TRANSLATE_NOOP(
        "Help",
        "All pieces move in three dimensions.  However, they move the same on a level as in "
        "regular "
        "chess with the following exceptions:\r\n"
        "1) The castling is done with one pawn rather than with rook and king (and can be done "
        "more "
        "than once)\r\n"
        "2) The pawn cannot move forward 2 squares (and no en passant capture).\r\n"
        "3) Rooks (and queens) can move within a plane as well as in a straight line.\r\n"
        "The rules are the same as in regular chess with the below exception:\r\n"
        "4) There is a special pawn move for Black only, to offset White's first move advantage."),

    // 3 Movement Summary For All Pieces
    QT_TRANSLATE_NOOP(
        "Help",
        "The normal chess two dimensional movement was extrapolated into three dimensions.\r\n"
        "\r\n"
        "The cube has three kinds of planes: the horizontal planes (the levels), the frontal "
        "planes "
        "(the same row on all four levels) and the side planes (the same column on all four "
        "levels).\r\n"
        "\r\n"
        "The bishop moves diagonally within its horizontal, frontal or side plane.\r\n"
        "\r\n"
        "The knight can move to a square of opposite type (colored versus non-colored) that is 2 "
        "squares away on the same OR ADJACENT level.\r\n"
        "\r\n"
        "The king can move to any adjacent square in its level OR FRONTAL plane.\r\n"
        "\r\n"
        "The pawn moves forward one row, or back one row and forward one level at the same time. "
        "It "
        "captures to either side of the square it moves to, and it may also castle.\r\n"
        "\r\n"
        "The rook moves in a straight line, or within the plane perpendicular to its last straight "
        "line move. Within that plane it goes first left or right, then forwards or backwards, "
        "then "
        "up or down (leaving out the direction that would take it out of the plane).\r\n"
        "\r\n"
        "The queen can move like a bishop or a rook."),

    // 4 Horizontal Planes (Levels)
    QT_TRANSLATE_NOOP(
        "Help",
        "The chess board consists of 4 LEVELS, or HORIZONTAL PLANES.  They are numbered 1 through "
        "4, starting at the bottom.\r\n"
        "\r\n"
        "Level 2 is marked (in the illustration).\r\n"
        "\r\n"
        "You can resize this window for a better view of the illustration."),

    // 5 Rows And Frontal Planes
    QT_TRANSLATE_NOOP(
        "Help",
        "A FRONTAL PLANE consists of the same row in all four levels.\r\n"
        "This plane is perpendicular to a level, and faces the front.\r\n"
        "\r\n"
        "There are four frontal planes, each with its own color\r\n"
        "\r\n"
        "Frontal plane 2 is marked in the illustration, and consists of row 2 from each level.\r\n"
        "\r\n"
        "You can resize this window for a better view of the illustration."),

    // 6 Columns And Side Planes
    QT_TRANSLATE_NOOP(
        "Help",
        "A SIDE PLANE consists of the same column in all four levels.\r\n"
        "This plane is perpendicular to a level, and faces the side.\r\n"
        "\r\n"
        "There are four side planes, starting with A at the left.\r\n"
        "\r\n"
        "Side plane B is marked in the illustration, and consists of column B from each level."),

    // 7 King And Checkmate (Winning)
    QT_TRANSLATE_NOOP(
        "Help",
        "The king can move to any adjacent square in the horizontal or frontal plane.\r\n"
        "\r\n"
        "The king may never move onto a square that an opposing piece attacks.\r\n"
        "\r\n"
        "When your king is attacked, it is in check, and you must get it out of check at once: "
        "move "
        "the king away, capture the attacking piece, or put one of your pieces in between to block "
        "the attack.\r\n"
        "\r\n"
        "If none of these is possible, the king is checkmated and the game is over. Checkmate is "
        "the only way to win (unless your opponent resigns).\r\n"
        "\r\n"
        "If the side to move is not in check but has no legal move, it is a stalemate, and the "
        "game "
        "is a draw."),

    // 8 Bishop
    QT_TRANSLATE_NOOP("Help",
                      "The bishop can move diagonally in the horizontal, frontal or side plane.\r\n"
                      "\r\n"
                      "It is worth approximately 3 pawns.\r\n"
                      "\r\n"
                      "You can resize this window for a better view of the illustration."),

    // 9 Knight
    QT_TRANSLATE_NOOP(
        "Help", "The knight makes L (2 by 1) shaped moves, but cannot jump 2 levels at once.\r\n"
                "\r\n"
                "It jumps from a colored to a non-colored square, or vice versa.\r\n"
                "\r\n"
                "It cannot be blocked.\r\n"
                "\r\n"
                "It is worth approximately 3 pawns.\r\n"
                "\r\n"
                "You can resize this window for a better view of the illustration."),

    // 10 Rook Summary
    QT_TRANSLATE_NOOP(
        "Help",
        "The rook can move in a straight line, or it can move within the plane perpendicular to "
        "its "
        "last straight line move (please see Game Design for why).\r\n"
        "\r\n"
        "After a vertical move (up or down) it may move within the horizontal plane, its "
        "level.\r\n"
        "After a move forwards or backwards it may move within the frontal plane.\r\n"
        "After a sideways move (left or right) it may move within the side plane.\r\n"
        "\r\n"
        "Within the plane it goes in this order: first sideways, then forwards or backwards, then "
        "vertically. To remember it: First look LEFT and RIGHT, then FORWARDS and BACKWARDS, then "
        "UP "
        "and DOWN.\r\n"
        "\r\n"
        "A rook is worth approximately 5 pawns, and starts in horizontal mode."),

    // 11 Rook In Horizontal Mode
    QT_TRANSLATE_NOOP(
        "Help",
        "A rook in HORIZONTAL MODE can move within the horizontal plane.\r\n"
        "\r\n"
        "It must move left or right, THEN forwards or backwards.\r\n"
        "\r\n"
        "The rook starts the game in horizontal mode.\r\n"
        "\r\n"
        "A rook gets into horizontal mode by moving vertically (which is perpendicular to the "
        "horizontal plane (it moves to))."),

    // 12 Rook In Frontal Mode
    QT_TRANSLATE_NOOP(
        "Help",
        "A rook in FRONTAL MODE can move within the frontal plane.\r\n"
        "\r\n"
        "It must move left or right, THEN up or down.\r\n"
        "\r\n"
        "Note the marker in front of the rook (which lies in the frontal plane).\r\n"
        "\r\n"
        "A rook gets into frontal mode by moving forwards or backwards (which is perpendicular to "
        "the frontal plane (it moves to))."),

    // 13 Rook In Side Mode
    QT_TRANSLATE_NOOP("Help",
                      "A rook in SIDE MODE can move within the side plane.\r\n"
                      "\r\n"
                      "It must move forwards or backwards, THEN up or down.\r\n"
                      "\r\n"
                      "Note the marker to the side of the rook (which lies in the side plane).\r\n"
                      "\r\n"
                      "A rook gets into side mode by moving sideways (which is perpendicular to "
                      "the side plane (it "
                      "moves to))."),

    // 14 Pawn
    QT_TRANSLATE_NOOP(
        "Help",
        "A pawn moves forward one row, OR backward one row and forward one level at the same "
        "time.\r\n"
        "\r\n"
        "It captures on the squares to the left and right of the squares it can move to.\r\n"
        "\r\n"
        "White's pawns go up the levels and Black's pawns go down them. What is forwards for White "
        "is backwards for Black.\r\n"
        "\r\n"
        "A pawn that has advanced all the way becomes a queen.\r\n"
        "\r\n"
        "In the illustration the White pawn can capture the Black knight, but it could not move to "
        "that square if the square were empty."),

    // 15 Queen
    QT_TRANSLATE_NOOP("Help",
                      "The queen can move like a rook or a bishop.\r\n"
                      "\r\n"
                      "In the illustration it is in side mode (note the marker to the side).\r\n"
                      "\r\n"
                      "It is worth approximately 9 pawns."),

    // 16 Castling
    QT_TRANSLATE_NOOP(
        "Help",
        "Castling allows you to strengthen the defense of your king by strengthening the defense "
        "of your pawns.\r\n"
        "\r\n"
        "Only a pawn on your front starting row can castle: level 2, row 2 for White, and level 3, "
        "row 3 for Black. Castling moves the pawn back one level.\r\n"
        "\r\n"
        "While you have at least 7 pawns, the pawn may go straight back one level.\r\n"
        "\r\n"
        "While you still have all 8 pawns, it may also go back one level and one square to the "
        "left "
        "or right.\r\n"
        "\r\n"
        "A pawn cannot castle to a square that has one of your pawns right beside it on the left "
        "or "
        "right.\r\n"
        "\r\n"
        "In the illustration the pawn can castle to each of the three marked squares."),

    // 17 Special Pawn Move For Black
    QT_TRANSLATE_NOOP(
        "Help",
        "Normally White moves first and so has a slight advantage.\r\n"
        "\r\n"
        "To make up for it, Black has a special pawn move: a pawn on Black's back starting row "
        "(level 3, row 4) may move straight down one level, to level 2, as the illustration "
        "shows.\r\n"
        "\r\n"
        "The move is not allowed while N or more Black pawns stand on levels 1 or 2. You choose N "
        "under 'Options\\ Advanced Options'; with N = 0 Black cannot make the special move at "
        "all.\r\n"
        "\r\n"
        "You can also use this limit to give one player a handicap."),

    // 18 Game Design
    QT_TRANSLATE_NOOP(
        "Help",
        "This game was designed so that the pieces have the same relative strengths as in regular "
        "chess.\r\n"
        "\r\n"
        "In regular chess, the rook can move to 14 squares, and in Orbalon the rook can move to 18 "
        "squares.\r\n"
        "\r\n"
        "A rook that could move only in straight lines would reach just 9 squares, far too few. "
        "One "
        "that could move within every plane through its square would reach 36, far too many. So "
        "the rook moves within one plane at a time, the one perpendicular to its last straight "
        "line "
        "move: these are its three modes.\r\n"
        "\r\n"
        "For the same reason the knight may not move up two levels and over one."),

    // 19 Regular Chess Comparison
    QT_TRANSLATE_NOOP(
        "Help",
        "This game is very similar to regular chess, but there are a few differences.\r\n"
        "\r\n"
        "The rooks are more important early in the game.\r\n"
        "\r\n"
        "The king is stronger late in the game, because the king can move to 14 rather than 8 "
        "squares.\r\n"
        "\r\n"
        "The central pawns are slightly more important, because only 4 (rather than 6) pawns are "
        "in "
        "the center.\r\n"
        "\r\n"
        "The bishop, the knight and the queen play the same roles as in regular chess."),

    // 20 Puzzle Solutions: the solution comes from Computer Do Move, which plays the move of
    // the side to move; Computer move now only hurries a computer that is thinking.
    QT_TRANSLATE_NOOP(
        "Help",
        "Playing puzzles is a good way to learn the game.  To start a puzzle, select 'Game\\ Play "
        "a "
        "puzzle', or select 'Help\\ Puzzles'.  Then select the puzzle you want.\r\n"
        "\r\n"
        "To get a puzzle solution, make the computer do your move by selecting 'Move\\ Computer Do "
        "Move', or by selecting the toolbar blue C button."),
};

} // namespace

// Gives the text for a topic number, which for an illustration is its row's textTopic and not its
// own number: illustration 32 needs topic 14, while passing 32 itself gives an empty text. The
// result is not null for any argument, so it can be used without a test. It points to a string
// literal that lives as long as the program, and the caller must not free or change it.
const char* topicText(int topic) {
    // Both bounds are needed because topic is signed. The lower one is met in ordinary use, since
    // illustration rows without a text carry -1; the upper one accepts 20 as the last topic and
    // turns away 21. Without the test such numbers would read outside the array.
    if (topic < 0 || topic >= TopicCount) return "";
    // Here topic is 0 to 20, and the table fills each of those 21 places with a text, so the
    // pointer is not null. The text is still in its source wording, with its carriage returns and
    // line feeds. A translation has to be looked up with the context "Help" and exactly this
    // string, so look it up before altering or cutting the text.
    return topicTexts[topic];
}

} // namespace trivane
