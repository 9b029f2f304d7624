<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CrashAnalysisThread</name>
    <message>
        <source>设备已断开</source>
        <translation>Device disconnected</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Device connected</translation>
    </message>
</context>
<context>
    <name>FaultNotesAddDialog</name>
    <message>
        <source>焊盘备注</source>
        <translation>pad note</translation>
    </message>
    <message>
        <source>器件备注</source>
        <translation>part note</translation>
    </message>
    <message>
        <source>网络备注</source>
        <translation>net note</translation>
    </message>
    <message>
        <source>信号线备注</source>
        <translation>signal line note</translation>
    </message>
    <message>
        <source>信号链备注</source>
        <translation>signal chain note</translation>
    </message>
    <message>
        <source>其他备注</source>
        <translation>other note</translation>
    </message>
    <message>
        <source>备注对象</source>
        <translation>Noted item</translation>
    </message>
    <message>
        <source>故障标签1</source>
        <translation>Fault tag 1</translation>
    </message>
    <message>
        <source>故障标签2</source>
        <translation>Fault tag 2</translation>
    </message>
    <message>
        <source>故障标签3</source>
        <translation>Fault tag 3</translation>
    </message>
    <message>
        <source>功能注释</source>
        <translation>Function note (Chinese)</translation>
    </message>
    <message>
        <source>注释英译</source>
        <translation>Function note (English)</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Add image</translation>
    </message>
    <message>
        <source>屏幕截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>保存至服务器</source>
        <translation>Save to server</translation>
    </message>
    <message>
        <source>中文故障描述</source>
        <translation>Fault description (Chinese)</translation>
    </message>
    <message>
        <source>英文故障描述</source>
        <translation>Fault description (English)</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add </translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>图片文件(*.png *.jpg)</source>
        <translation>Pic Files(*.png *.jpg)</translation>
    </message>
    <message>
        <source>未做修改，无需保存</source>
        <translation>Nothing has changed; there is nothing to save.</translation>
    </message>
    <message>
        <source>不支持大于1M的图片</source>
        <translation>Pictures larger than 1 MB are not supported.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>保存成功，但图片未能上传：%1</source>
        <translation>Saved, but the picture was not uploaded: %1</translation>
    </message>
    <message>
        <source>修改失败</source>
        <translation>The changes could not be saved.</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Changes saved.</translation>
    </message>
    <message>
        <source>修改成功，但图片未能上传：%1</source>
        <translation>Changes saved, but the picture was not uploaded: %1</translation>
    </message>
</context>
<context>
    <name>FunAreaAIQuestionAnswerPage</name>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>   提示：请结合实机检测结果综合判断。</source>
        <translation>   Tip: check the answer against your own measurements.</translation>
    </message>
    <message>
        <source>问题内容不能为空</source>
        <translation>Please type a question.</translation>
    </message>
    <message>
        <source>提问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>AI正在思考中</source>
        <translation>AI is thinking</translation>
    </message>
</context>
<context>
    <name>FunAreaCrashAnalyPage</name>
    <message>
        <source>适用机型：仅苹果机型。<byte value="xd"/>
</source>
        <translation>Models: Apple only.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>适用故障：开机进系统后重启。</source>
        <translation>Fault: the phone restarts after it has booted into the system.</translation>
    </message>
    <message>
        <source>工作原理：本功能可以读取并分析苹果系统产生的崩溃日志（重启日志），定位故障范围。</source>
        <translation>How it works: the program reads and analyses the panic logs (restart logs) the phone writes, and narrows down where the fault is.</translation>
    </message>
    <message>
        <source>使用方法 : 参考使用帮助。</source>
        <translation>How to use: see the help.</translation>
    </message>
    <message>
        <source>使用方法：用数据线将手机连机，等待软件自动读取崩溃日志并分析故障范围。</source>
        <translation>How to use: connect the phone with a USB cable and wait; the program reads the panic logs and analyses the fault by itself.</translation>
    </message>
    <message>
        <source>请用数据线将手机连接到电脑</source>
        <translation>Connect the phone by USB cable</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>崩溃记录</source>
        <translation>Panics</translation>
    </message>
    <message>
        <source>手机未连接到电脑</source>
        <translation>Phone not connected</translation>
    </message>
    <message>
        <source>反馈/帮助记录</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>分析结果</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation>Ask AI</translation>
    </message>
    <message>
        <source>崩溃日志</source>
        <translation>Crash log</translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>DFU模式</source>
        <translation>DFU mode</translation>
    </message>
    <message>
        <source>还原模式</source>
        <translation>Recovery mode</translation>
    </message>
    <message>
        <source>未知模式</source>
        <translation>Unknown mode</translation>
    </message>
    <message>
        <source>%1 %2G %3</source>
        <translation>%1 %2G %3</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>信息获取成功</source>
        <translation>Phone details read</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>关键代码</source>
        <translation>Key code</translation>
    </message>
    <message>
        <source>崩溃描述：</source>
        <translation>Panic: </translation>
    </message>
    <message>
        <source>正在分析，请稍后。</source>
        <translation>Analysing, please wait.</translation>
    </message>
    <message>
        <source>分析失败，该类型错误可能未收录。</source>
        <translation>No result: this kind of panic may not be known yet.</translation>
    </message>
    <message>
        <source>维修经验：</source>
        <translation>Repair tip: </translation>
    </message>
    <message>
        <source>相关器件：</source>
        <translation>Related parts:</translation>
    </message>
    <message>
        <source>相关网络：</source>
        <translation>Related nets:</translation>
    </message>
    <message>
        <source>AI分析结果</source>
        <translation>AI analysis</translation>
    </message>
    <message>
        <source>AI正在思考中</source>
        <translation>AI is thinking</translation>
    </message>
