<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CKolFunction</name>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>板框</source>
        <translation>Board outline</translation>
    </message>
    <message>
        <source>板孔</source>
        <translation>Board holes</translation>
    </message>
    <message>
        <source>空脚</source>
        <translation>NC pins</translation>
    </message>
    <message>
        <source>接地</source>
        <translation>GND</translation>
    </message>
    <message>
        <source>焊盘</source>
        <translation>Pads</translation>
    </message>
    <message>
        <source>网络名</source>
        <translation>Net names</translation>
    </message>
    <message>
        <source>阻值</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>器件名</source>
        <translation>Part names</translation>
    </message>
    <message>
        <source>通孔</source>
        <translation>Through holes</translation>
    </message>
    <message>
        <source>一号脚</source>
        <translation>Pin 1</translation>
    </message>
    <message>
        <source>多选网络</source>
        <translation>Selected nets</translation>
    </message>
    <message>
        <source>网络中的器件</source>
        <translation>Parts on net</translation>
    </message>
    <message>
        <source>选中器件背景</source>
        <translation>Selected part</translation>
    </message>
    <message>
        <source>焊盘位号</source>
        <translation>Pad numbers</translation>
    </message>
    <message>
        <source>屏蔽罩</source>
        <translation>Shields</translation>
    </message>
    <message>
        <source>提示背景</source>
        <translation>Tip background</translation>
    </message>
    <message>
        <source>提示文字</source>
        <translation>Tip text</translation>
    </message>
    <message>
        <source>检测器件</source>
        <translation>Tested part</translation>
    </message>
    <message>
        <source>高亮网络</source>
        <translation>Highlighted net</translation>
    </message>
    <message>
        <source>二极体值</source>
        <translation>Diode values</translation>
    </message>
    <message>
        <source>原理图定位</source>
        <translation>From schematic</translation>
    </message>
    <message>
        <source>顶层</source>
        <translation>Top layer</translation>
    </message>
    <message>
        <source>底层</source>
        <translation>Bottom layer</translation>
    </message>
    <message>
        <source>飞线</source>
        <translation>Fly lines</translation>
    </message>
    <message>
        <source>过孔名</source>
        <translation>Via names</translation>
    </message>
    <message>
        <source>预留</source>
        <translation>Reserved</translation>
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
        <source>第十五层</source>
        <translation>Layer 15</translation>
    </message>
    <message>
        <source>第十六层</source>
        <translation>Layer 16</translation>
    </message>
    <message>
        <source>未知名称</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>高通CPU参考波形</source>
        <translation>Qualcomm CPU reference waveform</translation>
    </message>
    <message>
        <source>XXX参考波形</source>
        <translation>XXX reference waveform</translation>
    </message>
    <message>
        <source>YYY参考波形</source>
        <translation>YYY reference waveform</translation>
    </message>
    <message>
        <source>Qualcomm CPU reference waveform</source>
        <translation>Qualcomm CPU reference waveform</translation>
    </message>
    <message>
        <source>XXX reference waveform</source>
        <translation>XXX reference waveform</translation>
    </message>
    <message>
        <source>YYY reference waveform</source>
        <translation>YYY reference waveform</translation>
    </message>
</context>
<context>
    <name>UpdateFailure</name>
    <message>
        <source>文件太小，不是主程序</source>
        <translation>the file is too small to be the main program</translation>
    </message>
    <message>
        <source>新文件未能替换旧文件</source>
        <translation>the new files could not replace the old ones</translation>
    </message>
    <message>
        <source>文件大于服务器给出的大小或程序文件的上限</source>
        <translation>the file is larger than the server said or than any program file may be</translation>
    </message>
</context>
</TS>
