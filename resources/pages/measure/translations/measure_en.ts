<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FunAreaResisPreviewPage</name>
    <message>
        <source>检测设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>阻值测量</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>电压测量</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>横向测量</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>纵向测量</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>顺序测量</source>
        <translation>Sequential</translation>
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
        <source>WIFI设置</source>
        <translation>Wi-Fi setup</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>Install driver</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>确定要关闭当前页面吗？</source>
        <translation>Close this page?</translation>
    </message>
    <message>
        <source>确定要全部关闭吗？</source>
        <translation>Close all pages?</translation>
    </message>
    <message>
        <source>设备上请切换阻值测量</source>
        <translation>Switch the device to resistance mode.</translation>
    </message>
    <message>
        <source>设备上请切换电压测量</source>
        <translation>Switch the device to voltage mode.</translation>
    </message>
    <message>
        <source>保存失败，请重试</source>
        <translation>Save failed. Please try again.</translation>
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
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>Cannot open the serial port: this program already has it open.</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。</source>
        <translation>Cannot open the serial port: it is in use or access is denied. Close any other program using it and try again.</translation>
    </message>
    <message>
        <source>请连接PELLAN设备</source>
        <translation>Connect a PELLAN device.</translation>
    </message>
    <message>
        <source>请连接NUVELL设备</source>
        <translation>Connect a NUVELL device.</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connected.</translation>
    </message>
</context>
<context>
    <name>FunAreaSignalDetectPage</name>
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
        <source>WiFi设置</source>
        <translation>Wi-Fi setup</translation>
    </message>
    <message>
        <source>YORVENT数据强制更新</source>
        <translation>Force YORVENT data update</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>Install driver</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>器件名称</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>总线备注</source>
        <translation>Bus notes</translation>
    </message>
    <message>
        <source>原始数据</source>
        <translation>Raw data</translation>
    </message>
    <message>
        <source>地址列表</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>芯片型号码</source>
        <translation>Model code</translation>
    </message>
    <message>
        <source>芯片厂商码</source>
        <translation>Vendor code</translation>
    </message>
    <message>
        <source>唯一识别码</source>
        <translation>Unique ID</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>该图纸暂无总线数据，您可添加总线，或等待官方更新数据。</source>
        <translation>This drawing has no bus data yet. Add a bus, or wait for an official update.</translation>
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
        <source>总线设备未连接</source>
        <translation>Bus tester not connected.</translation>
    </message>
    <message>
        <source>总线数据有误，器件数量范围为1-16</source>
        <translation>Bad bus data: the part count must be 1-16.</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>No data</translation>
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
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>Cannot open the serial port: this program already has it open.</translation>
    </message>
    <message>
        <source>设备异常断开，升级失败</source>
        <translation>Device disconnected; upgrade failed.</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。</source>
        <translation>Cannot open the serial port: it is in use or access is denied. Close any other program using it and try again.</translation>
    </message>
</context>
<context>
    <name>MultimeterScreen</name>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>Cannot open the serial port: this program already has it open.</translation>
    </message>
    <message>
        <source>请连接PELLAN设备</source>
        <translation>Connect a PELLAN device.</translation>
    </message>
    <message>
        <source>请连接NUVELL设备</source>
        <translation>Connect a NUVELL device.</translation>
    </message>
</context>
<context>
    <name>PinTable</name>
    <message>
        <source>位号</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>参考值</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Net</translation>
    </message>
</context>
<context>
    <name>ProjectionScreen</name>
    <message>
        <source>窗口置顶</source>
        <translation>Keep on top</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>阻值/电压切换</source>
        <translation>Resistance/voltage</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>自定义标题</source>
        <translation>Custom title</translation>
    </message>
</context>
<context>
    <name>ResistanceSettingDialog</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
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
        <source>同网络自动填充</source>
        <translation>Fill same net</translation>
    </message>
    <message>
        <source>跳过空焊盘</source>
        <translation>Skip NC</translation>
    </message>
    <message>
        <source>跳过接地焊盘</source>
        <translation>Skip GND</translation>
    </message>
    <message>
        <source>误差范围：</source>
        <translation>Tolerance:</translation>
    </message>
</context>
<context>
    <name>ScreenSetDlg</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>修改名称</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>窗口置顶</source>
        <translation>Keep on top</translation>
    </message>
</context>
</TS>
