<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAdvancedOptionsDialog</name>
    <message>
        <location filename="../dialogs/optionsdialogs.cpp" line="+104"/>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initial positions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Special Pawn Movement Limit (based upon number of level advanced pawns -- see help):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGameOptionsDialog</name>
    <message>
        <location line="-50"/>
        <source>Set Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Who moves first (usually White)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play level (1 easiest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time limit per computer move in seconds (0 means no limit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <location filename="../dialogs/helpwindow.cpp" line="+119"/>
        <source>Helpful Information For Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select Help topic:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../app/commands.cpp" line="+15"/>
        <source>&amp;New Game	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start new game
New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick &amp;Restore Game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore game from the Quick Save
Quick restore game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick &amp;Save Game	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the game so can restore it with the quick restore.
Quick save game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S&amp;ave Game and Describe it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the agame and describe it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pr&amp;int Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print picture of game, scales to window size
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display what the print will look like
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About Trivane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Backup Move	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take back move
Take back move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Set Game options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set game parameters
Game options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R&amp;estore Described Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore game that was saved with a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore &amp;Last Exited Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the game from when you last exited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Demonstration Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a demonstration game (computer plays against itself)
Demo game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Stop computer move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops computer from movement -- useful for demonstration game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Continue computer movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue computer movement (if stopped during demonstration game)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Computer &amp;move now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer move now
Cmoputer move now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display help
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer &amp;Do Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer do move
Computer do move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;lay a Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a puzzle to play
Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set some advanced optons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Puzzles (good practice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainframe.cpp" line="+83"/>
        <source>Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Last move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thinking: depth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Trivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Trivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trivane Version 2.1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPuzzlesDialog</name>
    <message>
        <location filename="../app/slotdialogs.cpp" line="+103"/>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <source>Load another puzzle set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>In the future if you get more puzzle (.puz) files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle to play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Puzzle Files (*.puz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRestoreGameDialog</name>
    <message>
        <location line="-53"/>
        <source>Restore Described Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Game to Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSaveGameDialog</name>
    <message>
        <location line="-36"/>
        <source>Save Game and Describe it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Where to Save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Game Description:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTrivaneApp</name>
    <message>
        <location filename="../app/trivaneapp.cpp" line="+64"/>
        <source>Orbalon, chess on a cube of four 4 x 4 boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep saved games, puzzles, settings and the log in DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write a picture of the window to FILE and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+20"/>
        <source>Trivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTrivaneView</name>
    <message>
        <location filename="../app/entrytexts.h" line="+15"/>
        <source>You cannot move this piece because it is completely blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a draw, so the game is over. (See status bar above the brown captured pieces region).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your king is in check (it is being attacked), and you cannot get out of check, so you are checkmated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot move this piece because your king is in check (it is being attacked).<byte value="xd"/>
<byte value="xd"/>
The status bar (above the brown captured pieces area) says your king is in check (or is checkmated), and the checking piece (as well as the piece you selected) is highlighted.<byte value="xd"/>
<byte value="xd"/>
When your king is in check you must either move your king out of check, capture the checking piece, or block the checking piece.  If you cannot do this, you are checkmated and lose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your king is in check (it is being attacked), and you cannot get out of check by moving it.  You need to capture or block the attacking piece.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot move this piece because doing so puts your king into check, which means your opponent would be able to capture your king.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source><byte value="xd"/>
<byte value="xd"/>
For more information please see Help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pawn can advance one row, or advance one level and retreat one row.<byte value="xd"/>
<byte value="xd"/>
It captures to either side of where it moves to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pawn can advance one row, or advance one level and retreat one row.<byte value="xd"/>
<byte value="xd"/>
It captures to either side of where it moves to.<byte value="xd"/>
<byte value="xd"/>
Black pawns may be able to move straight down from their starting back row (level 3 row 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pawn can advance one row, or advance one level and retreat one row.<byte value="xd"/>
<byte value="xd"/>
It captures to either side of where it moves to.<byte value="xd"/>
<byte value="xd"/>
If White has 7 or 8 pawns, he may castle by retreating a pawn one level from his front starting row (level 2, row 2).  If he has all 8 pawns, he may also shift the pawn 1 square to the left or right.<byte value="xd"/>
<byte value="xd"/>
He cannot castle to a square with a pawn to its immediate left or right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pawn can advance one row, or advance one level and retreat one row.<byte value="xd"/>
<byte value="xd"/>
It captures to either side of where it moves to.<byte value="xd"/>
<byte value="xd"/>
If Black has 7 or 8 pawns, he may castle by retreating a pawn one level from his front starting row (level 3, row 3).  If he has all 8 pawns, he may also shift the pawn 1 square to the left or right.<byte value="xd"/>
<byte value="xd"/>
He cannot castle to a square with a pawn to its immediate left or right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A rook in horizontal mode may move anywhere in the level it is in, but it must move left or right, THEN forwards or backwards, so it might be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A rook in frontal mode may move anywhere in the frontal plane it is in, but it must move left or right, THEN up or down, so it might be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A rook in side mode may move anywhere in the side plane it is in, but it must move forwards or backwards, THEN up or down, so it might be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The rook can always move in a straight line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This rook is in horizontal mode.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This rook is in frontal mode.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This rook is in side mode.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The queen can move like a rook or like a bishop.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This queen is in horizontal mode.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This queen is in frontal mode.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This queen is in side mode.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The king can move to any adjacent frontal or horizontal plane square (that is not being attacked by an opposing piece).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bishop can move diagonally in the horizontal, frontal or side plane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The knight makes L (2 by 1) shaped moves, but cannot jump 2 levels at once.<byte value="xd"/>
<byte value="xd"/>
It jumps from a colored to a non-colored square, or vice versa.<byte value="xd"/>
It cannot be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>When you move a rook or queen straight vertically, the plane perpendicular to that move (the horizontal plane) is where you can subsequently move within.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you move a rook or queen straight forwards or backwards, the plane perpendicular to that move (the frontal plane) is where you can subsequently move within.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you move a rook or queen straight sideways, the plane perpendicular to that move (the side plane) is where you can subsequently move within.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer is playing against itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The computer is playing against itself. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To move a piece, select it or the square it is in, and then the square you want to move to. <byte value="xd"/>
<byte value="xd"/>
You can resize this window by dragging an edge.<byte value="xd"/>
<byte value="xd"/>
Note the status bar at the bottom of the window, and the brown region for captured pieces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Doing a demonstration game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/outofmemory.cpp" line="+30"/>
        <source>Memory allocation of %d bytes failed in Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/trivaneview.cpp" line="+251"/>
        <source>Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/trivaneview.cpp" line="+182"/>
        <source>The puzzle could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game could not be restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataDirectoryLock</name>
    <message>
        <location filename="../app/datafiles.cpp" line="+138"/>
        <source>Trivane is already running on the data directory %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trivane cannot lock its data directory %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../app/entrytexts.h" line="+3"/>
        <source>Computer thinking about move to make</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSlots</name>
    <message>
        <location filename="../app/gameslots.h" line="+22"/>
        <source>Saved the game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../app/settingsstore.cpp" line="+85"/>
        <source>The options were not saved: could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane</name>
    <message>
        <location filename="../app/datafiles.cpp" line="-51"/>
        <location line="+6"/>
        <source>could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>could not replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not copy %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/gameslots.cpp" line="+65"/>
        <source>The game was not saved: %1 holds games that could not be read, and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game was not saved: no slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Some of the saved games could not be read:
%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be kept (%1); the games are not saved until it can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The puzzles were not changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The puzzles were not changed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Some puzzles could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
