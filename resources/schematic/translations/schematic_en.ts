<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DocumentPage</name>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共%1页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunArea3DWiringHarness</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayOutView</name>
    <message>
        <source>原理图图中 网络 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原理图图中 器件 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 发起定位</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pcb3D</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfOrImgShowWindow</name>
    <message>
        <source>支持设备:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KLV 稳压电源 P30、KLV 稳压电源 P60、KLV 智能电源 S1、开机线 BT-1、开机线 BT-2、开机线 BT-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    查看设备开机时的实时电流曲线；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    将电流曲线保存到云端，日后对比分析。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、电流分析操作指南：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1.1、选择要检测的机型；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1.2、在“我的数据”中导入官方标准数据；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1.3、给主板上电；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1.4、点击开始，自动检测；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1.5、点击停止，得出判断结果；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1.6、停止后可自由缩放电流曲线查看细节。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    录制从电流跳变时开始，录制时长不少于45秒；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    夹上夹子后的待机电流不得超过10mA，超过时请先排查漏电；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    蓝色曲线为官方标准曲线，红色曲线为您的曲线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、保存个人的云端电流数据：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    2.1、录制一条不少于45秒的电流曲线；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    2.2、点击保存，上传到云端。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号检测使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请将文本拉到最后，可以查看总线录入机型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换功能时请重新点击刷新连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一、设备的连接操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一步：安装驱动程序；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二步：用数据线将 HALBERN 连接到电脑；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三步：点击刷新按钮，选择 HALBERN；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四步：点击连接按钮。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二、设备的测量操作（安卓机型无需连接 1.8/3.3；SDA/SCL 后的数字表示该总线可连接的点数，点击可依次切换各点）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.飞线测量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一步：选择机型的点位图；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二步：选择总线和主板版本；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三步：找到 SDA、SCL 和 1.8/3.3 的测试点；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四步：用飞线将测试点和地线接到 HALBERN 的转接板；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第五步：点击开始检测；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第六步：点击结果中的器件，在点位图中定位。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.表笔测量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四步：接好地线，用表笔分别点触 SDA 和 SCL；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三、添加总线操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.打开机型的点位图；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.填写总线名称；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.选择主板版本；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.在点位图中选取 SDA 点并锁定；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.在点位图中选取 SCL 点并锁定；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.在点位图中选取 1.8/3.3 点并锁定；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.添加总线上的器件，并填写各器件的通道号；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8.点击保存总线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：要删除已保存的总线，请先清空并删除其中已添加的器件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART使用帮助<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、连接uart设备<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、开始检测<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值分析使用帮助<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流分析使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值分析使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用窗口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
