/*
 * Builds the help text for each help type as one translated string. helpText picks the text by
 * type; the longer ones pass a list of source lines to lines(), which translates each and adds the
 * line ending. Nothing is cached, so a text follows the translators installed when it is asked
 * for. The source lines are lookup keys: a changed character, even a leading space, loses the
 * translation and shows the Chinese text until the translation files are renewed.
 */
#include "schematic/window/PdfOrImgShowWindow.h"

namespace {

// Each line is translated on its own.
QString lines(std::initializer_list<const char *> texts, const char *end)
{
    // tr gets a variable here, and lupdate collects literals only, so the texts in the lists carry
    // QT_TRANSLATE_NOOP. Its context has to name the class whose tr is called, or the lookup finds
    // nothing. The ending follows the last line too: "a" and "b" with "\n" give "a\nb\n".
    QString text;
    for (const char *line : texts)
        text += PdfOrImgShowWindow::tr(line) + QLatin1String(end);
    return text;
}

QString currentAnalysisHelp()
{
    // The entry " " between the two sections stands without the macro: with no translation, tr
    // hands it back as it is, and it shows as an empty line.
    return lines(
        {QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "支持设备:"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow",
                "KLV 稳压电源 P30、KLV 稳压电源 P60、KLV 智能电源 S1、开机线 BT-1、开机线 BT-2、开机线 BT-3"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "功能 :"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    查看设备开机时的实时电流曲线；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    将电流曲线保存到云端，日后对比分析。"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "1、电流分析操作指南："),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    1.1、选择要检测的机型；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    1.2、在“我的数据”中导入官方标准数据；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    1.3、给主板上电；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    1.4、点击开始，自动检测；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    1.5、点击停止，得出判断结果；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    1.6、停止后可自由缩放电流曲线查看细节。"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "注意："),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    录制从电流跳变时开始，录制时长不少于45秒；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    夹上夹子后的待机电流不得超过10mA，超过时请先排查漏电；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    蓝色曲线为官方标准曲线，红色曲线为您的曲线。"), " ",
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "2、保存个人的云端电流数据："),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    2.1、录制一条不少于45秒的电流曲线；"),
            QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "    2.2、点击保存，上传到云端。")},
        "\n");
}

QString signalDetectionHelp()
{
    // The brackets, exclamation marks and line breaks stay outside tr, so translators see just the
    // sentences. The closing line break puts the first step from lines() on a line of its own.
    const QString first = PdfOrImgShowWindow::tr("信号检测使用帮助") + QLatin1Char('\n') + QStringLiteral("【！！！")
        + PdfOrImgShowWindow::tr("请将文本拉到最后，可以查看总线录入机型") + QStringLiteral("！！！】\n")
        + QStringLiteral("【！！！") + PdfOrImgShowWindow::tr("切换功能时请重新点击刷新连接") + QStringLiteral("】\n");
    // The two ways of measuring repeat some steps word for word; equal texts in one context share
    // one translation, so rewording one copy needs a new entry for it. The adjacent literals of
    // the long heading join into a single key.
    return first
        + lines(
            {QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "一、设备的连接操作"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第一步：安装驱动程序；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第二步：用数据线将 HALBERN 连接到电脑；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第三步：点击刷新按钮，选择 HALBERN；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第四步：点击连接按钮。"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow",
                    "二、设备的测量操作（安卓机型无需连接 1.8/3.3；SDA/SCL 后的数字表示该总线可连接的点数，"
                    "点击可依次切换各点）"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "1.飞线测量"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第一步：选择机型的点位图；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第二步：选择总线和主板版本；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第三步：找到 SDA、SCL 和 1.8/3.3 的测试点；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第四步：用飞线将测试点和地线接到 HALBERN 的转接板；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第五步：点击开始检测；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第六步：点击结果中的器件，在点位图中定位。"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "2.表笔测量"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第一步：选择机型的点位图；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第二步：选择总线和主板版本；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第三步：找到 SDA、SCL 和 1.8/3.3 的测试点；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第四步：接好地线，用表笔分别点触 SDA 和 SCL；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第五步：点击开始检测；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "第六步：点击结果中的器件，在点位图中定位。"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "三、添加总线操作"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "1.打开机型的点位图；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "2.填写总线名称；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "3.选择主板版本；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "4.在点位图中选取 SDA 点并锁定；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "5.在点位图中选取 SCL 点并锁定；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "6.在点位图中选取 1.8/3.3 点并锁定；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "7.添加总线上的器件，并填写各器件的通道号；"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "8.点击保存总线。"),
                QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "注意：要删除已保存的总线，请先清空并删除其中已添加的器件。")},
            "\n");
}

} // namespace

QString PdfOrImgShowWindow::helpText(int type)
{
    switch (type) {
    case UartHelp:
        // These texts carry their own \r\n, so the ending is empty; passing "\n" would add a blank
        // line after each.
        return lines({QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "UART使用帮助\r\n"),
                         QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "1、连接uart设备\r\n"),
                         QT_TRANSLATE_NOOP("PdfOrImgShowWindow", "2、开始检测\r\n")},
            "");
    case CurrentAnalysisHelp:
        return currentAnalysisHelp();
    case ResistanceAnalysisHelp:
        return tr("阻值分析使用帮助\r\n");
    case SignalDetectionHelp:
        return signalDetectionHelp();
    default:
        // An unknown type gives a null string, not an error.
        return {};
    }
}
