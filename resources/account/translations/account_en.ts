<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AccountDialog</name>
    <message>
        <source>服务器没有接受这个请求，请稍后再试。</source>
        <translation>The server did not accept the request. Please try again later.</translation>
    </message>
</context>
<context>
    <name>AntiCounterQueryDlg</name>
    <message>
        <source>防伪查询</source>
        <translation>Authenticity check</translation>
    </message>
    <message>
        <source>欢迎使用KLV图纸防伪码查询系统</source>
        <translation>KLV Drawing authenticity check</translation>
    </message>
    <message>
        <source>每枚防伪码，仅第一次查询可以判断是否为正品，请留意首次查询结果。请刮开涂层，输入18位防伪码，不含空格：</source>
        <translation>Only the first check of a code shows whether the product is genuine, so note the first result. Scratch off the coating and enter the 18-digit code without spaces:</translation>
    </message>
    <message>
        <source>请输入防伪码</source>
        <translation>Enter the code</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>请输入18位防伪码</source>
        <translation>Enter the 18-digit code.</translation>
    </message>
    <message>
        <source>正品认证！此防伪码为首次查询！</source>
        <translation>Genuine! This is the first check of this code.</translation>
    </message>
    <message>
        <source>该防伪码已被查询过，本次是第%1次查询，谨防假冒！
第1次查询时间：%2</source>
        <translation>This code has been checked before; this is check no. %1. Beware of fakes!
First checked: %2</translation>
    </message>
    <message>
        <source>未知防伪码，请检查防伪码是否输入有误！</source>
        <translation>Unknown code. Check that you entered it correctly.</translation>
    </message>
</context>
<context>
    <name>ChangeUsernameDlg</name>
    <message>
        <source>用户名修改</source>
        <translation>Change username</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>注：账户名一年内限定只能更改两次</source>
        <translation>Note: at most two changes a year.</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>Username:</translation>
    </message>
</context>
<context>
    <name>CodeCountdown</name>
    <message>
        <source>获取验证码</source>
        <translation>Get code</translation>
    </message>
</context>
<context>
    <name>CommunityPage</name>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>下载中</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>正在下载: </source>
        <translation>Downloading: </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>同意并继续</source>
        <translation>I agree</translation>
    </message>
    <message>
        <source>《KLV图纸资料使用免责与合规声明》</source>
        <translation>KLV Drawing Data Use Disclaimer and Compliance Statement</translation>
    </message>
    <message>
        <source>【占位文本：正式声明由运营方提供，替换本段及以下各节。】
本声明是用户协议的组成部分。

一、资料的来源与性质
【占位：待提供】

二、资料免费提供，不作销售
【占位：待提供】

三、传播限制与文件的技术保护
【占位：待提供】

四、用户的使用责任
【占位：待提供】

五、他人权利与通知删除
【占位：待提供】

六、责任免除
【占位：待提供】

七、关于本平台的特别提示
【占位：待提供】

八、适用法律与管辖法院
【占位：待提供】</source>
        <translation>[Placeholder: the operator provides the final statement, which replaces this paragraph and the sections below.]
This statement is part of the user agreement.

1. Source and nature of the data
[Placeholder: to be provided]

2. The data is free and not for sale
[Placeholder: to be provided]

3. Limits on sharing and technical protection of the files
[Placeholder: to be provided]

4. The user&apos;s responsibility
[Placeholder: to be provided]

5. Rights of others, notice and takedown
[Placeholder: to be provided]

6. Limitation of liability
[Placeholder: to be provided]

7. Notes on this platform
[Placeholder: to be provided]

8. Governing law and jurisdiction
[Placeholder: to be provided]</translation>
    </message>
</context>
<context>
    <name>FBListWidgetItem</name>
    <message>
        <source>查看图片</source>
        <translation>View pictures</translation>
    </message>
    <message>
        <source>官方回复：</source>
        <translation>Official reply:</translation>
    </message>
    <message>
        <source>官方回复:</source>
        <translation>Official reply:</translation>
    </message>
</context>
<context>
    <name>FunAreaCommunityPage</name>
    <message>
        <source>案例板块</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>问答板块</source>
        <translation>Q&amp;A</translation>
    </message>
