<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FunAreaCDPage</name>
    <message>
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>检测误差%</source>
        <translation>Tol. %</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Wi-Fi设置</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>协议类型：</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>协议握手：</source>
        <translation>Handshake:</translation>
    </message>
    <message>
        <source>电压电流：</source>
        <translation>Voltage/current:</translation>
    </message>
    <message>
        <source>升级完成，正在自动重连FENNIK，请稍后</source>
        <translation>Upgrade done. Reconnecting to FENNIK, please wait</translation>
    </message>
    <message>
        <source>正在自动重连FENNIK，请稍后</source>
        <translation>Reconnecting to FENNIK, please wait</translation>
    </message>
    <message>
        <source>手机未连接</source>
        <translation>Phone not connected</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>暂无标准值</source>
        <translation>No reference</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>充电接口</source>
        <translation>Charge port</translation>
    </message>
    <message>
        <source>引脚定义</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>充电内部线路(充电接口正常需排除以下未知线路)</source>
        <translation>Internal charging lines (with a good port, rule out the unknown lines below)</translation>
    </message>
    <message>
        <source>充电检测</source>
        <translation>Charging test</translation>
    </message>
</context>
<context>
    <name>FunAreaChargeDetectPage</name>
    <message>
        <source>二进制文件(*.bin);;所有文件(*.*)</source>
        <translation>Bin files(*.bin);;All files(*.*)</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>Install driver</translation>
    </message>
    <message>
        <source>iPhone/iPad充电码片读写(SPI协议)</source>
        <translation>iPhone/iPad charger chip read/write (SPI)</translation>
    </message>
    <message>
        <source>读取码片</source>
        <translation>Read chip</translation>
    </message>
    <message>
        <source>写入码片</source>
        <translation>Write chip</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>iPad/MacBook充电码片写入</source>
        <translation>iPad/MacBook charger chip write</translation>
    </message>
    <message>
        <source>写入充电码片</source>
        <translation>Write charger chip</translation>
    </message>
    <message>
        <source>当前数据中没有 3.3V 检测点信息</source>
        <translation>This drawing has no 3.3V test point.</translation>
    </message>
    <message>
        <source>当前数据中没有 CLK 检测点信息</source>
        <translation>This drawing has no CLK test point.</translation>
    </message>
    <message>
        <source>当前数据中没有 CS 检测点信息</source>
        <translation>This drawing has no CS test point.</translation>
    </message>
    <message>
        <source>当前数据中没有 MOSI 检测点信息</source>
        <translation>This drawing has no MOSI test point.</translation>
    </message>
    <message>
        <source>当前数据中没有 MISO 检测点信息</source>
        <translation>This drawing has no MISO test point.</translation>
    </message>
    <message>
        <source>暂无写入的数据</source>
        <translation>No data to write.</translation>
    </message>
    <message>
        <source>请选择写入文件</source>
        <translation>Choose a file to write.</translation>
    </message>
    <message>
        <source>文件下载失败或已取消</source>
        <translation>File download failed or was cancelled.</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Cannot open the file.</translation>
    </message>
    <message>
        <source>文件格式有误或文件为空</source>
        <translation>Wrong file format, or the file is empty.</translation>
    </message>
    <message>
        <source>暂无需要保存的数据</source>
        <translation>No data to save.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文件创建失败</source>
        <translation>Cannot create the file.</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>File saved.</translation>
    </message>
    <message>
        <source>设备异常断开，码片写入失败</source>
        <translation>Device disconnected; chip write failed.</translation>
    </message>
    <message>
        <source>设备异常断开，码片读取失败</source>
        <translation>Device disconnected; chip read failed.</translation>
    </message>
    <message>
        <source>正在进行校验...</source>
        <translation>Verifying...</translation>
    </message>
    <message>
        <source>未检测到充电码片</source>
        <translation>No charger chip found.</translation>
    </message>
    <message>
        <source>读取码片中...</source>
        <translation>Reading chip...</translation>
    </message>
    <message>
        <source>写入码片中...</source>
        <translation>Writing chip...</translation>
    </message>
    <message>
        <source>数据包错误，码片写入失败</source>
        <translation>Packet error; chip write failed.</translation>
    </message>
    <message>
        <source>发生异常，设备返回校验错误！</source>
        <translation>Error: the device reported a checksum error!</translation>
    </message>
    <message>
        <source>码片读取成功，校验通过！</source>
        <translation>Chip read, checksum OK!</translation>
    </message>
    <message>
        <source>码片读取失败：CRC校验不一致，数据可能损坏。</source>
        <translation>Chip read failed: CRC mismatch, the data may be corrupt.</translation>
    </message>
    <message>
        <source>码片写入完成，校验通过！</source>
        <translation>Chip written, checksum OK!</translation>
    </message>
    <message>
        <source>码片写入失败：CRC校验不一致！</source>
        <translation>Chip write failed: CRC mismatch!</translation>
    </message>
    <message>
        <source>设备无应答，码片写入失败</source>
        <translation>Device not answering; chip write failed.</translation>
    </message>
    <message>
        <source>设备无应答，码片读取失败</source>
        <translation>Device not answering; chip read failed.</translation>
    </message>
    <message>
        <source>充电码片</source>
        <translation>Charger chip</translation>
    </message>
