<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
