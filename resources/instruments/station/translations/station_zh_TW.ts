<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>DevUpgrade</name>
    <message>
        <source>型号：</source>
        <translation>型號：</translation>
    </message>
    <message>
        <source>串口：</source>
        <translation>串列埠：</translation>
    </message>
    <message>
        <source>序列号：</source>
        <translation>序列號：</translation>
    </message>
    <message>
        <source>屏幕镜像</source>
        <translation>螢幕鏡像</translation>
    </message>
    <message>
        <source>打开后，设备的屏幕会同步显示在电脑上的窗口中。</source>
        <translation>開啟後，裝置的螢幕會同步顯示在電腦上的視窗中。</translation>
    </message>
</context>
<context>
    <name>Dev_Upgrade</name>
    <message>
        <source>未检测到设备
请用USB数据线将热风台或电源连接到电脑</source>
        <translation>未檢測到裝置
請用USB傳輸線將熱風臺或電源連線到電腦</translation>
    </message>
</context>
</TS>
