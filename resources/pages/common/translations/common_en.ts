<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DeviceChoice</name>
    <message>
        <source>该设备已在“%1”连接，请先在那里断开</source>
        <translation>This device is connected on the “%1” page. Disconnect it there first.</translation>
    </message>
</context>
<context>
    <name>FirmwareExchange</name>
    <message>
        <source>有新版本可升级：</source>
        <translation> firmware update available: </translation>
    </message>
    <message>
        <source>设备异常断开，升级失败</source>
        <translation>Device disconnected; upgrade failed.</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>升级包读取失败，无法升级</source>
        <translation>Cannot read the upgrade file; upgrade stopped.</translation>
    </message>
</context>
<context>
    <name>TextDataTransfer</name>
    <message>
        <source>RFFE文本数据需要更新，是否更新（注意：在更新过程中不能手动断开连接！）</source>
        <translation>The RFFE text data needs an update. Update now? (Do not disconnect during the update!)</translation>
    </message>
    <message>
        <source>设备异常断开，升级失败</source>
        <translation>Device disconnected; upgrade failed.</translation>
    </message>
    <message>
        <source>数据更新</source>
        <translation>Data update</translation>
    </message>
</context>
<context>
    <name>WIFIConnectDialog</name>
    <message>
        <source>WIFI连接</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>可用WIFI</source>
        <translation>Available Wi-Fi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>加入网络</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>WiFi名称和密码过长，设备无法保存</source>
        <translation>The Wi-Fi name and password are too long for the device to store.</translation>
    </message>
</context>
<context>
    <name>WIFIPasswordDialog</name>
    <message>
        <source>请输入WiFi密码</source>
        <translation>Enter the Wi-Fi password</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入%1的密码</source>
        <translation>Enter the password for %1</translation>
    </message>
</context>
<context>
    <name>WiFiSetWork</name>
    <message>
        <source>操作已取消</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>WiFi连接成功</source>
        <translation>Wi-Fi connected.</translation>
    </message>
    <message>
        <source>WiFi连接失败：超时</source>
        <translation>Wi-Fi connection failed: timed out.</translation>
    </message>
    <message>
        <source>WiFi连接失败：设备未能加入该网络，请检查WiFi密码</source>
        <translation>Wi-Fi connection failed: the device could not join the network. Check the Wi-Fi password.</translation>
    </message>
</context>
<context>
    <name>WiFiWaitDialog</name>
    <message>
        <source>设备WiFi连接中</source>
        <translation>Device joining Wi-Fi</translation>
    </message>
</context>
<context>
    <name>WifiConnectAttempt</name>
    <message>
        <source>与WiFi设备%1的连接失败</source>
        <translation>Could not connect to the Wi-Fi device %1.</translation>
    </message>
</context>
<context>
    <name>WifiSetup</name>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>设备正在连接到 %1...</source>
        <translation>Device joining %1...</translation>
    </message>
    <message>
        <source>WiFi连接失败：设备已断开</source>
        <translation>Wi-Fi connection failed: the device was disconnected.</translation>
    </message>
</context>
</TS>
