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
    <name>CPuzzlesDialog</name>
    <message>
        <location filename="../app/slotdialogs.cpp" line="+101"/>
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
    <name>DataDirectoryLock</name>
    <message>
        <location filename="../app/datafiles.cpp" line="+115"/>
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
