<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DocumentPage</name>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>共%1页</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>FunArea3DWiringHarness</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FunAreaSchematicPage</name>
    <message>
        <source>原理图文件已损坏或无法读取。</source>
        <translation>The schematic file is damaged or cannot be read.</translation>
    </message>
</context>
<context>
    <name>LayOutView</name>
    <message>
        <source>原理图图中 网络 %1</source>
        <translation>Schematic net %1</translation>
    </message>
    <message>
        <source>原理图图中 器件 %1</source>
        <translation>Schematic part %1</translation>
    </message>
    <message>
        <source> 发起定位</source>
        <translation> (locating)</translation>
    </message>
</context>
<context>
    <name>LayoutPage</name>
    <message>
        <source>文档文件已损坏或无法读取。</source>
        <translation>The document file is damaged or cannot be read.</translation>
    </message>
    <message>
        <source>手册“%1”无法打开：文件无法解密，可能已损坏或没有下载完整。
已将它移到一旁，请重新打开以再次下载。</source>
        <translation>The manual “%1” cannot be opened: the file does not decipher; it may be damaged or incompletely downloaded.
It has been set aside; open the manual again to download it again.</translation>
    </message>
    <message>
        <source>手册“%1”无法打开：文件不存在或无法读取。请重新打开以再次下载。</source>
        <translation>The manual “%1” cannot be opened: the file is missing or cannot be read. Open the manual again to download it again.</translation>
    </message>
