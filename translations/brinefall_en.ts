<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>the file is cut short: %1 of its %n byte</numerusform>
            <numerusform>the file is cut short: %1 of its %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n pixel</numerusform>
            <numerusform>%1 x %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>%1 x %n pixel free</numerusform>
            <numerusform>%1 x %n pixels free</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>it is larger than %n byte</numerusform>
            <numerusform>it is larger than %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>line %1 is longer than %n byte</numerusform>
            <numerusform>line %1 is longer than %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n slot</numerusform>
            <numerusform>%1, %n slots</numerusform>
        </translation>
    </message>
</context>
</TS>
