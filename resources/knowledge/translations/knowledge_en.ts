<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CrashAnalysisThread</name>
    <message>
        <source>设备已断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaultNotesAddDialog</name>
    <message>
        <source>焊盘备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号线备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号链备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障标签1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障标签2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障标签3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注释英译</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存至服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文故障描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文故障描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未做修改，无需保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持大于1M的图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功，但图片未能上传：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改成功，但图片未能上传：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaAIQuestionAnswerPage</name>
    <message>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   提示：请结合实机检测结果综合判断。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>问题内容不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提问</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI正在思考中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaCrashAnalyPage</name>
    <message>
        <source>适用机型：仅苹果机型。<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适用故障：开机进系统后重启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作原理：本功能可以读取并分析苹果系统产生的崩溃日志（重启日志），定位故障范围。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用方法 : 参考使用帮助。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用方法：用数据线将手机连机，等待软件自动读取崩溃日志并分析故障范围。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请用数据线将手机连接到电脑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序列号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>崩溃记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机未连接到电脑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈/帮助记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分析结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>崩溃日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还原模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2G %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息获取成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关键代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>崩溃描述：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在分析，请稍后。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分析失败，该类型错误可能未收录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>维修经验：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相关器件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相关网络：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI分析结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI正在思考中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaFaultLocationPage</name>
    <message>
        <source>复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择故障类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此信号线未添加故障备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加故障备注失败：选择的信号线可能已被删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择需要添加故障备注的信号链或其分支</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询失败：服务器没有应答，请检查网络后重新查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有符合查询条件的备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此故障备注数据有误，请删除后重新添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指定需要修改的备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只能修改自己的备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下表中没有故障备注可删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指定需要删除的备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只能删除自己的备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员备注，默认就是分享状态，无需执行此操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你没有分享权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已分享，无需重复分享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享失败，请重新提交</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指定需要反馈的备注</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaFullWordBankPage</name>
    <message>
        <source>查询本机全字库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字库版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询失败，服务器没有应答，请检查网络后重新查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未查询到与本机相关的全字库数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击下载</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunAreaFunctionAnnotationPage</name>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有%1条注释未能保存，请检查网络后重新保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardDiskBuyLinkDialog</name>
    <message>
        <source>硬盘购买</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬盘商城</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机硬盘与字库芯片，按容量、类型与厂商选购。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存储芯片商城</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存与存储芯片，已写好数据的硬盘与空白硬盘。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwareSearchPage</name>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厂商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂存容量/RA M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂存类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入硬盘型号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬盘购买</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainBoard</name>
    <message>
        <source>该图纸数据暂无，跳转打开图纸失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartBuyLinkDialog</name>
    <message>
        <source>器件购买</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件商城</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电阻、电容、电感、晶振、座子与各类芯片，按型号与规格选购维修用器件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>维修常用器件。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartSearchPage</name>
    <message>
        <source>请选择器件类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件购买</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不限品牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电阻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入电容容量值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入电容耐压值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电感</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入电感值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入电流值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输电流值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入座子引脚数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输座子引脚数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>芯片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二极管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晶振</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入晶振频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原理图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>容值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>感值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>焊盘数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>误差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>来源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官方库</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalChainTree</name>
    <message>
        <source>信号链引用副本</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
