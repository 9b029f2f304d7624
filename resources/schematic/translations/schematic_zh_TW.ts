<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>DocumentPage</name>
    <message>
        <source>搜索</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>共%1页</source>
        <translation>共%1頁</translation>
    </message>
    <message>
        <source>未找到</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>FunArea3DWiringHarness</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FunAreaSchematicPage</name>
    <message>
        <source>原理图文件已损坏或无法读取。</source>
        <translation>原理圖檔案已損壞或無法讀取。</translation>
    </message>
</context>
<context>
    <name>LayOutView</name>
    <message>
        <source>原理图图中 网络 %1</source>
        <translation>原理圖圖中 網路 %1</translation>
    </message>
    <message>
        <source>原理图图中 器件 %1</source>
        <translation>原理圖圖中 器件 %1</translation>
    </message>
    <message>
        <source> 发起定位</source>
        <translation> 發起定位</translation>
    </message>
</context>
<context>
    <name>LayoutPage</name>
    <message>
        <source>文档文件已损坏或无法读取。</source>
        <translation>文件檔案已損壞或無法讀取。</translation>
    </message>
    <message>
        <source>手册“%1”无法打开：文件无法解密，可能已损坏或没有下载完整。
已将它移到一旁，请重新打开以再次下载。</source>
        <translation>手冊“%1”無法開啟：檔案無法解密，可能已損壞或沒有下載完整。
已將它移到一旁，請重新開啟以再次下載。</translation>
    </message>
    <message>
        <source>手册“%1”无法打开：文件不存在或无法读取。请重新打开以再次下载。</source>
        <translation>手冊“%1”無法開啟：檔案不存在或無法讀取。請重新開啟以再次下載。</translation>
    </message>
