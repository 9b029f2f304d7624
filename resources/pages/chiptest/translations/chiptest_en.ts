<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FunAreaCDPage</name>
    <message>
        <source>固件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测误差%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>协议类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>协议握手：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压电流：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级完成，正在自动重连FENNIK，请稍后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在自动重连FENNIK，请稍后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂无标准值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电接口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引脚定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电内部线路(充电接口正常需排除以下未知线路)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaChargeDetectPage</name>
    <message>
        <source>固件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone/iPad充电码片读写(SPI协议)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad/MacBook充电码片写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入充电码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前数据中没有 3.3V 检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前数据中没有 CLK 检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前数据中没有 CS 检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前数据中没有 MOSI 检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前数据中没有 MISO 检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂无写入的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择写入文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件下载失败或已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件格式有误或文件为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂无需要保存的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件创建失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备异常断开，码片写入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备异常断开，码片读取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在进行校验...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到充电码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取码片中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入码片中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据包错误，码片写入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生异常，设备返回校验错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片读取成功，校验通过！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片读取失败：CRC校验不一致，数据可能损坏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片写入完成，校验通过！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片写入失败：CRC校验不一致！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaChipDetectPage</name>
    <message>
        <source>固件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基带码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电码片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择总线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你选择的总线数据中没有SDA检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你选择的总线数据中没有SCL检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你选择的总线数据中没有V1.8/3.3检测点信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该机型V1.8/3.3检测点无需飞线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂无写入的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件格式有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件创建失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备异常断开，码片写入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备异常断开，码片读取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请将设备切换到对应机型的码片读写界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片写入成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片写入失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaElectronMicroscopyPage</name>
    <message>
        <source>检测设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未搜索到设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法启动摄像头，它可能正在被另一个应用程序使用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图已保存到: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始录制视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频已保存到: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目前还没有保存的图片/视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortBox</name>
    <message>
        <source>请先连接设备</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
