<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>实时电流</source>
        <translation>Live current</translation>
    </message>
    <message>
        <source>实时电压</source>
        <translation>Live voltage</translation>
    </message>
    <message>
        <source>参考电流</source>
        <translation>Ref. current</translation>
    </message>
</context>
<context>
    <name>FunAreaBootUpDetectPage</name>
    <message>
        <source>AI分析结果</source>
        <translation>AI analysis</translation>
    </message>
    <message>
        <source>该机型暂无电流数据</source>
        <translation>No current data for this model yet</translation>
    </message>
    <message>
        <source>保存失败，请重试</source>
        <translation>Save failed. Please try again.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>正在采集数据，不能回放</source>
        <translation>Cannot play back while capturing.</translation>
    </message>
    <message>
        <source>还未采集数据，不能回放</source>
        <translation>Nothing captured yet to play back.</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>Cannot open the serial port: this program already has it open.</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。</source>
        <translation>Cannot open the serial port: it is in use or access is denied. Close any other program using it and try again.</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connect the device first.</translation>
    </message>
    <message>
        <source>AI正在思考中</source>
        <translation>AI is thinking</translation>
    </message>
    <message>
        <source>DC输出</source>
        <translation>DC output</translation>
    </message>
    <message>
        <source>开机线</source>
        <translation>Boot cable</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>电流分析</source>
        <translation>Current analysis</translation>
    </message>
    <message>
        <source>电流分析/安卓UART开机分析</source>
        <translation>Current / Android UART boot</translation>
    </message>
    <message>
        <source>苹果串口开机分析</source>
        <translation>iPhone serial boot log</translation>
    </message>
    <message>
        <source>日志1</source>
        <translation>Log 1</translation>
    </message>
    <message>
        <source>日志2</source>
        <translation>Log 2</translation>
    </message>
    <message>
        <source>日志3</source>
        <translation>Log 3</translation>
    </message>
    <message>
        <source>日志4</source>
        <translation>Log 4</translation>
    </message>
    <message>
        <source>日志5</source>
        <translation>Log 5</translation>
    </message>
    <message>
        <source>电流曲线</source>
        <translation>Current curves</translation>
    </message>
    <message>
        <source>实时数据</source>
        <translation>Live data</translation>
    </message>
    <message>
        <source>UART设备</source>
        <translation>UART device</translation>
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
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>UART点</source>
        <translation>UART point</translation>
    </message>
    <message>
        <source>打开串口</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>日志正文</source>
        <translation>Log text</translation>
    </message>
    <message>
        <source>AI日志分析</source>
        <translation>AI log analysis</translation>
    </message>
    <message>
        <source>实时电压</source>
        <translation>Live voltage</translation>
    </message>
    <message>
        <source>实时电流</source>
        <translation>Live current</translation>
    </message>
    <message>
        <source>平均电压</source>
        <translation>Avg. voltage</translation>
    </message>
    <message>
        <source>平均电流</source>
        <translation>Avg. current</translation>
    </message>
    <message>
        <source>峰值电流</source>
        <translation>Peak current</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>采集频率</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>保存电流</source>
        <translation>Save curve</translation>
    </message>
    <message>
        <source>电流名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>英文名称</source>
        <translation>English name</translation>
    </message>
    <message>
        <source>相关网络</source>
        <translation>Related nets</translation>
    </message>
    <message>
        <source>相关器件</source>
        <translation>Related parts</translation>
    </message>
    <message>
        <source>完整电流</source>
        <translation>Whole curve</translation>
    </message>
    <message>
        <source>选中电流</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Save locally</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>起跳电流值</source>
        <translation>Trigger current</translation>
    </message>
    <message>
        <source>大于起跳值，开始录制</source>
        <translation>Recording starts above this</translation>
    </message>
    <message>
        <source>起跳电流：设备开机瞬间的最小电流值</source>
        <translation>Trigger current: the least current the board draws the moment it powers on</translation>
    </message>
    <message>
        <source>实时电压颜色</source>
        <translation>Live voltage colour</translation>
    </message>
    <message>
        <source>实时电流颜色</source>
        <translation>Live current colour</translation>
    </message>
    <message>
        <source>导入电流颜色</source>
        <translation>Imported curve colour</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>电流设备</source>
        <translation>Current meter</translation>
    </message>
    <message>
        <source>数据来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>复位曲线</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>清除导入曲线</source>
        <translation>Clear imported curves</translation>
    </message>
    <message>
        <source>清空实时曲线</source>
        <translation>Clear live curves</translation>
    </message>
    <message>
        <source>回放</source>
        <translation>Play back</translation>
    </message>
    <message>
        <source>检测起跳电流</source>
        <translation>Wait for trigger current</translation>
    </message>
    <message>
        <source>采集时间：</source>
        <translation>Capture time:</translation>
    </message>
    <message>
        <source>(我的数据)</source>
        <translation>(mine)</translation>
    </message>
    <message>
        <source>保存失败，采集时间低于20秒</source>
        <translation>Save failed: the capture is shorter than 20 seconds.</translation>
    </message>
    <message>
        <source>保存失败：设备采集频率有误，请确认设备固件版本是否升级到最新。</source>
        <translation>Save failed: the device sent a wrong sample rate. Make sure its firmware is up to date.</translation>
    </message>
    <message>
        <source>未找到WiFi设备%1，请确认设备已开机并与电脑在同一网络后刷新</source>
        <translation>Wi-Fi device %1 not found. Make sure it is on and on the same network as this computer, then refresh.</translation>
    </message>