</context>
<context>
    <name>Pcb3D</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PdfOrImgShowWindow</name>
    <message>
        <source>支持设备:</source>
        <translation>支援裝置:</translation>
    </message>
    <message>
        <source>KLV 稳压电源 P30、KLV 稳压电源 P60、KLV 智能电源 S1、开机线 BT-1、开机线 BT-2、开机线 BT-3</source>
        <translation>KLV 穩壓電源 P30、KLV 穩壓電源 P60、KLV 智慧電源 S1、開機線 BT-1、開機線 BT-2、開機線 BT-3</translation>
    </message>
    <message>
        <source>功能 :</source>
        <translation>功能 :</translation>
    </message>
    <message>
        <source>    查看设备开机时的实时电流曲线；</source>
        <translation>    檢視裝置開機時的即時電流曲線；</translation>
    </message>
    <message>
        <source>    将电流曲线保存到云端，日后对比分析。</source>
        <translation>    將電流曲線儲存到雲端，日後對比分析。</translation>
    </message>
    <message>
        <source>1、电流分析操作指南：</source>
        <translation>1、電流分析操作指南：</translation>
    </message>
    <message>
        <source>    1.1、选择要检测的机型；</source>
        <translation>    1.1、選擇要檢測的機型；</translation>
    </message>
    <message>
        <source>    1.2、在“我的数据”中导入官方标准数据；</source>
        <translation>    1.2、在“我的資料”中匯入官方標準資料；</translation>
    </message>
    <message>
        <source>    1.3、给主板上电；</source>
        <translation>    1.3、給主機板上電；</translation>
    </message>
    <message>
        <source>    1.4、点击开始，自动检测；</source>
        <translation>    1.4、點選開始，自動檢測；</translation>
    </message>
    <message>
        <source>    1.5、点击停止，得出判断结果；</source>
        <translation>    1.5、點選停止，得出判斷結果；</translation>
    </message>
    <message>
        <source>    1.6、停止后可自由缩放电流曲线查看细节。</source>
        <translation>    1.6、停止後可自由縮放電流曲線檢視細節。</translation>
    </message>
    <message>
        <source>注意：</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>    录制从电流跳变时开始，录制时长不少于45秒；</source>
        <translation>    錄製從電流跳變時開始，錄製時長不少於45秒；</translation>
    </message>
    <message>
        <source>    夹上夹子后的待机电流不得超过10mA，超过时请先排查漏电；</source>
        <translation>    夾上夾子後的待機電流不得超過10mA，超過時請先排查漏電；</translation>
    </message>
    <message>
        <source>    蓝色曲线为官方标准曲线，红色曲线为您的曲线。</source>
        <translation>    藍色曲線為官方標準曲線，紅色曲線為您的曲線。</translation>
    </message>
    <message>
        <source>2、保存个人的云端电流数据：</source>
        <translation>2、儲存個人的雲端電流資料：</translation>
    </message>
    <message>
        <source>    2.1、录制一条不少于45秒的电流曲线；</source>
        <translation>    2.1、錄製一條不少於45秒的電流曲線；</translation>
    </message>
    <message>
        <source>    2.2、点击保存，上传到云端。</source>
        <translation>    2.2、點選儲存，上傳到雲端。</translation>
    </message>
    <message>
        <source>信号检测使用帮助</source>
        <translation>訊號檢測使用幫助</translation>
    </message>
    <message>
        <source>请将文本拉到最后，可以查看总线录入机型</source>
        <translation>請將文字拉到最後，可以檢視匯流排錄入機型</translation>
    </message>
    <message>
        <source>切换功能时请重新点击刷新连接</source>
        <translation>切換功能時請重新點選重新整理連線</translation>
    </message>
    <message>
        <source>一、设备的连接操作</source>
        <translation>一、裝置的連線操作</translation>
    </message>
    <message>
        <source>第一步：安装驱动程序；</source>
        <translation>第一步：安裝驅動程式；</translation>
    </message>
    <message>
        <source>第二步：用数据线将 HALBERN 连接到电脑；</source>
        <translation>第二步：用傳輸線將 HALBERN 連線到電腦；</translation>
    </message>
    <message>
        <source>第三步：点击刷新按钮，选择 HALBERN；</source>
        <translation>第三步：點選重新整理按鈕，選擇 HALBERN；</translation>
    </message>
    <message>
        <source>第四步：点击连接按钮。</source>
        <translation>第四步：點選連線按鈕。</translation>
    </message>
    <message>
        <source>二、设备的测量操作（安卓机型无需连接 1.8/3.3；SDA/SCL 后的数字表示该总线可连接的点数，点击可依次切换各点）</source>
        <translation>二、裝置的測量操作（安卓機型無需連線 1.8/3.3；SDA/SCL 後的數字表示該匯流排可連線的點數，點選可依次切換各點）</translation>
    </message>
    <message>
        <source>1.飞线测量</source>
        <translation>1.飛線測量</translation>
    </message>
    <message>
        <source>第一步：选择机型的点位图；</source>
        <translation>第一步：選擇機型的點位圖；</translation>
    </message>
    <message>
        <source>第二步：选择总线和主板版本；</source>
        <translation>第二步：選擇匯流排和主機板版本；</translation>
    </message>
    <message>
        <source>第三步：找到 SDA、SCL 和 1.8/3.3 的测试点；</source>
        <translation>第三步：找到 SDA、SCL 和 1.8/3.3 的測試點；</translation>
    </message>
    <message>
        <source>第四步：用飞线将测试点和地线接到 HALBERN 的转接板；</source>
        <translation>第四步：用飛線將測試點和地線接到 HALBERN 的轉接板；</translation>
    </message>
    <message>
        <source>第五步：点击开始检测；</source>
        <translation>第五步：點選開始檢測；</translation>
    </message>
    <message>
        <source>第六步：点击结果中的器件，在点位图中定位。</source>
        <translation>第六步：點選結果中的器件，在點位圖中定位。</translation>
    </message>
    <message>
        <source>2.表笔测量</source>
        <translation>2.表筆測量</translation>
    </message>
    <message>
        <source>第四步：接好地线，用表笔分别点触 SDA 和 SCL；</source>
        <translation>第四步：接好地線，用表筆分別點觸 SDA 和 SCL；</translation>
    </message>
    <message>
        <source>三、添加总线操作</source>
        <translation>三、新增匯流排操作</translation>
    </message>
    <message>
        <source>1.打开机型的点位图；</source>
        <translation>1.開啟機型的點位圖；</translation>
    </message>
    <message>
        <source>2.填写总线名称；</source>
        <translation>2.填寫匯流排名稱；</translation>
    </message>
    <message>
        <source>3.选择主板版本；</source>
        <translation>3.選擇主機板版本；</translation>
    </message>
    <message>
        <source>4.在点位图中选取 SDA 点并锁定；</source>
        <translation>4.在點位圖中選取 SDA 點並鎖定；</translation>
    </message>
    <message>
        <source>5.在点位图中选取 SCL 点并锁定；</source>
        <translation>5.在點位圖中選取 SCL 點並鎖定；</translation>
    </message>
    <message>
        <source>6.在点位图中选取 1.8/3.3 点并锁定；</source>
        <translation>6.在點位圖中選取 1.8/3.3 點並鎖定；</translation>
    </message>
    <message>
        <source>7.添加总线上的器件，并填写各器件的通道号；</source>
        <translation>7.新增匯流排上的器件，並填寫各器件的通道號；</translation>
    </message>
    <message>
        <source>8.点击保存总线。</source>
        <translation>8.點選儲存匯流排。</translation>
    </message>
    <message>
        <source>注意：要删除已保存的总线，请先清空并删除其中已添加的器件。</source>
        <translation>注意：要刪除已儲存的匯流排，請先清空並刪除其中已新增的器件。</translation>
    </message>
    <message>
        <source>UART使用帮助<byte value="xd"/>
</source>
        <translation>UART使用幫助<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>1、连接uart设备<byte value="xd"/>
</source>
        <translation>1、連線uart裝置<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>2、开始检测<byte value="xd"/>
</source>
        <translation>2、開始檢測<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>阻值分析使用帮助<byte value="xd"/>
</source>
        <translation>阻值分析使用幫助<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>UART使用帮助</source>
        <translation>UART使用幫助</translation>
    </message>
    <message>
        <source>UART日志</source>
        <translation>UART日誌</translation>
    </message>
    <message>
        <source>电流分析使用帮助</source>
        <translation>電流分析使用幫助</translation>
    </message>
    <message>
        <source>阻值分析使用帮助</source>
        <translation>阻值分析使用幫助</translation>
    </message>
    <message>
        <source>通用窗口</source>
        <translation>通用視窗</translation>
    </message>
</context>
</TS>
