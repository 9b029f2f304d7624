<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FunArealDeviceMirroringPage</name>
    <message>
        <source>向左旋转</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>向右选择</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>焊盘位号</source>
        <translation>Pad no.</translation>
    </message>
    <message>
        <source>阻值</source>
        <translation>Ohms</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Volts</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
</context>
<context>
    <name>InteractiveView</name>
    <message>
        <source>PCB文件格式错误</source>
        <translation>The board file is damaged or of an unknown format.</translation>
    </message>
    <message>
        <source>深色背景模式实物图暂无</source>
        <translation>There is no board photo for the dark background yet.</translation>
    </message>
    <message>
        <source>浅色背景模式实物图暂无</source>
        <translation>There is no board photo for the light background yet.</translation>
    </message>
    <message>
        <source>未发现该位号焊盘，请确认点位图数据是否修改过</source>
        <translation>No pad with this designator. Check whether the board data was changed.</translation>
    </message>
    <message>
        <source>请在器件上操作</source>
        <translation>Use this on a part.</translation>
    </message>
    <message>
        <source>暂不支持对多个器件进行添加备注</source>
        <translation>A note cannot be added to several parts at once.</translation>
    </message>
    <message>
        <source>您还未选择需要添加故障备注的对象(焊盘、器件、网络)</source>
        <translation>First select the pad, part or net the fault note is for.</translation>
    </message>
    <message>
        <source>前面已选择了焊盘，继续多选只能选择焊盘</source>
        <translation>Pads are selected: only more pads can be added.</translation>
    </message>
    <message>
        <source>前面已选择了器件，继续多选只能选择器件</source>
        <translation>Parts are selected: only more parts can be added.</translation>
    </message>
    <message>
        <source>刷新(快捷键：ESC)</source>
        <translation>Refresh (Esc)</translation>
    </message>
    <message>
        <source>导出高清图片</source>
        <translation>Export HD picture</translation>
    </message>
    <message>
        <source>只显示当前网络</source>
        <translation>Show this net only</translation>
    </message>
    <message>
        <source>所有相通网络</source>
        <translation>All connected nets</translation>
    </message>
    <message>
        <source>器件置底</source>
        <translation>Parts to the back</translation>
    </message>
    <message>
        <source>器件镜像</source>
        <translation>Part mirror</translation>
    </message>
    <message>
        <source>删除镜像器件(快捷键：DEL)</source>
        <translation>Delete mirrored part (Del)</translation>
    </message>
    <message>
        <source>添加故障备注</source>
        <translation>Add fault note</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>删除镜像器件</source>
        <translation>Delete mirrored part</translation>
    </message>
</context>
<context>
    <name>JoinPage</name>
    <message>
        <source>显示飞线</source>
        <translation>Fly lines</translation>
    </message>
    <message>
        <source>添加故障备注</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>故障备注：</source>
        <translation>Fault note:</translation>
    </message>
    <message>
        <source>相通器件：</source>
        <translation>Connected parts:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>器件：</source>
        <translation>Part: </translation>
    </message>
    <message>
        <source>相通网络</source>
        <translation>Connected nets</translation>
    </message>
    <message>
        <source>网络：</source>
        <translation>Net: </translation>
    </message>
    <message>
        <source>相通器件</source>
        <translation>Connected parts</translation>
    </message>
    <message>
        <source>相通焊盘</source>
        <translation>Connected pads</translation>
    </message>
</context>
<context>
    <name>PcbPage</name>
    <message>
        <source>走线</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>器件</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>顶层</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>底层 </source>
        <translation>Bottom </translation>
    </message>
    <message>
        <source>第一层</source>
        <translation>Layer 1</translation>
    </message>
    <message>
        <source>第二层</source>
        <translation>Layer 2</translation>
    </message>
    <message>
        <source>第三层</source>
        <translation>Layer 3</translation>
    </message>
    <message>
        <source>第四层</source>
        <translation>Layer 4</translation>
    </message>
    <message>
        <source>第五层</source>
        <translation>Layer 5</translation>
    </message>
    <message>
        <source>第六层</source>
        <translation>Layer 6</translation>
    </message>
    <message>
        <source>第七层</source>
        <translation>Layer 7</translation>
    </message>
    <message>
        <source>第八层</source>
        <translation>Layer 8</translation>
    </message>
    <message>
        <source>第九层</source>
        <translation>Layer 9</translation>
    </message>
    <message>
        <source>第十层</source>
        <translation>Layer 10</translation>
    </message>
    <message>
        <source>第十一层</source>
        <translation>Layer 11</translation>
    </message>
    <message>
        <source>第十二层</source>
        <translation>Layer 12</translation>
    </message>
    <message>
        <source>第十三层</source>
        <translation>Layer 13</translation>
    </message>
    <message>
        <source>第十四层</source>
        <translation>Layer 14</translation>
    </message>
    <message>
        <source>PCB文件格式错误</source>
        <translation>The board file is damaged or of an unknown format.</translation>
    </message>
</context>
</TS>
