<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ColorLabel</name>
    <message>
        <source>颜色选择</source>
        <translation>Choose colour</translation>
    </message>
</context>
<context>
    <name>FunAreaPage</name>
    <message>
        <source>原理图</source>
        <translation>Sche&#xad;matic</translation>
    </message>
    <message>
        <source>阻值分析</source>
        <translation>Res. analysis</translation>
    </message>
    <message>
        <source>数字检测</source>
        <translation>Digital test</translation>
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
        <translation>Micro&#xad;scope</translation>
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
        <translation>Commu&#xad;nity</translation>
    </message>
    <message>
        <source>AI问答</source>
        <translation>AI Q&amp;A</translation>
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
        <source>自定义</source>
        <translation>Custom&#xad;ize</translation>
    </message>
</context>
<context>
    <name>GeneralProgressDlg</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ImagesPreviewDialog</name>
    <message>
        <source>查看反馈图片</source>
        <translation>Feedback pictures</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>还没有账号？</source>
        <translation>No account?</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>已有账号？</source>
        <translation>Have an account?</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>验证码将发送至:</source>
        <translation>The code will be sent to:</translation>
    </message>
</context>
<context>
    <name>MicroscopySettingDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>设置保存路径</source>
        <translation>Save folder</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose folder</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PasswordLineEdit</name>
    <message>
        <source>大写锁定打开
保持大写锁定可能导致密码输入错误
按 Caps Lock 关闭</source>
        <translation>Caps Lock is on
With Caps Lock on, the password may be typed wrong
Press Caps Lock to turn it off</translation>
    </message>
</context>
<context>
    <name>PushButton</name>
    <message>
        <source>登录账号</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>查看图片</source>
        <translation>View pictures</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>修改用户名</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>防伪查询</source>
        <translation>Authenticity</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>请输入机型或主板码查询</source>
        <translation>Model or board code</translation>
    </message>
</context>
<context>
    <name>ServerSelComboBox</name>
    <message>
        <source>服务器:</source>
        <translation>Server:</translation>
    </message>
</context>
<context>
    <name>SlidingWidget</name>
    <message>
        <source>点击切换到主机投屏界面</source>
        <translation>Click to switch to the host cast view</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>正在启动程序...</source>
        <translation>Starting...</translation>
    </message>
</context>
<context>
    <name>ToolButton</name>
    <message>
        <source>发送一键开机指令</source>
        <translation>Send power-on command</translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation>Stop test</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Start test</translation>
    </message>
</context>
<context>
    <name>WebEngineView</name>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>保存页面</source>
        <translation>Save page</translation>
    </message>
    <message>
        <source>查看源码</source>
        <translation>View source</translation>
    </message>
    <message>
        <source>撤退</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>按样式粘贴</source>
        <translation>Paste and match style</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
</context>
</TS>
