<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>实时电流</source>
        <translation>實時電流</translation>
    </message>
    <message>
        <source>实时电压</source>
        <translation>實時電壓</translation>
    </message>
    <message>
        <source>参考电流</source>
        <translation>參考電流</translation>
    </message>
</context>
<context>
    <name>FunAreaBootUpDetectPage</name>
    <message>
        <source>AI分析结果</source>
        <translation>AI分析結果</translation>
    </message>
    <message>
        <source>该机型暂无电流数据</source>
        <translation>該機型暫無電流資料</translation>
    </message>
    <message>
        <source>保存失败，请重试</source>
        <translation>儲存失敗，請重試</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>正在采集数据，不能回放</source>
        <translation>正在採集資料，不能回放</translation>
    </message>
    <message>
        <source>还未采集数据，不能回放</source>
        <translation>還未採集資料，不能回放</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>串列埠連線失敗：串列埠在此程式已被連線。</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>斷開</translation>
    </message>
    <message>
        <source>串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。</source>
        <translation>串列埠連線失敗：埠已被佔用或無許可權訪問。請關閉其他使用該埠的程式後再試。</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>請先連線裝置</translation>
    </message>
    <message>
        <source>AI正在思考中</source>
        <translation>AI正在思考中</translation>
    </message>
    <message>
        <source>DC输出</source>
        <translation>DC輸出</translation>
    </message>
    <message>
        <source>开机线</source>
        <translation>開機線</translation>
    </message>
    <message>
        <source>固件更新</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>电流分析</source>
        <translation>電流分析</translation>
    </message>
    <message>
        <source>电流分析/安卓UART开机分析</source>
        <translation>電流分析/安卓UART開機分析</translation>
    </message>
    <message>
        <source>苹果串口开机分析</source>
        <translation>蘋果串列埠開機分析</translation>
    </message>
    <message>
        <source>日志1</source>
        <translation>日誌1</translation>
    </message>
    <message>
        <source>日志2</source>
        <translation>日誌2</translation>
    </message>
    <message>
        <source>日志3</source>
        <translation>日誌3</translation>
    </message>
    <message>
        <source>日志4</source>
        <translation>日誌4</translation>
    </message>
    <message>
        <source>日志5</source>
        <translation>日誌5</translation>
    </message>
    <message>
        <source>电流曲线</source>
        <translation>電流曲線</translation>
    </message>
    <message>
        <source>实时数据</source>
        <translation>實時資料</translation>
    </message>
    <message>
        <source>UART设备</source>
        <translation type="unfinished">UART裝置</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished">重新整理</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation type="unfinished">安裝驅動</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation type="unfinished">波特率</translation>
    </message>
    <message>
        <source>UART点</source>
        <translation type="unfinished">UART點</translation>
    </message>
    <message>
        <source>打开串口</source>
        <translation type="unfinished">開啟串列埠</translation>
    </message>
    <message>
        <source>日志</source>
        <translation type="unfinished">日誌</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished">使用幫助</translation>
    </message>
    <message>
        <source>日志正文</source>
        <translation type="unfinished">日誌正文</translation>
    </message>
    <message>
        <source>AI日志分析</source>
        <translation type="unfinished">AI日誌分析</translation>
    </message>
    <message>
        <source>实时电压</source>
        <translation type="unfinished">實時電壓</translation>
    </message>
    <message>
        <source>实时电流</source>
        <translation type="unfinished">實時電流</translation>
    </message>
    <message>
        <source>平均电压</source>
        <translation>平均電壓</translation>
    </message>
    <message>
        <source>平均电流</source>
        <translation>平均電流</translation>
    </message>
    <message>
        <source>峰值电流</source>
        <translation>峰值電流</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>採集時間</translation>
    </message>
    <message>
        <source>采集频率</source>
        <translation>採集頻率</translation>
    </message>
    <message>
        <source>保存电流</source>
        <translation type="unfinished">儲存電流</translation>
    </message>
    <message>
        <source>电流名称</source>
        <translation type="unfinished">電流名稱</translation>
    </message>
    <message>
        <source>英文名称</source>
        <translation type="unfinished">英文名稱</translation>
    </message>
    <message>
        <source>相关网络</source>
        <translation type="unfinished">相關網路</translation>
    </message>
    <message>
        <source>相关器件</source>
        <translation type="unfinished">相關器件</translation>
    </message>
    <message>
        <source>完整电流</source>
        <translation type="unfinished">完整電流</translation>
    </message>
    <message>
        <source>选中电流</source>
        <translation type="unfinished">選中電流</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation type="unfinished">儲存到本地</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">儲存</translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished">返回</translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished">設定</translation>
    </message>
    <message>
        <source>起跳电流值</source>
        <translation type="unfinished">起跳電流值</translation>
    </message>
    <message>
        <source>大于起跳值，开始录制</source>
        <translation type="unfinished">大於起跳值，開始錄製</translation>
    </message>
    <message>
        <source>起跳电流：设备开机瞬间的最小电流值</source>
        <translation type="unfinished">起跳電流：裝置開機瞬間的最小電流值</translation>
    </message>
    <message>
        <source>实时电压颜色</source>
        <translation type="unfinished">實時電壓顏色</translation>
    </message>
    <message>
        <source>实时电流颜色</source>
        <translation type="unfinished">實時電流顏色</translation>
    </message>
    <message>
        <source>导入电流颜色</source>
        <translation type="unfinished">匯入電流顏色</translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">確認</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished">恢復預設</translation>
    </message>
    <message>
        <source>电流设备</source>
        <translation type="unfinished">電流裝置</translation>
    </message>
    <message>
        <source>数据来源</source>
        <translation type="unfinished">資料來源</translation>
    </message>
    <message>
        <source>复位曲线</source>
        <translation type="unfinished">復位曲線</translation>
    </message>
    <message>
        <source>清除导入曲线</source>
        <translation type="unfinished">清除匯入曲線</translation>
    </message>
    <message>
        <source>清空实时曲线</source>
        <translation type="unfinished">清空實時曲線</translation>
    </message>
    <message>
        <source>回放</source>
        <translation type="unfinished">回放</translation>
    </message>
    <message>
        <source>检测起跳电流</source>
        <translation type="unfinished">檢測起跳電流</translation>
    </message>
    <message>
        <source>采集时间：</source>
        <translation type="unfinished">採集時間：</translation>
    </message>
    <message>
        <source>(我的数据)</source>
        <translation type="unfinished">(我的資料)</translation>
    </message>
    <message>
        <source>保存失败，采集时间低于20秒</source>
        <translation>儲存失敗，採集時間低於20秒</translation>
    </message>
    <message>
        <source>保存失败：设备采集频率有误，请确认设备固件版本是否升级到最新。</source>
        <translation>儲存失敗：裝置採集頻率有誤，請確認裝置韌體版本是否升級到最新。</translation>
    </message>