</context>
<context>
    <name>Pcb3D</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PdfOrImgShowWindow</name>
    <message>
        <source>支持设备:</source>
        <translation>Supported devices:</translation>
    </message>
    <message>
        <source>KLV 稳压电源 P30、KLV 稳压电源 P60、KLV 智能电源 S1、开机线 BT-1、开机线 BT-2、开机线 BT-3</source>
        <translation>KLV regulated supply P30, KLV regulated supply P60, KLV smart supply S1, boot cable BT-1, boot cable BT-2, boot cable BT-3</translation>
    </message>
    <message>
        <source>功能 :</source>
        <translation>Functions:</translation>
    </message>
    <message>
        <source>    查看设备开机时的实时电流曲线；</source>
        <translation>    watch the live current curve while the device boots;</translation>
    </message>
    <message>
        <source>    将电流曲线保存到云端，日后对比分析。</source>
        <translation>    save current curves to the cloud to compare them later.</translation>
    </message>
    <message>
        <source>1、电流分析操作指南：</source>
        <translation>1. Current analysis step by step:</translation>
    </message>
    <message>
        <source>    1.1、选择要检测的机型；</source>
        <translation>    1.1 choose the model to test;</translation>
    </message>
    <message>
        <source>    1.2、在“我的数据”中导入官方标准数据；</source>
        <translation>    1.2 import the official reference data under “My data”;</translation>
    </message>
    <message>
        <source>    1.3、给主板上电；</source>
        <translation>    1.3 power up the board;</translation>
    </message>
    <message>
        <source>    1.4、点击开始，自动检测；</source>
        <translation>    1.4 click Start; the test runs by itself;</translation>
    </message>
    <message>
        <source>    1.5、点击停止，得出判断结果；</source>
        <translation>    1.5 click Stop to get the verdict;</translation>
    </message>
    <message>
        <source>    1.6、停止后可自由缩放电流曲线查看细节。</source>
        <translation>    1.6 once stopped, zoom the current curve freely to see details.</translation>
    </message>
    <message>
        <source>注意：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>    录制从电流跳变时开始，录制时长不少于45秒；</source>
        <translation>    recording starts when the current jumps and must last at least 45 seconds;</translation>
    </message>
    <message>
        <source>    夹上夹子后的待机电流不得超过10mA，超过时请先排查漏电；</source>
        <translation>    with the clips on, the standby current must not exceed 10 mA; if it does, find the leak first;</translation>
    </message>
    <message>
        <source>    蓝色曲线为官方标准曲线，红色曲线为您的曲线。</source>
        <translation>    the blue curve is the official reference, the red curve is yours.</translation>
    </message>
    <message>
        <source>2、保存个人的云端电流数据：</source>
        <translation>2. Saving your own current data to the cloud:</translation>
    </message>
    <message>
        <source>    2.1、录制一条不少于45秒的电流曲线；</source>
        <translation>    2.1 record a current curve of at least 45 seconds;</translation>
    </message>
    <message>
        <source>    2.2、点击保存，上传到云端。</source>
        <translation>    2.2 click Save to upload it to the cloud.</translation>
    </message>
    <message>
        <source>信号检测使用帮助</source>
        <translation>Signal test help</translation>
    </message>
    <message>
        <source>请将文本拉到最后，可以查看总线录入机型</source>
        <translation>Scroll to the end to see the models whose buses are entered</translation>
    </message>
    <message>
        <source>切换功能时请重新点击刷新连接</source>
        <translation>After switching functions, click Refresh to connect again</translation>
    </message>
    <message>
        <source>一、设备的连接操作</source>
        <translation>A. Connecting the device</translation>
    </message>
    <message>
        <source>第一步：安装驱动程序；</source>
        <translation>Step 1: install the driver;</translation>
    </message>
    <message>
        <source>第二步：用数据线将 HALBERN 连接到电脑；</source>
        <translation>Step 2: connect the HALBERN to the computer with a USB cable;</translation>
    </message>
    <message>
        <source>第三步：点击刷新按钮，选择 HALBERN；</source>
        <translation>Step 3: click Refresh and choose the HALBERN;</translation>
    </message>
    <message>
        <source>第四步：点击连接按钮。</source>
        <translation>Step 4: click Connect.</translation>
    </message>
    <message>
        <source>二、设备的测量操作（安卓机型无需连接 1.8/3.3；SDA/SCL 后的数字表示该总线可连接的点数，点击可依次切换各点）</source>
        <translation>B. Measuring (Android models need no 1.8/3.3 connection; the number after SDA/SCL is how many points the bus can be reached at; click to step through them)</translation>
    </message>
    <message>
        <source>1.飞线测量</source>
        <translation>1. Measuring with jumper wires</translation>
    </message>
    <message>
        <source>第一步：选择机型的点位图；</source>
        <translation>Step 1: choose the board view of the model;</translation>
    </message>
    <message>
        <source>第二步：选择总线和主板版本；</source>
        <translation>Step 2: choose the bus and the board version;</translation>
    </message>
    <message>
        <source>第三步：找到 SDA、SCL 和 1.8/3.3 的测试点；</source>
        <translation>Step 3: find the SDA, SCL and 1.8/3.3 test points;</translation>
    </message>
    <message>
        <source>第四步：用飞线将测试点和地线接到 HALBERN 的转接板；</source>
        <translation>Step 4: wire the test points and ground to the HALBERN adapter board;</translation>
    </message>
    <message>
        <source>第五步：点击开始检测；</source>
        <translation>Step 5: click Start;</translation>
    </message>
    <message>
        <source>第六步：点击结果中的器件，在点位图中定位。</source>
        <translation>Step 6: click a part in the results to find it in the board view.</translation>
    </message>
    <message>
        <source>2.表笔测量</source>
        <translation>2. Measuring with probes</translation>
    </message>
    <message>
        <source>第四步：接好地线，用表笔分别点触 SDA 和 SCL；</source>
        <translation>Step 4: connect ground, then touch SDA and SCL with the probe in turn;</translation>
    </message>
    <message>
        <source>三、添加总线操作</source>
        <translation>C. Adding a bus</translation>
    </message>
    <message>
        <source>1.打开机型的点位图；</source>
        <translation>1. Open the board view of the model;</translation>
    </message>
    <message>
        <source>2.填写总线名称；</source>
        <translation>2. Enter the bus name;</translation>
    </message>
    <message>
        <source>3.选择主板版本；</source>
        <translation>3. Choose the board version;</translation>
    </message>
    <message>
        <source>4.在点位图中选取 SDA 点并锁定；</source>
        <translation>4. Pick the SDA point in the board view and lock it;</translation>
    </message>
    <message>
        <source>5.在点位图中选取 SCL 点并锁定；</source>
        <translation>5. Pick the SCL point in the board view and lock it;</translation>
    </message>
    <message>
        <source>6.在点位图中选取 1.8/3.3 点并锁定；</source>
        <translation>6. Pick the 1.8/3.3 point in the board view and lock it;</translation>
    </message>
    <message>
        <source>7.添加总线上的器件，并填写各器件的通道号；</source>
        <translation>7. Add the parts on the bus and enter the channel number of each;</translation>
    </message>
    <message>
        <source>8.点击保存总线。</source>
        <translation>8. Click Save bus.</translation>
    </message>
    <message>
        <source>注意：要删除已保存的总线，请先清空并删除其中已添加的器件。</source>
        <translation>Note: to delete a saved bus, first clear and delete the parts added to it.</translation>
    </message>
    <message>
        <source>UART使用帮助<byte value="xd"/>
</source>
        <translation>UART help<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>1、连接uart设备<byte value="xd"/>
</source>
        <translation>1. Connect the UART device<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>2、开始检测<byte value="xd"/>
</source>
        <translation>2. Start the test<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>阻值分析使用帮助<byte value="xd"/>
</source>
        <translation>Resistance analysis help<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>UART使用帮助</source>
        <translation>UART help</translation>
    </message>
    <message>
        <source>UART日志</source>
        <translation>UART log</translation>
    </message>
    <message>
        <source>电流分析使用帮助</source>
        <translation>Current analysis help</translation>
    </message>
    <message>
        <source>阻值分析使用帮助</source>
        <translation>Resistance analysis help</translation>
    </message>
    <message>
        <source>通用窗口</source>
        <translation>General</translation>
    </message>
</context>
</TS>
