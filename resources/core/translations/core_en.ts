<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CKolFunction</name>
    <message>
        <source>背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板孔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空脚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>焊盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>器件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通孔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一号脚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多选网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络中的器件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选中器件背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>焊盘位号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏蔽罩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测器件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高亮网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二极体值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原理图定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顶层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>飞线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>过孔名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预留</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第五层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第六层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第七层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第八层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第九层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十一层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十二层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十三层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十四层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十五层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第十六层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高通CPU参考波形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX参考波形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYY参考波形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualcomm CPU reference waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX reference waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYY reference waveform</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