</context>
<context>
    <name>FunAreaChipDetectPage</name>
    <message>
        <source>二进制文件(*.bin);;所有文件(*.*)</source>
        <translation>Bin files(*.bin);;All files(*.*)</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>Install driver</translation>
    </message>
    <message>
        <source>读取码片</source>
        <translation>Read EEPROM</translation>
    </message>
    <message>
        <source>写入码片</source>
        <translation>Write EEPROM</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>基带码片</source>
        <translation>Baseband EEPROM</translation>
    </message>
    <message>
        <source>充电码片</source>
        <translation>Charger chip</translation>
    </message>
    <message>
        <source>官方</source>
        <translation>official</translation>
    </message>
    <message>
        <source>请先选择总线</source>
        <translation>Choose a bus first.</translation>
    </message>
    <message>
        <source>你选择的总线数据中没有SDA检测点信息</source>
        <translation>The chosen bus has no SDA test point.</translation>
    </message>
    <message>
        <source>你选择的总线数据中没有SCL检测点信息</source>
        <translation>The chosen bus has no SCL test point.</translation>
    </message>
    <message>
        <source>你选择的总线数据中没有V1.8/3.3检测点信息</source>
        <translation>The chosen bus has no V1.8/3.3 test point.</translation>
    </message>
    <message>
        <source>该机型V1.8/3.3检测点无需飞线</source>
        <translation>This model needs no jumper wire to the V1.8/3.3 point.</translation>
    </message>
    <message>
        <source>暂无写入的数据</source>
        <translation>No data to write.</translation>
    </message>
    <message>
        <source>文件格式有误</source>
        <translation>Wrong file format.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文件创建失败</source>
        <translation>Cannot create the file.</translation>
    </message>
    <message>
        <source>设备异常断开，码片写入失败</source>
        <translation>Device disconnected; EEPROM write failed.</translation>
    </message>
    <message>
        <source>设备异常断开，码片读取失败</source>
        <translation>Device disconnected; EEPROM read failed.</translation>
    </message>
    <message>
        <source>请将设备切换到对应机型的码片读写界面</source>
        <translation>On the device, open the EEPROM read/write screen for this model.</translation>
    </message>
    <message>
        <source>码片写入成功</source>
        <translation>EEPROM written.</translation>
    </message>
    <message>
        <source>码片写入失败</source>
        <translation>EEPROM write failed.</translation>
    </message>
    <message>
        <source>码片读取超时，请重新读取</source>
        <translation>The EEPROM read timed out. Please read again.</translation>
    </message>
    <message>
        <source>读取的数据不是码片的大小，未采用</source>
        <translation>The data read is not the size of the EEPROM and was not used.</translation>
    </message>
    <message>
        <source>设备无应答，码片写入失败</source>
        <translation>Device not answering; chip write failed.</translation>
    </message>
</context>
<context>
    <name>FunAreaElectronMicroscopyPage</name>
    <message>
        <source>检测设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>未搜索到设备</source>
        <translation>No device found.</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>无法启动摄像头，它可能正在被另一个应用程序使用。</source>
        <translation>Cannot start the camera. Another program may be using it.</translation>
    </message>
    <message>
        <source>截图已保存到: %1</source>
        <translation>Screenshot saved to: %1</translation>
    </message>
    <message>
        <source>截图保存失败</source>
        <translation>Could not save the screenshot.</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>开始录制视频</source>
        <translation>Recording started.</translation>
    </message>
    <message>
        <source>视频已保存到: %1</source>
        <translation>Video saved to: %1</translation>
    </message>
    <message>
        <source>目前还没有保存的图片/视频</source>
        <translation>No saved pictures or videos yet.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>PortBox</name>
    <message>
        <source>请先连接设备</source>
        <translation>Connect the device first.</translation>
    </message>
</context>
</TS>
