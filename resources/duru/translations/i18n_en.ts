<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ControlWidget</name>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>添加文字</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>撤销 (Ctrl/Command+Z)</source>
        <translation>Undo (Ctrl/Command+Z)</translation>
    </message>
    <message>
        <source>重做 (Ctrl/Command+Y)</source>
        <translation>Redo (Ctrl/Command+Y)</translation>
    </message>
    <message>
        <source>贴图 (F3)</source>
        <translation>Pin (F3)</translation>
    </message>
    <message>
        <source>另存... (Ctrl/Command+S)</source>
        <translation>Save as... (Ctrl/Command+S)</translation>
    </message>
    <message>
        <source>关闭 (ESC)</source>
        <translation>Close (ESC)</translation>
    </message>
    <message>
        <source>复制到剪切板 (Ctrl/Command+C)</source>
        <translation>Copy to clipboard (Ctrl/Command+C)</translation>
    </message>
</context>
<context>
    <name>CreateNewLabelGroupDialog</name>
    <message>
        <source>创建新组</source>
        <translation>Create new group</translation>
    </message>
    <message>
        <source>组名：</source>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>创建后立即激活</source>
        <translation>Activate after creating</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CustomAction</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Duru::Label</name>
    <message>
        <source>复制图像	Ctrl/Command+C</source>
        <translation>Copy image	Ctrl/Command+C</translation>
    </message>
    <message>
        <source>图像另存为...	Ctrl/Command+S</source>
        <translation>Save image as...	Ctrl/Command+S</translation>
    </message>
    <message>
        <source>标注	Ctrl/Command+M</source>
        <translation>Mark	Ctrl/Command+M</translation>
    </message>
    <message>
        <source>窗口阴影</source>
        <translation>Window shadow</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>平滑处理</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>%1%	当前</source>
        <translation>%1%	Current</translation>
    </message>
    <message>
        <source>移动到分组</source>
        <translation>Move to group</translation>
    </message>
    <message>
        <source>新分组...</source>
        <translation>New group...</translation>
    </message>
    <message>
        <source>大小：%1%</source>
        <translation>Size: %1%</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save screenshot</translation>
    </message>
    <message>
        <source>无法保存图片“%1”。</source>
        <translation>The image could not be saved as “%1”.</translation>
    </message>
</context>
<context>
    <name>FlowBar</name>
    <message>
        <source>截屏 (F1)</source>
        <translation>Capture (F1)</translation>
    </message>
    <message>
        <source>便捷截屏绘制菜单 (Ctrl/Command+F1)</source>
        <translation>Quick capture and draw menu (Ctrl/Command+F1)</translation>
    </message>
    <message>
        <source>贴图 (F3)</source>
        <translation>Pin (F3)</translation>
    </message>
    <message>
        <source>显示/隐藏所有贴图 (Shift+F3)</source>
        <translation>Show/hide all pins (Shift+F3)</translation>
    </message>
    <message>
        <source>贴图组菜单 (Ctrl/Command+F3)</source>
        <translation>Pin group menu (Ctrl/Command+F3)</translation>
    </message>
    <message>
        <source>清空贴图</source>
        <translation>Clear pins</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>GlobalHotkey</name>
    <message>
        <source>Failed to register %1. Error: %2</source>
        <translation>Failed to register %1. Error: %2</translation>
    </message>
    <message>
        <source>Failed to unregister %1. Error: %2</source>
        <translation>Failed to unregister %1. Error: %2</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>帮助 - 画板</source>
        <translation>Help - Drawing board</translation>
    </message>
</context>
<context>
    <name>MarkControlWidget</name>
    <message>
        <source>完成标注</source>
        <translation>Finish marking</translation>
    </message>
</context>
<context>
    <name>MarkSelectWidget</name>
    <message>
        <source>颜色选择</source>
        <translation>Choose colour</translation>
    </message>
</context>
<context>
    <name>RenameLabelGroupDialog</name>
    <message>
        <source>新组名：</source>
        <translation>New group name:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>重命名&quot;%1&quot;</source>
        <translation>Rename &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>完成 (Ctrl+C)</source>
        <translation>Finish (Ctrl+C)</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save screenshot</translation>
    </message>
    <message>
        <source>无法保存图片“%1”。</source>
        <translation>The image could not be saved as “%1”.</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>确定要清空绘图区吗？（重新选区）</source>
        <translation>Clear the drawing area? (select again)</translation>
    </message>
    <message>
        <source>贴图分组</source>
        <translation>Pin groups</translation>
    </message>
    <message>
        <source>无法在“%1”中创建分组文件夹。</source>
        <translation>No group folder could be created in “%1”.</translation>
    </message>
    <message>
        <source>创建新组...</source>
        <translation>Create new group...</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>确定要删除&quot;%1&quot;吗？此操作将不能撤销。</source>
        <translation>Delete &quot;%1&quot;? This cannot be undone.</translation>
    </message>
    <message>
        <source>是否清空当前组的所有贴图？该操作不可逆</source>
        <translation>Clear all pins of the current group? This cannot be undone.</translation>
    </message>
    <message>
        <source>无法把贴图移动到分组“%1”。</source>
        <translation>The pin could not be moved to the group “%1”.</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>轨迹</source>
        <translation>Free line</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>是否确定关闭？</source>
        <translation>Do you really want to quit?</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>无法保存贴图的图片，下次启动时它不会恢复。</source>
        <translation>The pin&apos;s image could not be saved; the pin will not come back at the next start.</translation>
    </message>
</context>
<context>
    <name>SelectWidget</name>
    <message>
        <source>填充颜色</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Choose colour</translation>
    </message>
</context>
</TS>
