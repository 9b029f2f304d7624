<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CKolFunction</name>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>DrawingInfo</name>
    <message>
        <source>个人</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>官方</source>
        <translation>Official</translation>
    </message>
</context>
</TS>
