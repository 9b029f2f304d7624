<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AIClient</name>
    <message>
        <source>
【错误】：DeepSeek API 余额不足，无法发起请求！</source>
        <translation>
[Error]: The DeepSeek API balance is too low to send the request.</translation>
    </message>
    <message>
        <source>
【错误】：网页解析失败，可能是不支持的网页类型，请检查网页或稍后重试</source>
        <translation>
[Error]: Could not read the web page; the page type may not be supported. Check the page or try again later.</translation>
    </message>
    <message>
        <source>排查：检查API Key有效性、网络通畅性，或DeepSeek接口是否正常</source>
        <translation>Check that the API key is valid, the network is up and the DeepSeek service is working.</translation>
    </message>
    <message>
        <source>回答超过长度上限，已截断</source>
        <translation>the answer went past its length limit and was cut off</translation>
    </message>
    <message>
        <source>连接中断：%1</source>
        <translation>the connection broke: %1</translation>
    </message>
    <message>
        <source>（AI的回答没有完整收到：%1。请再问一次。）</source>
        <translation>(The AI&apos;s answer did not arrive whole: %1. Please ask again.)</translation>
    </message>
</context>
<context>
    <name>CKolDlgUpdateFile</name>
    <message>
        <source>正在更新：%1/%2  %3/%4MB</source>
        <translation>Updating: %1/%2  %3/%4 MB</translation>
    </message>
</context>
<context>
    <name>CKolFunction</name>
    <message>
        <source>图纸数据更新失败，已打开本地原有的图纸数据，请稍后重新打开以再次更新。</source>
        <translation>The drawing data could not be updated; the data already on this computer was opened. Open the drawing again later to update it.</translation>
    </message>
    <message>
        <source>用户定制，属个人资料，无法查看。</source>
        <translation>This drawing was made for one customer and is private; it cannot be viewed.</translation>
    </message>
    <message>
        <source>图纸数据正在制作完善中</source>
        <translation>The drawing data is still being prepared.</translation>
    </message>
    <message>
        <source>图纸数据有更新，确定需要更新后自动打开吗？取消将优先打开已下载数据，待后台更新完成后再提示。</source>
        <translation>The drawing data has been updated. Update it and then open it? Cancel opens the data already downloaded; you will be told again when the update in the background has finished.</translation>
    </message>
    <message>
        <source>打开图纸失败原因：网络异常，下载图纸数据失败。</source>
        <translation>Could not open the drawing: network error, the drawing data did not download.</translation>
    </message>
    <message>
        <source>打开图纸失败原因：已取消下载图纸数据。</source>
        <translation>Could not open the drawing: the download of the drawing data was cancelled.</translation>
    </message>
    <message>
        <source>打开图纸失败原因：服务器上没有该图纸数据。</source>
        <translation>Could not open the drawing: the server does not have this drawing data.</translation>
    </message>
    <message>
        <source>打开图纸失败原因：下载到的图纸数据已损坏，请稍后重新打开以再次下载。</source>
        <translation>Could not open the drawing: the drawing data that arrived is damaged. Open the drawing again later to download it again.</translation>
    </message>
    <message>
        <source>下载到的图纸数据更新已损坏，已打开本地原有的图纸数据，请稍后重新打开以再次更新。</source>
        <translation>The downloaded update of the drawing data is damaged; the data already on this computer was opened. Open the drawing again later to download the update again.</translation>
    </message>
</context>
<context>
    <name>CKolServer</name>
    <message>
        <source>图片地址无效：%1</source>
        <translation>Invalid picture address: %1</translation>
    </message>
    <message>
        <source>未开放：信号链故障备注仅限管理员添加</source>
        <translation>Not available: only administrators can add signal chain fault notes.</translation>
    </message>
    <message>
        <source>未开放：该功能或数据的故障备注仅限管理员添加</source>
        <translation>Not available: only administrators can add fault notes to this function or data.</translation>
    </message>
    <message>
        <source>请勿重复提交，如需修改备注内容，请在信号链功能内修改</source>
        <translation>This was already submitted. To change the note, edit it in the signal chain.</translation>
    </message>
    <message>
        <source>备注反馈提交失败：请检查网络是否正常</source>
        <translation>Could not submit the note feedback. Check the network.</translation>
    </message>
    <message>
        <source>故障描述未录入</source>
        <translation>No fault description</translation>
    </message>
    <message>
        <source>当前账号已在其他电脑上登录，请重新登录</source>
        <translation>This account is logged in on another computer. Please log in again.</translation>
    </message>
    <message>
        <source>服务器的回答是空的或无法识别，请稍后再试。</source>
        <translation>The server&apos;s answer was empty or could not be read. Please try again later.</translation>
    </message>
    <message>
        <source>服务器没有接受这个请求（代码 %1），请稍后再试。</source>
        <translation>The server did not accept the request (code %1). Please try again later.</translation>
    </message>
</context>
<context>
    <name>DownFileDlg</name>
    <message>
        <source>云端导入</source>
        <translation>Import from cloud</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>下载失败：服务器上没有这个固件文件。请稍后再试，或联系技术支持。</source>
        <translation>Download failed: the server does not have this firmware file. Try again later or contact technical support.</translation>
    </message>
    <message>
        <source>下载失败：网络异常，无法连接服务器。请检查网络后重试。</source>
        <translation>Download failed: network error, the server cannot be reached. Check the network and try again.</translation>
    </message>
    <message>
        <source>下载失败（错误代码 %1）。请稍后重试，或联系技术支持。</source>
        <translation>Download failed (error code %1). Try again later or contact technical support.</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>文件无法读取：%1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Connection timed out</translation>
    </message>
</context>
</TS>
