<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CustomisationBtnGroupDialog</name>
    <message>
        <source>原理图</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>阻值分析</source>
        <translation>Resistance analysis</translation>
    </message>
    <message>
        <source>崩溃分析</source>
        <translation>Crash analysis</translation>
    </message>
    <message>
        <source>故障定位</source>
        <translation>Fault finder</translation>
    </message>
    <message>
        <source>器件查询</source>
        <translation>Part search</translation>
    </message>
    <message>
        <source>硬盘查询</source>
        <translation>Storage lookup</translation>
    </message>
    <message>
        <source>开机检测</source>
        <translation>Boot test</translation>
    </message>
    <message>
        <source>信号检测</source>
        <translation>Signal test</translation>
    </message>
    <message>
        <source>码片检测</source>
        <translation>Chip test</translation>
    </message>
    <message>
        <source>显微镜</source>
        <translation>Microscope</translation>
    </message>
    <message>
        <source>全字库</source>
        <translation>Flash data</translation>
    </message>
    <message>
        <source>充电检测</source>
        <translation>Charging test</translation>
    </message>
    <message>
        <source>器件镜像</source>
        <translation>Part mirror</translation>
    </message>
    <message>
        <source>维修社区</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>功能注释</source>
        <translation>Function notes</translation>
    </message>
    <message>
        <source>自定义功能</source>
        <translation>Customize functions</translation>
    </message>
</context>
<context>
    <name>CustomisationBtnGroupDlg</name>
    <message>
        <source>原理图</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>阻值分析</source>
        <translation>Resistance analysis</translation>
    </message>
    <message>
        <source>故障定位</source>
        <translation>Fault finder</translation>
    </message>
    <message>
        <source>器件查询</source>
        <translation>Part search</translation>
    </message>
    <message>
        <source>硬盘查询</source>
        <translation>Storage lookup</translation>
    </message>
    <message>
        <source>全字库</source>
        <translation>Flash data</translation>
    </message>
    <message>
        <source>充电检测</source>
        <translation>Charging test</translation>
    </message>
    <message>
        <source>器件镜像</source>
        <translation>Part mirror</translation>
    </message>
    <message>
        <source>维修社区</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>功能注释</source>
        <translation>Function notes</translation>
    </message>
    <message>
        <source>3D线束</source>
        <translation>3D wiring</translation>
    </message>
    <message>
        <source>电流分析</source>
        <translation>Current analysis</translation>
    </message>
    <message>
        <source>自定义功能</source>
        <translation>Customize functions</translation>
    </message>
</context>
<context>
    <name>HoveringToolBarNew</name>
    <message>
        <source>向左旋转90°</source>
        <translation>Rotate left 90°</translation>
    </message>
    <message>
        <source>向右旋转90°</source>
        <translation>Rotate right 90°</translation>
    </message>
    <message>
        <source>显隐实物图（快捷键：F1）</source>
        <translation>Show/hide board photo (F1)</translation>
    </message>
    <message>
        <source>实物图</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>点位区最大模式（快捷键：空格）</source>
        <translation>Enlarge board view (Space)</translation>
    </message>
    <message>
        <source>功能区最大模式（快捷键：空格）</source>
        <translation>Enlarge function area (Space)</translation>
    </message>
    <message>
        <source>AI问答</source>
        <translation>AI Q&amp;A</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>图纸目录缺失或已损坏，登录后将重新下载，下次启动时显示。</source>
        <translation>The drawing catalogue is missing or damaged. It is downloaded again after you log in and shows at the next start.</translation>
    </message>
    <message>
        <source>主板码</source>
        <translation>Board codes</translation>
    </message>
    <message>
        <source>主板</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>案例</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Please log in first.</translation>
    </message>
    <message>
        <source>该账号已在其他电脑上登录</source>
        <translation>This account is logged in on another computer.</translation>
    </message>
    <message>
        <source>定制客户独享图纸</source>
        <translation>This drawing is for contract customers only.</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>My account</translation>
    </message>
    <message>
        <source>板号查询</source>
        <translation>Find board</translation>
    </message>
    <message>
        <source>复位目录</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>机型查询</source>
        <translation>Find model</translation>
    </message>
    <message>
        <source>新
能
源
专
区</source>
        <translation>EV zone</translation>
    </message>
    <message>
        <source>燃
油
车
专
区</source>
        <translation>Fuel cars</translation>
    </message>
    <message>
        <source>维
修
手
册</source>
        <translation>Manuals</translation>
    </message>
</context>
<context>
    <name>QueryExplainDialog</name>
    <message>
        <source>板号查询说明</source>
        <translation>About board no. search</translation>
    </message>
    <message>
        <source>机型查询说明</source>
        <translation>About model search</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>标准配色1</source>
        <translation>Standard colours 1</translation>
    </message>
    <message>
        <source>标准配色2</source>
        <translation>Standard colours 2</translation>
    </message>
    <message>
        <source>标准配色3</source>
        <translation>Standard colours 3</translation>
    </message>
    <message>
        <source>自定义配色</source>
        <translation>Custom colours</translation>
    </message>
    <message>
        <source>关闭显卡加速</source>
        <translation>Turn off GPU acceleration</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>配色设置</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>中框设置</source>
        <translation>Interposer</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>主题设置</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>深色模式</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>浅色模式</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>器件高亮</source>
        <translation>Part highlight</translation>
    </message>
    <message>
        <source>背景高亮</source>
        <translation>Highlight fill</translation>
    </message>
    <message>
        <source>边框高亮</source>
        <translation>Highlight outline</translation>
    </message>
    <message>
        <source>固定浮动按钮位置</source>
        <translation>Pin the floating buttons</translation>
    </message>
    <message>
        <source>关闭信息提示框</source>
        <translation>Turn off info tips</translation>
    </message>
    <message>
        <source>不显示过孔</source>
        <translation>Hide vias</translation>
    </message>
    <message>
        <source>关闭覆铜</source>
        <translation>Hide copper pour</translation>
    </message>
    <message>
        <source>配色方案</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>双层主板中框分层情况下，有些中框网络实际上没有互通可以通过此设置，使中框网络互通，如果要查看分层情况下实际网络连接情况，请选择中框分层模式</source>
        <translation>On a stacked board shown as two layers, some interposer nets do not connect across. This setting joins them. To see the real connections between the layers, choose Split interposer.</translation>
    </message>
    <message>
        <source>中框贴合模式</source>
        <translation>Joined interposer</translation>
    </message>
    <message>
        <source>中框分层模式</source>
        <translation>Split interposer</translation>
    </message>
    <message>
        <source>注意：有些机型主板，已从底层文件实现中框网络互通，无法查看分层情况下的实际网络连接情况</source>
        <translation>Note: on some boards the data already joins the interposer nets, so the real connections between the layers cannot be shown.</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>是否立即重启</source>
        <translation>Restart now?</translation>
    </message>
</context>
<context>
    <name>TopForm</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>案例</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>案列</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>阻值</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>全显</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>飞线</source>
        <translation>Fly lines</translation>
    </message>
    <message>
        <source>双屏</source>
        <translation>Dual view</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Nets</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>GND网络不容许搜索定位</source>
        <translation>GND nets cannot be searched.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>程序正在运行，请勿重复打开</source>
        <translation>The program is already running.</translation>
    </message>
    <message>
        <source>升级失败，已打开原来的版本：%1</source>
        <translation>The upgrade failed; the previous version was opened: %1</translation>
    </message>
</context>
</TS>