</context>
<context>
    <name>FunAreaFaultLocationPage</name>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>请选择故障类型</source>
        <translation>Choose a fault type</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>我的备注</source>
        <translation>My notes</translation>
    </message>
    <message>
        <source>此信号线未添加故障备注</source>
        <translation>This signal line has no fault note.</translation>
    </message>
    <message>
        <source>添加故障备注失败：选择的信号线可能已被删除</source>
        <translation>The fault note could not be added: the chosen signal line may have been deleted.</translation>
    </message>
    <message>
        <source>请选择需要添加故障备注的信号链或其分支</source>
        <translation>Choose the signal chain or branch to add the fault note to.</translation>
    </message>
    <message>
        <source>查询失败：服务器没有应答，请检查网络后重新查询</source>
        <translation>Search failed: the server did not answer. Check the network and try again.</translation>
    </message>
    <message>
        <source>查询失败：%1</source>
        <translation>Search failed: %1</translation>
    </message>
    <message>
        <source>没有符合查询条件的备注</source>
        <translation>No notes match.</translation>
    </message>
    <message>
        <source>此故障备注数据有误，请删除后重新添加</source>
        <translation>This fault note is damaged. Delete it and add it again.</translation>
    </message>
    <message>
        <source>未指定需要修改的备注</source>
        <translation>Choose the note to edit.</translation>
    </message>
    <message>
        <source>只能修改自己的备注</source>
        <translation>You can only edit your own notes.</translation>
    </message>
    <message>
        <source>下表中没有故障备注可删除</source>
        <translation>The list has no fault notes to delete.</translation>
    </message>
    <message>
        <source>未指定需要删除的备注</source>
        <translation>Choose the note to delete.</translation>
    </message>
    <message>
        <source>只能删除自己的备注</source>
        <translation>You can only delete your own notes.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>The note could not be deleted.</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <source>管理员备注，默认就是分享状态，无需执行此操作</source>
        <translation>Administrator notes are always shared.</translation>
    </message>
    <message>
        <source>你没有分享权限</source>
        <translation>You are not allowed to share notes.</translation>
    </message>
    <message>
        <source>已分享，无需重复分享</source>
        <translation>This note is already shared.</translation>
    </message>
    <message>
        <source>分享失败，请重新提交</source>
        <translation>The note could not be shared. Please try again.</translation>
    </message>
    <message>
        <source>分享成功</source>
        <translation>Shared.</translation>
    </message>
    <message>
        <source>未指定需要反馈的备注</source>
        <translation>Choose the note to give feedback on.</translation>
    </message>
</context>
<context>
    <name>FunAreaFullWordBankPage</name>
    <message>
        <source>查询本机全字库</source>
        <translation>Find this model</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>字库版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>查询失败，服务器没有应答，请检查网络后重新查询</source>
        <translation>Search failed: the server did not answer. Check the network and try again.</translation>
    </message>
    <message>
        <source>未查询到与本机相关的全字库数据</source>
        <translation>No flash data was found for this model.</translation>
    </message>
    <message>
        <source>双击下载</source>
        <translation>Double-click to download</translation>
    </message>
    <message>
        <source>这条全字库数据没有下载地址，请联系技术支持。</source>
        <translation>This flash data has no download address. Please contact technical support.</translation>
    </message>
    <message>
        <source>这条全字库数据的下载地址不是网页地址，无法打开：%1
请联系技术支持获取正确的地址。</source>
        <translation>The download address of this flash data is not a web address and cannot be opened: %1
Please contact technical support for the right address.</translation>
    </message>
