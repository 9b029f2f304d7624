<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>CKolUsb</name>
    <message>
        <source>连接成功</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>连接关闭</source>
        <translation>連線關閉</translation>
    </message>
</context>
</TS>
