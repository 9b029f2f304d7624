<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>CKolFunction</name>
    <message>
        <source>机型</source>
        <translation>機型</translation>
    </message>
</context>
<context>
    <name>DrawingInfo</name>
    <message>
        <source>个人</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>官方</source>
        <translation>官方</translation>
    </message>
</context>
</TS>