</context>
<context>
    <name>GetBackPwdDlg</name>
    <message>
        <source>找回密码</source>
        <translation>Recover password</translation>
    </message>
    <message>
        <source>请输入您的手机号或者邮箱：</source>
        <translation>Enter your phone or email:</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Phone/email</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>请输入手机号或邮箱</source>
        <translation>Enter a phone number or email.</translation>
    </message>
    <message>
        <source>您的密码已重置成功，请牢记！</source>
        <translation>Your password has been reset. Please remember it.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>请输入手机号/邮箱</source>
        <translation>Phone or email</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>忘记密码？</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>请输入手机号或邮箱</source>
        <translation>Enter a phone number or email.</translation>
    </message>
    <message>
        <source>您已成功注册！</source>
        <translation>You are registered!</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Log in now</translation>
    </message>
    <message>
        <source>无法连接服务器，登录没有成功（%1）。
请检查网络，或在个人中心选择其他服务器，然后再试。</source>
        <translation>The server cannot be reached, so the login failed (%1).
Check the network, or choose another server in the personal centre, then try again.</translation>
    </message>
</context>
<context>
    <name>ModifyPwdDialog</name>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>当前账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>原密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>提交修改</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation>Enter the current password.</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Enter the new password.</translation>
    </message>
    <message>
        <source>请输入确认密码</source>
        <translation>Enter the new password again.</translation>
    </message>
    <message>
        <source>新密码与确认密码不一致</source>
        <translation>The two new passwords do not match.</translation>
    </message>
</context>
<context>
    <name>PersonalCenterPage</name>
    <message>
        <source>大陆</source>
        <translation>China</translation>
    </message>
    <message>
        <source>香港</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>伊朗</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>特斯拉电池信息</source>
        <translation>Tesla battery</translation>
    </message>
    <message>
        <source>设备更新</source>
        <translation>Device update</translation>
    </message>
    <message>
        <source>维修社区</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>图纸更新</source>
        <translation>Drawing updates</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>查询工厂码</source>
        <translation>Factory code</translation>
    </message>
    <message>
        <source>修复1110+刷机</source>
        <translation>Fix 1110 + flash</translation>
    </message>
    <message>
        <source>有奖反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>修改用户名</source>
        <translation>Change username</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Please log in first.</translation>
    </message>
    <message>
        <source>登录中...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>切换登录</source>
        <translation>Switch user</translation>
    </message>
    <message>
        <source>您已成功注册！</source>
        <translation>You are registered!</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Log in now</translation>
    </message>
    <message>
        <source>是否立即重启</source>
        <translation>Restart now?</translation>
    </message>
    <message>
        <source>1、版本发布。</source>
        <translation>1. Release.</translation>
    </message>
    <message>
        <source>下面附上旧版软件更新日志，仅供参考</source>
        <translation>The change log of earlier versions follows, for reference.</translation>
    </message>
    <message>
        <source>自动登录没有成功：%1
请点击“登录账号”重新登录。</source>
        <translation>Automatic login failed: %1
Click “Log in” to log in again.</translation>
    </message>
    <message>
        <source>无法连接服务器，自动登录没有成功（%1）。
请检查网络，或在个人中心选择其他服务器，然后点击“登录账号”重新登录。</source>
        <translation>The server cannot be reached, so the automatic login failed (%1).
Check the network, or choose another server in the personal centre, then click “Log in”.</translation>
    </message>
    <message>
        <source>服务器上有新版本程序，但更新程序无法启动。</source>
        <translation>A newer version of the program is available, but the updater cannot be started.</translation>
    </message>
    <message>
        <source>服务器上有新版本程序，但无法下载更新程序。</source>
        <translation>A newer version of the program is available, but the updater cannot be downloaded.</translation>
    </message>
    <message>
        <source>点“确定”再试一次，点“取消”继续使用当前版本。</source>
        <translation>Click OK to try again, or Cancel to go on with this version.</translation>
    </message>
    <message>
        <source>下载更新中...</source>
        <translation>Updating...</translation>
    </message>
</context>
<context>
    <name>RegisterDlg</name>
    <message>
        <source>欢迎注册</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>请输入手机号/邮箱</source>
        <translation>Phone or email</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请设置登录密码</source>
        <translation>Choose a password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>请输入手机号或邮箱</source>
        <translation>Enter a phone number or email.</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Enter the verification code.</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter a password.</translation>
    </message>
    <message>
        <source>请输入确认密码</source>
        <translation>Enter the password again.</translation>
    </message>
    <message>
        <source>密码与确认密码不一致</source>
        <translation>The two passwords do not match.</translation>
    </message>
</context>
<context>
    <name>ResetPwdDlg</name>
    <message>
        <source>重置密码</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请设置新密码</source>
        <translation>Choose a new password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Enter the verification code.</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Enter the new password.</translation>
    </message>
    <message>
        <source>请输入确认密码</source>
        <translation>Enter the new password again.</translation>
    </message>
    <message>
        <source>密码与确认密码不一致</source>
        <translation>The two passwords do not match.</translation>
    </message>
