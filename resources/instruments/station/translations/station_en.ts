<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DevUpgrade</name>
    <message>
        <source>型号：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>串口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>序列号：</source>
        <translation>Serial no.:</translation>
    </message>
    <message>
        <source>屏幕镜像</source>
        <translation>Screen mirror</translation>
    </message>
    <message>
        <source>打开后，设备的屏幕会同步显示在电脑上的窗口中。</source>
        <translation>When on, the screen of the device is shown live in a window on the computer.</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware versions</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>下载固件</source>
        <translation>Download firmware</translation>
    </message>
    <message>
        <source>正在下载升级的固件</source>
        <translation>Downloading the firmware update</translation>
    </message>
    <message>
        <source>已下载</source>
        <translation>Downloaded</translation>
    </message>
</context>
<context>
    <name>Dev_Upgrade</name>
    <message>
        <source>未检测到设备
请用USB数据线将热风台或电源连接到电脑</source>
        <translation>No device found
Connect the hot-air station or supply to the computer with a USB cable</translation>
    </message>
</context>
</TS>