</context>
<context>
    <name>FunAreaFunctionAnnotationPage</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>器件名称</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>器件注释</source>
        <translation>Part notes</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>网络注释</source>
        <translation>Net notes</translation>
    </message>
    <message>
        <source>有%1条注释未能保存，请检查网络后重新保存</source>
        <translation>%1 notes could not be saved. Check the network and save again.</translation>
    </message>
</context>
<context>
    <name>HardDiskBuyLinkDialog</name>
    <message>
        <source>硬盘购买</source>
        <translation>Buy storage</translation>
    </message>
    <message>
        <source>硬盘商城</source>
        <translation>Storage shop</translation>
    </message>
    <message>
        <source>手机硬盘与字库芯片，按容量、类型与厂商选购。</source>
        <translation>Phone storage and flash chips, chosen by capacity, type and maker.</translation>
    </message>
    <message>
        <source>存储芯片商城</source>
        <translation>Memory chip shop</translation>
    </message>
    <message>
        <source>内存与存储芯片，已写好数据的硬盘与空白硬盘。</source>
        <translation>RAM and storage chips; storage with data written, and blank.</translation>
    </message>
</context>
<context>
    <name>HardwareSearchPage</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>器件</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Part no.</translation>
    </message>
    <message>
        <source>容量</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>厂商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>暂存容量/RA M</source>
        <translation>RAM size</translation>
    </message>
    <message>
        <source>暂存类型</source>
        <translation>RAM type</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>请输入硬盘型号：</source>
        <translation>Storage part no.:</translation>
    </message>
    <message>
        <source>硬盘购买</source>
        <translation>Buy storage</translation>
    </message>
</context>
<context>
    <name>MainBoard</name>
    <message>
        <source>该图纸数据暂无，跳转打开图纸失败</source>
        <translation>The data of this drawing is not available yet, so it cannot be opened.</translation>
    </message>
</context>
<context>
    <name>PartBuyLinkDialog</name>
    <message>
        <source>器件购买</source>
        <translation>Buy parts</translation>
    </message>
    <message>
        <source>器件商城</source>
        <translation>Parts shop</translation>
    </message>
    <message>
        <source>电阻、电容、电感、晶振、座子与各类芯片，按型号与规格选购维修用器件。</source>
        <translation>Resistors, capacitors, inductors, crystals, connectors and all kinds of chips for repair, chosen by part no. and spec.</translation>
    </message>
    <message>
        <source>维修常用器件。</source>
        <translation>Parts used often in repair.</translation>
    </message>
</context>
<context>
    <name>PartSearchPage</name>
    <message>
        <source>请选择器件类型</source>
        <translation>Part type</translation>
    </message>
    <message>
        <source>器件购买</source>
        <translation>Buy parts</translation>
    </message>
    <message>
        <source>请输入阻值</source>
        <translation>Enter resistance</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>本机</source>
        <translation>This model</translation>
    </message>
    <message>
        <source>不限品牌</source>
        <translation>Any brand</translation>
    </message>
    <message>
        <source>电阻</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>电容</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>请输入电容容量值</source>
        <translation>Enter capacitance</translation>
    </message>
    <message>
        <source>请输入电容耐压值</source>
        <translation>Enter rated voltage</translation>
    </message>
    <message>
        <source>电感</source>
        <translation>Inductor</translation>
    </message>
    <message>
        <source>请输入电感值</source>
        <translation>Enter inductance</translation>
    </message>
    <message>
        <source>请输入电流值</source>
        <translation>Enter current</translation>
    </message>
    <message>
        <source>请输电流值</source>
        <translation>Enter current</translation>
    </message>
    <message>
        <source>座子</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>请输入座子引脚数</source>
        <translation>Enter pin count</translation>
    </message>
    <message>
        <source>请输座子引脚数</source>
        <translation>Enter pin count</translation>
    </message>
    <message>
        <source>芯片</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>请输入型号</source>
        <translation>Enter part no.</translation>
    </message>
    <message>
        <source>二极管</source>
        <translation>Diode</translation>
    </message>
    <message>
        <source>晶振</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>请输入晶振频率</source>
        <translation>Enter frequency</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>原理图</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>阻值</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>容值</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>感值</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>焊盘数</source>
        <translation>Pads</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Part no.</translation>
    </message>
    <message>
        <source>误差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>器件</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>无</source>
        <translation>No</translation>
    </message>
    <message>
        <source>我的库</source>
        <translation>My library</translation>
    </message>
    <message>
        <source>官方库</source>
        <translation>Official</translation>
    </message>
</context>
<context>
    <name>SignalChainTree</name>
    <message>
        <source>信号链引用副本</source>
        <translation>linked copy</translation>
    </message>
    <message>
        <source>ISP测试点</source>
        <translation>ISP test points</translation>
    </message>
</context>
</TS>
