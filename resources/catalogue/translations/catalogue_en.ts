<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TreeWidget</name>
    <message>
        <source>维修案例</source>
        <translation>Repair cases</translation>
    </message>
    <message>
        <source>最近使用文件</source>
        <translation>Recently used files</translation>
    </message>
</context>
</TS>
