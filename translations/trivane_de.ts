<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <location line="+4"/>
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
        <location line="-8"/>
        <source>Quick &amp;Restore Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save the game and describe it</source>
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
        <source>Save Game Re&amp;cord…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the whole game, every move, to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Game Record…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play a game record&apos;s moves and go on from its last position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo Move	Ctrl+Shift+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play the taken-back move again
Redo move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Hint	H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the move the computer would choose for you
Show hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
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
Computer move now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No game is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no move to take back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer plays both sides: stop it to take a move back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Humans play both sides: there is no computer to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer is stopped already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer is not stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer is not thinking about a move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer is thinking about its move already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no taken-back move to play again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A move is played again when it is your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A hint is shown when it is your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-87"/>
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
        <location line="+35"/>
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
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTrivaneApp</name>
    <message>
        <location filename="../app/trivaneapp.cpp" line="+81"/>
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
</context>
<context>
    <name>CTrivaneView</name>
    <message>
        <location filename="../app/entrytexts.h" line="+15"/>
        <source>You cannot move this piece because it is completely blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your king is in check (it is being attacked), and you cannot get out of check, so you are checkmated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>It is a draw, so the game is over. (See status bar at the bottom of the window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You cannot move this piece because your king is in check (it is being attacked).<byte value="xd"/>
<byte value="xd"/>
The status bar (at the bottom of the window) says your king is in check (or is checkmated), and the checking piece (as well as the piece you selected) is highlighted.<byte value="xd"/>
<byte value="xd"/>
When your king is in check you must either move your king out of check, capture the checking piece, or block the checking piece.  If you cannot do this, you are checkmated and lose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The White king is in check (it is being attacked) and cannot get out of check, so White is checkmated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Black king is in check (it is being attacked) and cannot get out of check, so Black is checkmated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location filename="../app/outofmemory.cpp" line="+35"/>
        <source>Memory allocation of %d bytes failed in Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/viewrecords.cpp" line="+20"/>
        <source>Game records (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../app/datafiles.cpp" line="+139"/>
        <source>or start Trivane with --data-dir and a directory you may write in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it does not exist and could not be created. Create it, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is not a directory. Rename or remove the file %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is in the place of its lock file. Rename or remove it, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is on a read-only file system. Start Trivane with --data-dir and a directory you may write in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>you may not write in it. Give yourself write permission on it (chmod u+w %1), %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its disk is full. Free some space on it and start Trivane again, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file cannot be written in it (%1). Start Trivane with --data-dir and another directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Trivane is already running on the data directory %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trivane cannot lock its data directory %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trivane cannot lock its data directory %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../app/atomicfile.cpp" line="+91"/>
        <source>%2 (%1 kept as it was)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%2 (%1 was not written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a directory, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a FIFO, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a character device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a block device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+128"/>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file would exceed the size limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk reported an input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a part of the path is not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the symbolic links form a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../app/entrytexts.h" line="+3"/>
        <source>Computer thinking about move to make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../game/gamethread.h" line="+31"/>
        <source>Checkmate, Black wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checkmate, WHITE wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stalemate (draw), because White cannot move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stalemate (draw), because Black cannot move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Draw, because neither side can checkmate the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Draw, because too many moves -- probably  cycling </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Draw, because it is cycling (the same moves) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Draw, because cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw because too many moves, probably cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checkmate, game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw, game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White&apos;s pawn reached the last row and became a queen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black&apos;s pawn reached the last row and became a queen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../game/playmove.cpp" line="+67"/>
        <source>Cannot take any more moves back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+25"/>
        <source>Check, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(your) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(computer&apos;s) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.  Stopped, select Move/Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  [score %8.2f]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../game/setup.h" line="+20"/>
        <source>You do not have enough memory to run this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program Initialization Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../game/positions.h" line="+15"/>
        <source>Checkmate with a rook -- great for learning rook movement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checkmate with a queen -- easy, but good queen practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Promote pawn to queen, good practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checkmate with two bishops -- good bishop practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checkmate with bishop and knight -- good practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checkmate in two with two knights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mate in 1</source>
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
    <message>
        <location filename="../app/slotformat.h" line="+29"/>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>game when exited program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saved game without description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/gameslots.cpp" line="+59"/>
        <source>The game was not saved: %1 holds games that could not be read, and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The game was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The game was not saved: no slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The saved games could not be read: %1. The games are not saved until it is a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Some of the saved games could not be read:
%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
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
        <location line="+7"/>
        <source>Some puzzles could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../help/illustrationtable.cpp" line="+87"/>
        <source>King Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bishop Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knight Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Horizontal Mode Rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frontal Mode Rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Side Mode Rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>White Pawn Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Side Mode Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Horizontal Mode Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal Mode Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black Pawn Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White Pawn Can Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black Pawn Can Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Switch To Horizontal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch To Frontal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch to Side Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../help/illustrationtexts.cpp" line="+8"/>
        <source>Program Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About The Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Differences From Regular Chess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movement Summary For All Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Planes (Levels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows And Frontal Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns And Side Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King And Checkmate (Winning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rook Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rook In Horizontal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rook In Frontal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rook In Side Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Castling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special Pawn Move For Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular Chess Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle Solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To move a piece, select the square the piece is on, and then select the square to move to.  To select a square, move the cursor over the square, and then press the left or right mouse button. The selected piece is highlighted, and the squares it can move to are marked.<byte value="xd"/>
<byte value="xd"/>
You can select some menu items with &apos;hot keys&apos;.  For example, the H in the Help tab is underlined, which means it can be selected with Alt h.<byte value="xd"/>
<byte value="xd"/>
To learn more about other topics, select what you want in the above list. To scroll the above list, select the down arrow in the vertical scroll bar to the right of the list.<byte value="xd"/>
<byte value="xd"/>
To change parameters such a level of play, select Options.  To select a (checkmate) puzzle to play, select Game\Play a Puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Here is what you can do with this program.<byte value="xd"/>
<byte value="xd"/>
To save the game quickly, without giving it a name, select &apos;Game\ Quick Save Game&apos;, or the toolbar button with the floppy disc icon.<byte value="xd"/>
<byte value="xd"/>
To get back the game you saved that way, select &apos;Game\ Quick Restore Game&apos;, or the toolbar button with the yellow folder icon.<byte value="xd"/>
<byte value="xd"/>
To save a game with a description of your own, select &apos;Game\ Save Game and Describe it&apos;. To get such a game back, select &apos;Game\ Restore Described Game&apos; and choose it by its description.<byte value="xd"/>
<byte value="xd"/>
To play one of the puzzles, select &apos;Game\ Play a Puzzle&apos; and choose the puzzle you want.<byte value="xd"/>
<byte value="xd"/>
To start a new game, select &apos;Game\ New Game&apos;, or the toolbar button with the white document icon.<byte value="xd"/>
<byte value="xd"/>
To print a picture of the game, select &apos;Game\ Print...&apos;. The printed picture is in proportion to the size of the game on the screen.<byte value="xd"/>
<byte value="xd"/>
When you exit, the game is saved for you. To carry on with it, select &apos;Game\ Restore Last Exited Game&apos;.<byte value="xd"/>
<byte value="xd"/>
To watch the computer play against itself, select &apos;Game\ Demonstration Game&apos;. Every demonstration game is different, because the computer&apos;s play is partly random.<byte value="xd"/>
<byte value="xd"/>
To leave the program, select &apos;Game\ Exit&apos;.<byte value="xd"/>
<byte value="xd"/>
Under &apos;Options\ Set Game options&apos; you choose the level of play, which side you play, who moves first and how long the computer may think about each move.<byte value="xd"/>
<byte value="xd"/>
The Move menu: &apos;Move\ Backup Move&apos; takes back a move (also the toolbar arrow button, or Ctrl+B). &apos;Move\ Computer move now&apos; makes the computer move at once (also the toolbar exclamation mark button). &apos;Move\ Computer Do Move&apos; lets the computer make your move for you (also the toolbar C button). &apos;Move\ Stop computer move&apos; pauses a game the computer plays against itself, and &apos;Move\ Continue computer movement&apos; lets it go on.<byte value="xd"/>
<byte value="xd"/>
The Help menu: &apos;Help\ Puzzles (good practice)&apos; starts a puzzle, and &apos;Help\ About Trivane...&apos; shows the program&apos;s version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+313"/>
        <source>This game is very similar to regular chess, but there are a few differences.<byte value="xd"/>
<byte value="xd"/>
The rooks are more important early in the game.<byte value="xd"/>
<byte value="xd"/>
The king is stronger late in the game, because the king can move to 14 rather than 8 squares.<byte value="xd"/>
<byte value="xd"/>
The central pawns are slightly more important, because only 4 (rather than 6) pawns are in the center.<byte value="xd"/>
<byte value="xd"/>
The bishop, the knight and the queen play the same roles as in regular chess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-267"/>
        <source>This game is essentially the same as chess, only it is played in three dimensions.<byte value="xd"/>
<byte value="xd"/>
The board has as many squares as a chess board, 64, but they form a cube: four levels stacked one above the other, each a board of 4 by 4 squares.<byte value="xd"/>
<byte value="xd"/>
Each side has the same pieces as in chess, with about the same strengths. Their chess moves are extended into three dimensions.<byte value="xd"/>
<byte value="xd"/>
A lone king can be checkmated with king and queen, with king and rook, with king and two bishops, or with king, bishop and knight. Each of these is among the puzzles. Whether king and two knights can always checkmate is still an open question.<byte value="xd"/>
<byte value="xd"/>
White usually moves first. The players take turns until one of them checkmates (captures the king of) the other.<byte value="xd"/>
<byte value="xd"/>
(please read King And Checkmate help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All pieces move in three dimensions.  However, they move the same on a level as in regular chess with the following exceptions:<byte value="xd"/>
1) The castling is done with one pawn rather than with rook and king (and can be done more than once)<byte value="xd"/>
2) The pawn cannot move forward 2 squares (and no en passant capture).<byte value="xd"/>
3) Rooks (and queens) can move within a plane as well as in a straight line.<byte value="xd"/>
The rules are the same as in regular chess with the below exception:<byte value="xd"/>
4) There is a special pawn move for Black only, to offset White&apos;s first move advantage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The normal chess two dimensional movement was extrapolated into three dimensions.<byte value="xd"/>
<byte value="xd"/>
The cube has three kinds of planes: the horizontal planes (the levels), the frontal planes (the same row on all four levels) and the side planes (the same column on all four levels).<byte value="xd"/>
<byte value="xd"/>
The bishop moves diagonally within its horizontal, frontal or side plane.<byte value="xd"/>
<byte value="xd"/>
The knight can move to a square of opposite type (colored versus non-colored) that is 2 squares away on the same OR ADJACENT level.<byte value="xd"/>
<byte value="xd"/>
The king can move to any adjacent square in its level OR FRONTAL plane.<byte value="xd"/>
<byte value="xd"/>
The pawn moves forward one row, or back one row and forward one level at the same time. It captures to either side of the square it moves to, and it may also castle.<byte value="xd"/>
<byte value="xd"/>
The rook moves in a straight line, or within the plane perpendicular to its last straight line move. Within that plane it goes first left or right, then forwards or backwards, then up or down (leaving out the direction that would take it out of the plane).<byte value="xd"/>
<byte value="xd"/>
The queen can move like a bishop or a rook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The chess board consists of 4 LEVELS, or HORIZONTAL PLANES.  They are numbered 1 through 4, starting at the bottom.<byte value="xd"/>
<byte value="xd"/>
Level 2 is marked (in the illustration).<byte value="xd"/>
<byte value="xd"/>
You can resize this window for a better view of the illustration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A FRONTAL PLANE consists of the same row in all four levels.<byte value="xd"/>
This plane is perpendicular to a level, and faces the front.<byte value="xd"/>
<byte value="xd"/>
There are four frontal planes, each with its own color<byte value="xd"/>
<byte value="xd"/>
Frontal plane 2 is marked in the illustration, and consists of row 2 from each level.<byte value="xd"/>
<byte value="xd"/>
You can resize this window for a better view of the illustration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A SIDE PLANE consists of the same column in all four levels.<byte value="xd"/>
This plane is perpendicular to a level, and faces the side.<byte value="xd"/>
<byte value="xd"/>
There are four side planes, starting with A at the left.<byte value="xd"/>
<byte value="xd"/>
Side plane B is marked in the illustration, and consists of column B from each level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The king can move to any adjacent square in the horizontal or frontal plane.<byte value="xd"/>
<byte value="xd"/>
The king may never move onto a square that an opposing piece attacks.<byte value="xd"/>
<byte value="xd"/>
When your king is attacked, it is in check, and you must get it out of check at once: move the king away, capture the attacking piece, or put one of your pieces in between to block the attack.<byte value="xd"/>
<byte value="xd"/>
If none of these is possible, the king is checkmated and the game is over. Checkmate is the only way to win (unless your opponent resigns).<byte value="xd"/>
<byte value="xd"/>
If the side to move is not in check but has no legal move, it is a stalemate, and the game is a draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The bishop can move diagonally in the horizontal, frontal or side plane.<byte value="xd"/>
<byte value="xd"/>
It is worth approximately 3 pawns.<byte value="xd"/>
<byte value="xd"/>
You can resize this window for a better view of the illustration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The knight makes L (2 by 1) shaped moves, but cannot jump 2 levels at once.<byte value="xd"/>
<byte value="xd"/>
It jumps from a colored to a non-colored square, or vice versa.<byte value="xd"/>
<byte value="xd"/>
It cannot be blocked.<byte value="xd"/>
<byte value="xd"/>
It is worth approximately 3 pawns.<byte value="xd"/>
<byte value="xd"/>
You can resize this window for a better view of the illustration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The rook can move in a straight line, or it can move within the plane perpendicular to its last straight line move (please see Game Design for why).<byte value="xd"/>
<byte value="xd"/>
After a vertical move (up or down) it may move within the horizontal plane, its level.<byte value="xd"/>
After a move forwards or backwards it may move within the frontal plane.<byte value="xd"/>
After a sideways move (left or right) it may move within the side plane.<byte value="xd"/>
<byte value="xd"/>
Within the plane it goes in this order: first sideways, then forwards or backwards, then vertically. To remember it: First look LEFT and RIGHT, then FORWARDS and BACKWARDS, then UP and DOWN.<byte value="xd"/>
<byte value="xd"/>
A rook is worth approximately 5 pawns, and starts in horizontal mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A rook in HORIZONTAL MODE can move within the horizontal plane.<byte value="xd"/>
<byte value="xd"/>
It must move left or right, THEN forwards or backwards.<byte value="xd"/>
<byte value="xd"/>
The rook starts the game in horizontal mode.<byte value="xd"/>
<byte value="xd"/>
A rook gets into horizontal mode by moving vertically (which is perpendicular to the horizontal plane (it moves to)).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A rook in FRONTAL MODE can move within the frontal plane.<byte value="xd"/>
<byte value="xd"/>
It must move left or right, THEN up or down.<byte value="xd"/>
<byte value="xd"/>
Note the marker in front of the rook (which lies in the frontal plane).<byte value="xd"/>
<byte value="xd"/>
A rook gets into frontal mode by moving forwards or backwards (which is perpendicular to the frontal plane (it moves to)).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A rook in SIDE MODE can move within the side plane.<byte value="xd"/>
<byte value="xd"/>
It must move forwards or backwards, THEN up or down.<byte value="xd"/>
<byte value="xd"/>
Note the marker to the side of the rook (which lies in the side plane).<byte value="xd"/>
<byte value="xd"/>
A rook gets into side mode by moving sideways (which is perpendicular to the side plane (it moves to)).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A pawn moves forward one row, OR backward one row and forward one level at the same time.<byte value="xd"/>
<byte value="xd"/>
It captures on the squares to the left and right of the squares it can move to.<byte value="xd"/>
<byte value="xd"/>
White&apos;s pawns go up the levels and Black&apos;s pawns go down them. What is forwards for White is backwards for Black.<byte value="xd"/>
<byte value="xd"/>
A pawn that has advanced all the way becomes a queen.<byte value="xd"/>
<byte value="xd"/>
In the illustration the White pawn can capture the Black knight, but it could not move to that square if the square were empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The queen can move like a rook or a bishop.<byte value="xd"/>
<byte value="xd"/>
In the illustration it is in side mode (note the marker to the side).<byte value="xd"/>
<byte value="xd"/>
It is worth approximately 9 pawns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Castling allows you to strengthen the defense of your king by strengthening the defense of your pawns.<byte value="xd"/>
<byte value="xd"/>
Only a pawn on your front starting row can castle: level 2, row 2 for White, and level 3, row 3 for Black. Castling moves the pawn back one level.<byte value="xd"/>
<byte value="xd"/>
While you have at least 7 pawns, the pawn may go straight back one level.<byte value="xd"/>
<byte value="xd"/>
While you still have all 8 pawns, it may also go back one level and one square to the left or right.<byte value="xd"/>
<byte value="xd"/>
A pawn cannot castle to a square that has one of your pawns right beside it on the left or right.<byte value="xd"/>
<byte value="xd"/>
In the illustration the pawn can castle to each of the three marked squares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Normally White moves first and so has a slight advantage.<byte value="xd"/>
<byte value="xd"/>
To make up for it, Black has a special pawn move: a pawn on Black&apos;s back starting row (level 3, row 4) may move straight down one level, to level 2, as the illustration shows.<byte value="xd"/>
<byte value="xd"/>
The move is not allowed while N or more Black pawns stand on levels 1 or 2. You choose N under &apos;Options\ Advanced Options&apos;; with N = 0 Black cannot make the special move at all.<byte value="xd"/>
<byte value="xd"/>
You can also use this limit to give one player a handicap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This game was designed so that the pieces have the same relative strengths as in regular chess.<byte value="xd"/>
<byte value="xd"/>
In regular chess, the rook can move to 14 squares, and in Orbalon the rook can move to 18 squares.<byte value="xd"/>
<byte value="xd"/>
A rook that could move only in straight lines would reach just 9 squares, far too few. One that could move within every plane through its square would reach 36, far too many. So the rook moves within one plane at a time, the one perpendicular to its last straight line move: these are its three modes.<byte value="xd"/>
<byte value="xd"/>
For the same reason the knight may not move up two levels and over one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Playing puzzles is a good way to learn the game.  To start a puzzle, select &apos;Game\ Play a puzzle&apos;, or select &apos;Help\ Puzzles&apos;.  Then select the puzzle you want.<byte value="xd"/>
<byte value="xd"/>
To get a puzzle solution, make the computer do your move by selecting &apos;Move\ Computer Do Move&apos;, or by selecting the toolbar blue C button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <location filename="../app/printpage.cpp" line="+27"/>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to move, move %2 — %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../app/settingsstore.cpp" line="+147"/>
        <source>the play level is a number from 1 to 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the players are one of the four choices of the options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White or Black moves first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the time limit is a whole number of seconds from 0 to 3600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the special pawn movement limit is 0, 1, 2, 3 or 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the initial position is Knights inside or Bishops inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the computer uses one core or all cores</source>
        <translation>der Computer nutzt einen Kern oder alle Kerne</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1; the default options are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1 is not a setting and was ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n lines are not settings and were ignored (the first is line %1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not an option of Trivane and was ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1=%2: %3; %4 is used instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The choice was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trivane could not use everything in %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trivane could not use everything in %1:
%2
The file is replaced when you next choose OK in an options dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The options were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane::CAdvancedOptionsDialog</name>
    <message>
        <location filename="../dialogs/optionsdialogs.cpp" line="+112"/>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Initial positions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Computer uses:</source>
        <translation>Der Computer nutzt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Special Pawn Movement Limit (based upon number of level advanced pawns -- see help):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane::CGameOptionsDialog</name>
    <message>
        <location line="-60"/>
        <source>Set Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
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
    <name>trivane::CHelpWindow</name>
    <message>
        <location filename="../dialogs/helpwindow.cpp" line="+132"/>
        <source>Helpful Information For Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Help topic:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane::CMainFrame</name>
    <message>
        <location filename="../app/mainframe.cpp" line="+134"/>
        <source>Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>&amp;Move List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the list of the game&apos;s moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+221"/>
        <source>Last move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thinking: depth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Trivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retry saves the game again. Quit anyway ends Trivane, and the game is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About Trivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trivane Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane::CMoveListPanel</name>
    <message>
        <location filename="../app/movelist.cpp" line="+27"/>
        <source>Played by the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Promotion to a queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pawn castling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black&apos;s special move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checkmate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Move List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moves of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Take back to here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane::CPuzzlesDialog</name>
    <message>
        <location filename="../app/slotdialogs.cpp" line="+146"/>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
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
    <name>trivane::CRestoreGameDialog</name>
    <message>
        <location line="-55"/>
        <source>Restore Described Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Game to Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>trivane::CSaveGameDialog</name>
    <message>
        <location line="-57"/>
        <source>Save Game and Describe it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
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
    <name>trivane::CTrivaneApp</name>
    <message>
        <location filename="../app/trivaneapp.cpp" line="-38"/>
        <source>The puzzle set was not copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+22"/>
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
    <name>trivane::CTrivaneView</name>
    <message>
        <location filename="../app/trivaneview.cpp" line="+295"/>
        <source>Orbalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+209"/>
        <source>The puzzle could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved game could not be restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-346"/>
        <location line="+426"/>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/viewreview.cpp" line="+74"/>
        <source>Showing the position after %1 — End returns to the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Type a move as its two squares, such as 2b2-2b3 or 2b2 2b3, then press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Move: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Looking for a hint…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Hint: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Trivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discard the game in progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its position or its moves differ from the game last saved. Save… keeps it in a slot first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/viewrecords.cpp" line="+50"/>
        <source>The game record could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+5"/>
        <location line="+11"/>
        <location line="+8"/>
        <source>The game record could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Game Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved the game record in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open Game Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