</context>
<context>
    <name>RewardFeedbackPage</name>
    <message>
        <source>反馈记录</source>
        <translation>Feedback history</translation>
    </message>
    <message>
        <source>显示所有</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>仅显示我</source>
        <translation>Only mine</translation>
    </message>
    <message>
        <source>我要反馈</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>加载更多</source>
        <translation>Load more</translation>
    </message>
    <message>
        <source>感谢您的反馈，等待中…</source>
        <translation>Thank you for your feedback. Awaiting reply…</translation>
    </message>
    <message>
        <source>我:</source>
        <translation>Me:</translation>
    </message>
</context>
<context>
    <name>SubmitFeedbackDialog</name>
    <message>
        <source>器件(或网络)问题反馈</source>
        <translation>Report a part (or net) problem</translation>
    </message>
    <message>
        <source>故障备注问题反馈</source>
        <translation>Report a fault note problem</translation>
    </message>
    <message>
        <source>截图失败或已取消</source>
        <translation>Screenshot failed or cancelled.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>反馈描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>图片上传</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>注：仅支持png、jpg格式，大小≤2M</source>
        <translation>Note: PNG or JPG only, up to 2 MB</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>添加图片 </source>
        <translation>Adding picture </translation>
    </message>
    <message>
        <source> 失败</source>
        <translation> failed.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>图片文件(*.jpeg *.jpg *.png)</source>
        <translation>Pictures (*.jpeg *.jpg *.png)</translation>
    </message>
    <message>
        <source>请输入反馈内容</source>
        <translation>Describe the problem.</translation>
    </message>
    <message>
        <source>请添加相关图片</source>
        <translation>Add a picture of the problem.</translation>
    </message>
    <message>
        <source>反馈成功</source>
        <translation>Feedback sent.</translation>
    </message>
    <message>
        <source>另一个截图正在进行，请先完成它</source>
        <translation>Another screenshot is in progress. Finish it first.</translation>
    </message>
    <message>
        <source>截图无法保存为文件，图片已复制到剪贴板</source>
        <translation>The screenshot could not be saved as a file. The picture is on the clipboard.</translation>
    </message>
</context>
<context>
    <name>TechSupportDlg</name>
    <message>
        <source>技术支持</source>
        <translation>Support</translation>
    </message>
</context>
<context>
    <name>TslBatteryPage</name>
    <message>
        <source>电池信息</source>
        <translation>Battery info</translation>
    </message>
    <message>
        <source>电池管理系统</source>
        <translation>BMS</translation>
    </message>
    <message>
        <source>高压电池零件编号</source>
        <translation>HV battery part no.</translation>
    </message>
    <message>
        <source>电池组电压</source>
        <translation>Pack voltage</translation>
    </message>
    <message>
        <source>最大充电状态</source>
        <translation>Max. SOC</translation>
    </message>
    <message>
        <source>最小充电状态</source>
        <translation>Min. SOC</translation>
    </message>
    <message>
        <source>模块温度最大值</source>
        <translation>Max. module temp.</translation>
    </message>
    <message>
        <source>模块温度最小值</source>
        <translation>Min. module temp.</translation>
    </message>
    <message>
        <source>绝缘电阻</source>
        <translation>Insulation resistance</translation>
    </message>
    <message>
        <source>绝缘故障</source>
        <translation>Insulation fault</translation>
    </message>
    <message>
        <source>CAC最大值</source>
        <translation>Max. CAC</translation>
    </message>
    <message>
        <source>CAC最小值</source>
        <translation>Min. CAC</translation>
    </message>
    <message>
        <source>电池模组最大电压</source>
        <translation>Max. brick voltage</translation>
    </message>
    <message>
        <source>电池模组最小电压</source>
        <translation>Min. brick voltage</translation>
    </message>
    <message>
        <source>接触器状态</source>
        <translation>Contactor state</translation>
    </message>
    <message>
        <source>使用ID</source>
        <translation>Usage ID</translation>
    </message>
    <message>
        <source>子使用ID</source>
        <translation>Sub-usage ID</translation>
    </message>
    <message>
        <source>硬件ID</source>
        <translation>Hardware ID</translation>
    </message>
    <message>
        <source>最后更新时间戳</source>
        <translation>Last updated</translation>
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
        <source>读取数据</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>特斯拉- 高压电池通讯工具</source>
        <translation>Tesla - HV battery tool</translation>
    </message>
    <message>
        <source>备注：确保已安装火灾断开装置和传感引线.</source>
        <translation>Note: make sure the fire disconnect and the sense leads are fitted.</translation>
    </message>
</context>
</TS>
