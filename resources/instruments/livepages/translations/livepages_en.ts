<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BRISKELSpecHeatingPage1</name>
    <message>
        <source>设定温度：</source>
        <translation>Set temp: </translation>
    </message>
    <message>
        <source>设定风速：</source>
        <translation>Set air: </translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>常规拆焊系统:极速模式(芯片快速拆焊)</source>
        <translation>Desoldering: fast (chips)</translation>
    </message>
    <message>
        <source>常规拆焊系统:标准模式</source>
        <translation>Desoldering: standard</translation>
    </message>
    <message>
        <source>常规拆焊系统:柔和模式(连接器拆焊)</source>
        <translation>Desoldering: gentle (connectors)</translation>
    </message>
    <message>
        <source>强制工作模式,取消休眠</source>
        <translation>Forced on, no sleep</translation>
    </message>
    <message>
        <source>强制连续工作模式,取消休眠</source>
        <translation>Forced continuous, no sleep</translation>
    </message>
    <message>
        <source>冷风模式开启,停止加热</source>
        <translation>Cool air on, heating off</translation>
    </message>
    <message>
        <source>强制连续冷风模式</source>
        <translation>Forced continuous cool air</translation>
    </message>
    <message>
        <source>休眠中</source>
        <translation>Sleeping</translation>
    </message>
    <message>
        <source>工作中</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>TARVOSKSpecPages</name>
    <message>
        <source>DC输出</source>
        <translation>DC output</translation>
    </message>
    <message>
        <source>开机线</source>
        <translation>Boot cable</translation>
    </message>
    <message>
        <source>快充监测</source>
        <translation>Fast charge monitor</translation>
    </message>
    <message>
        <source>量程设置</source>
        <translation>Range setting</translation>
    </message>
    <message>
        <source>电压设置</source>
        <translation>Voltage setting</translation>
    </message>
    <message>
        <source>短按旋钮切换指针/数显/曲线</source>
        <translation>Press the knob: dial/digits/curve</translation>
    </message>
    <message>
        <source>短按旋钮切换数显/曲线</source>
        <translation>Press the knob: digits/curve</translation>
    </message>
    <message>
        <source>指针</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>数显</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>量程</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>常规电压设定是根据用户维修类型及使用场景设定一
个电压上限值，当DC端需要调整到超过常规电压值时
会有弹窗提示</source>
        <translation>The usual voltage is a limit set for your
kind of repair. Setting the DC output above
it asks you to confirm first.</translation>
    </message>
    <message>
        <source>当前电压超过常规电压
设置，是否继续?</source>
        <translation>The voltage is above the
usual voltage. Continue?</translation>
    </message>
    <message>
        <source>当前设置电压:</source>
        <translation>Set voltage:</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>正在申请连接</source>
        <translation>Connection requested</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>恒流模式</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>恒压模式</source>
        <translation>CV</translation>
    </message>
</context>
</TS>
