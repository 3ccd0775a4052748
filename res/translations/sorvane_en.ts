<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Sent %n time</numerusform>
            <numerusform>Sent %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Send run ended: sent %n time.</numerusform>
            <numerusform>Send run ended: sent %n times.</numerusform>
        </translation>
    </message>
</context>
</TS>