</context>
<context>
    <name>FunAreaIphoneBootUp</name>
    <message>
        <source><byte value="xd"/>
支持设备: KLVKILVEN/ZANDOR、KLVYELLIK、KLVXeraph、KLVTALVIRO。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Supported devices: KLVKILVEN/ZANDOR, KLVYELLIK, KLVXeraph, KLVTALVIRO.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
适用机型 : 仅支持允许读取开机日志的苹果机型。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Models: Apple models whose boot log can be read.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
工作原理 : 本功能可以读取果手机开机日志，帮助用户判断一些开机故障，此开机日志是iBoot的运行过程，不包含IOS系统的运行过程。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
How it works: reads the iPhone boot log to help find boot faults. The log covers iBoot only, not iOS.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
使用方法 : 参考使用帮助。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
How to use: see Help.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
使用技巧：如果软件不能自动读取到错误码，可尝试3-5秒点击一次连接、停止按钮，如果有错误码，一般在2分钟内可读到。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Tip: if no error code is read, click Connect and Disconnect once every 3-5 seconds. An error code usually shows within 2 minutes.<byte value="xd"/>
</translation>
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
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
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
        <source>分析结果</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>开机日志</source>
        <translation>Boot log</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>Cannot open the serial port: this program already has it open.</translation>
    </message>
    <message>
        <source>串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。</source>
        <translation>Cannot open the serial port: it is in use or access is denied. Close any other program using it and try again.</translation>
    </message>
    <message>
        <source>未读取到开机日志，请检查设备连接是否正常</source>
        <translation>No boot log read. Check the device connection.</translation>
    </message>
    <message>
        <source>iBoot未报错，如果手机不开机，可尝试3-5秒点击一次连接、停止按钮，如果iBoot有报错信息，一般在2分钟内可读到错误码。</source>
        <translation>iBoot reported no error. If the phone does not boot, click Connect and Disconnect once every 3-5 seconds; an iBoot error code usually shows within 2 minutes.</translation>
    </message>
    <message>
        <source>分析失败，该类型错误可能未收录。</source>
        <translation>Analysis failed: this error may not be listed yet.</translation>
    </message>
    <message>
        <source>分析失败：登陆图纸平台后重试。</source>
        <translation>Analysis failed: log in and try again.</translation>
    </message>
    <message>
        <source>维修描述：</source>
        <translation>Fault: </translation>
    </message>
    <message>
        <source>维修经验：</source>
        <translation>Repair tips: </translation>
    </message>
    <message>
        <source>相关器件:</source>
        <translation>Related parts:</translation>
    </message>
    <message>
        <source>相关网络:</source>
        <translation>Related nets:</translation>
    </message>
</context>
</TS>
