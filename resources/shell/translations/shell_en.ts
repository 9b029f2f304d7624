<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CustomisationBtnGroupDialog</name>
    <message>
        <source>原理图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>崩溃分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬盘查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开机检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码片检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显微镜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全字库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件镜像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>维修社区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义功能</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomisationBtnGroupDlg</name>
    <message>
        <source>原理图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬盘查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全字库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>充电检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件镜像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>维修社区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D线束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义功能</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoveringToolBarNew</name>
    <message>
        <source>向左旋转90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向右旋转90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显隐实物图（快捷键：F1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实物图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点位区最大模式（快捷键：空格）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能区最大模式（快捷键：空格）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI问答</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>主板码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>案例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该账号已在其他电脑上登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定制客户独享图纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板号查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机型查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新
能
源
专
区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>燃
油
车
专
区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>维
修
手
册</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryExplainDialog</name>
    <message>
        <source>板号查询说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机型查询说明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>标准配色1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准配色2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准配色3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义配色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭显卡加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配色设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中框设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主题设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>深色模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浅色模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件高亮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景高亮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框高亮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定浮动按钮位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭信息提示框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不显示过孔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭覆铜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配色方案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双层主板中框分层情况下，有些中框网络实际上没有互通可以通过此设置，使中框网络互通，如果要查看分层情况下实际网络连接情况，请选择中框分层模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中框贴合模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中框分层模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：有些机型主板，已从底层文件实现中框网络互通，无法查看分层情况下的实际网络连接情况</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否立即重启</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopForm</name>
    <message>
        <source>目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>案例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>案列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>投屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全显</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>飞线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GND网络不容许搜索定位</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>程序正在运行，请勿重复打开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
