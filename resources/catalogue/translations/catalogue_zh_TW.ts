<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>TreeWidget</name>
    <message>
        <source>维修案例</source>
        <translation>維修案例</translation>
    </message>
    <message>
        <source>最近使用文件</source>
        <translation>最近使用檔案</translation>
    </message>
</context>
</TS>
