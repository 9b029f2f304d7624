<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>ControlWidget</name>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>撤销 (Ctrl/Command+Z)</source>
        <translation>復原 (Ctrl/Command+Z)</translation>
    </message>
    <message>
        <source>重做 (Ctrl/Command+Y)</source>
        <translation>重做 (Ctrl/Command+Y)</translation>
    </message>
    <message>
        <source>贴图 (F3)</source>
        <translation>貼圖 (F3)</translation>
    </message>
    <message>
        <source>另存... (Ctrl/Command+S)</source>
        <translation>另存... (Ctrl/Command+S)</translation>
    </message>
    <message>
        <source>关闭 (ESC)</source>
        <translation>關閉 (ESC)</translation>
    </message>
    <message>
        <source>复制到剪切板 (Ctrl/Command+C)</source>
        <translation>複製到剪貼簿 (Ctrl/Command+C)</translation>
    </message>
</context>
<context>
    <name>CreateNewLabelGroupDialog</name>
    <message>
        <source>创建新组</source>
        <translation>建立新組</translation>
    </message>
    <message>
        <source>组名：</source>
        <translation>組名：</translation>
    </message>
    <message>
        <source>创建后立即激活</source>
        <translation>建立後立即啟用</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CustomAction</name>
    <message>
        <source>选择</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>Duru::Label</name>
    <message>
        <source>复制图像	Ctrl/Command+C</source>
        <translation>複製圖像	Ctrl/Command+C</translation>
    </message>
    <message>
        <source>图像另存为...	Ctrl/Command+S</source>
        <translation>圖像另存為...	Ctrl/Command+S</translation>
    </message>
    <message>
        <source>标注	Ctrl/Command+M</source>
        <translation>標註	Ctrl/Command+M</translation>
    </message>
    <message>
        <source>窗口阴影</source>
        <translation>視窗陰影</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>平滑处理</source>
        <translation>平滑處理</translation>
    </message>
    <message>
        <source>%1%	当前</source>
        <translation>%1%	目前</translation>
    </message>
    <message>
        <source>移动到分组</source>
        <translation>移動到分組</translation>
    </message>
    <message>
        <source>新分组...</source>
        <translation>新分組...</translation>
    </message>
    <message>
        <source>大小：%1%</source>
        <translation>大小：%1%</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>儲存截圖</translation>
    </message>
    <message>
        <source>无法保存图片“%1”。</source>
        <translation>無法儲存圖片「%1」。</translation>
    </message>
</context>
<context>
    <name>FlowBar</name>
    <message>
        <source>截屏 (F1)</source>
        <translation>截圖 (F1)</translation>
    </message>
    <message>
        <source>便捷截屏绘制菜单 (Ctrl/Command+F1)</source>
        <translation>快速截圖繪製選單 (Ctrl/Command+F1)</translation>
    </message>
    <message>
        <source>贴图 (F3)</source>
        <translation>貼圖 (F3)</translation>
    </message>
    <message>
        <source>显示/隐藏所有贴图 (Shift+F3)</source>
        <translation>顯示/隱藏所有貼圖 (Shift+F3)</translation>
    </message>
    <message>
        <source>贴图组菜单 (Ctrl/Command+F3)</source>
        <translation>貼圖組選單 (Ctrl/Command+F3)</translation>
    </message>
    <message>
        <source>清空贴图</source>
        <translation>清空貼圖</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>GlobalHotkey</name>
    <message>
        <source>Failed to register %1. Error: %2</source>
        <translation>無法註冊 %1。錯誤：%2</translation>
    </message>
    <message>
        <source>Failed to unregister %1. Error: %2</source>
        <translation>無法取消註冊 %1。錯誤：%2</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>帮助 - 画板</source>
        <translation>說明 - 畫板</translation>
    </message>
</context>
<context>
    <name>MarkControlWidget</name>
    <message>
        <source>完成标注</source>
        <translation>完成標註</translation>
    </message>
</context>
<context>
    <name>MarkSelectWidget</name>
    <message>
        <source>颜色选择</source>
        <translation>顏色選擇</translation>
    </message>
</context>
<context>
    <name>RenameLabelGroupDialog</name>
    <message>
        <source>新组名：</source>
        <translation>新組名：</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>重命名&quot;%1&quot;</source>
        <translation>重新命名&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>默认</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>完成 (Ctrl+C)</source>
        <translation>完成 (Ctrl+C)</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>儲存截圖</translation>
    </message>
    <message>
        <source>无法保存图片“%1”。</source>
        <translation>無法儲存圖片「%1」。</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>确定要清空绘图区吗？（重新选区）</source>
        <translation>確定要清空繪圖區嗎？（重新選區）</translation>
    </message>
    <message>
        <source>贴图分组</source>
        <translation>貼圖分組</translation>
    </message>
    <message>
        <source>无法在“%1”中创建分组文件夹。</source>
        <translation>無法在「%1」中建立分組資料夾。</translation>
    </message>
    <message>
        <source>创建新组...</source>
        <translation>建立新組...</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>确定要删除&quot;%1&quot;吗？此操作将不能撤销。</source>
        <translation>確定要刪除&quot;%1&quot;嗎？此操作將不能復原。</translation>
    </message>
    <message>
        <source>是否清空当前组的所有贴图？该操作不可逆</source>
        <translation>是否清空目前組的所有貼圖？該操作不可逆</translation>
    </message>
    <message>
        <source>无法把贴图移动到分组“%1”。</source>
        <translation>無法把貼圖移動到分組「%1」。</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>轨迹</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>是否确定关闭？</source>
        <translation>是否確定關閉？</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>无法保存贴图的图片，下次启动时它不会恢复。</source>
        <translation>無法儲存貼圖的圖片，下次啟動時它不會恢復。</translation>
    </message>
</context>
<context>
    <name>SelectWidget</name>
    <message>
        <source>填充颜色</source>
        <translation>填充顏色</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>顏色選擇</translation>
    </message>
</context>
</TS>