</context>
<context>
    <name>FunAreaIphoneBootUp</name>
    <message>
        <source><byte value="xd"/>
支持设备: KLVKILVEN/ZANDOR、KLVYELLIK、KLVXeraph、KLVTALVIRO。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
支援裝置: KLVKILVEN/ZANDOR、KLVYELLIK、KLVXeraph、KLVTALVIRO。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
适用机型 : 仅支持允许读取开机日志的苹果机型。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
適用機型 : 僅支援允許讀取開機日誌的蘋果機型。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
工作原理 : 本功能可以读取果手机开机日志，帮助用户判断一些开机故障，此开机日志是iBoot的运行过程，不包含IOS系统的运行过程。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
工作原理 : 本功能可以讀取果手機開機日誌，幫助使用者判斷一些開機故障，此開機日誌是iBoot的執行過程，不包含IOS系統的執行過程。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
使用方法 : 参考使用帮助。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
使用方法 : 參考使用幫助。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
使用技巧：如果软件不能自动读取到错误码，可尝试3-5秒点击一次连接、停止按钮，如果有错误码，一般在2分钟内可读到。<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
使用技巧：如果軟體不能自動讀取到錯誤碼，可嘗試3-5秒點選一次連線、停止按鈕，如果有錯誤碼，一般在2分鐘內可讀到。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>斷開</translation>
    </message>
    <message>
        <source>检测设备</source>
        <translation>檢測裝置</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>安装驱动</source>
        <translation>安裝驅動</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>使用幫助</translation>
    </message>
    <message>
        <source>分析结果</source>
        <translation>分析結果</translation>
    </message>
    <message>
        <source>开机日志</source>
        <translation>開機日誌</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>串口连接失败：串口在此程序已被连接。</source>
        <translation>串列埠連線失敗：串列埠在此程式已被連線。</translation>
    </message>
    <message>
        <source>串口连接失败：端口已被占用或无权限访问。请关闭其他使用该端口的程序后再试。</source>
        <translation>串列埠連線失敗：埠已被佔用或無許可權訪問。請關閉其他使用該埠的程式後再試。</translation>
    </message>
    <message>
        <source>未读取到开机日志，请检查设备连接是否正常</source>
        <translation>未讀取到開機日誌，請檢查裝置連線是否正常</translation>
    </message>
    <message>
        <source>iBoot未报错，如果手机不开机，可尝试3-5秒点击一次连接、停止按钮，如果iBoot有报错信息，一般在2分钟内可读到错误码。</source>
        <translation>iBoot未報錯，如果手機不開機，可嘗試3-5秒點選一次連線、停止按鈕，如果iBoot有報錯資訊，一般在2分鐘內可讀到錯誤碼。</translation>
    </message>
    <message>
        <source>分析失败，该类型错误可能未收录。</source>
        <translation>分析失敗，該型別錯誤可能未收錄。</translation>
    </message>
    <message>
        <source>分析失败：登陆图纸平台后重试。</source>
        <translation>分析失敗：登陸圖紙平臺後重試。</translation>
    </message>
    <message>
        <source>维修描述：</source>
        <translation>維修描述：</translation>
    </message>
    <message>
        <source>维修经验：</source>
        <translation>維修經驗：</translation>
    </message>
    <message>
        <source>相关器件:</source>
        <translation>相關器件:</translation>
    </message>
    <message>
        <source>相关网络:</source>
        <translation>相關網路:</translation>
    </message>
</context>
</TS>
