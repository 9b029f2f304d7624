<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ColorLabel</name>
    <message>
        <source>颜色选择</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaPage</name>
    <message>
        <source>原理图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字检测</source>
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
        <source>AI问答</source>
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
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralProgressDlg</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagesPreviewDialog</name>
    <message>
        <source>查看反馈图片</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>还没有账号？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有账号？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码将发送至:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicroscopySettingDialog</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置保存路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>询问</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordLineEdit</name>
    <message>
        <source>大写锁定打开
保持大写锁定可能导致密码输入错误
按 Caps Lock 关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushButton</name>
    <message>
        <source>登录账号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防伪查询</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>请输入机型或主板码查询</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSelComboBox</name>
    <message>
        <source>服务器:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlidingWidget</name>
    <message>
        <source>点击切换到主机投屏界面</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>正在启动程序...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolButton</name>
    <message>
        <source>发送一键开机指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebEngineView</name>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看源码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按样式粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
