#include "widgets/FunArea.h"

#include "core/Preferences.h"
#include "widgets/Theme.h"

#include <QHash>

#include <iterator>

namespace {

// Index order. The page names of 13 and 17 differ from the page objects' names; both are as the program
// has always written them.
const FunAreaEntry entries[] = {
    {"schematicBtn", QT_TRANSLATE_NOOP("FunAreaPage", "原理图"), ":/imgs/fun_area_page/schematic_icon%1.png",
        "schematicPage", "schematicPage"},
    {"resisPreviewBtn", QT_TRANSLATE_NOOP("FunAreaPage", "阻值分析"), ":/imgs/fun_area_page/resis_preview_icon%1.png",
        "resisPreviewPage", "resisPreviewPage"},
    {"digitalDetectBtn", QT_TRANSLATE_NOOP("FunAreaPage", "数字检测"), ":/imgs/fun_area_page/digital_detect_icon%1.png",
        "digitalDetectPage", "digitalDetectPage"},
    {"crashAnalysisBtn", QT_TRANSLATE_NOOP("FunAreaPage", "崩溃分析"), ":/imgs/fun_area_page/crash_analysis_icon%1.png",
        "crashAnalysisPage", "crashAnalysisPage"},
    {"faultLocationBtn", QT_TRANSLATE_NOOP("FunAreaPage", "故障定位"), ":/imgs/fun_area_page/fault_location_icon%1.png",
        "faultLocationPage", "faultLocationPage"},
    {"partSearchBtn", QT_TRANSLATE_NOOP("FunAreaPage", "器件查询"), ":/imgs/fun_area_page/part_search_icon%1.png",
        "partSearchPage", "partSearchPage"},
    {"hardwareSearchBtn", QT_TRANSLATE_NOOP("FunAreaPage", "硬盘查询"),
        ":/imgs/fun_area_page/harddisk_search_icon%1.png", "hardwareSearchPage", "hardwareSearchPage"},
    {"bootUpDetectBtn", QT_TRANSLATE_NOOP("FunAreaPage", "开机检测"), ":/imgs/fun_area_page/boot-up_detect_icon%1.png",
        "bootUpDetectPage", "bootUpDetectPage"},
    {"signalDetectBtn", QT_TRANSLATE_NOOP("FunAreaPage", "信号检测"), ":/imgs/fun_area_page/signal_detect_icon%1.png",
        "signalDetectPage", "signalDetectPage"},
    {"chipDetectBtn", QT_TRANSLATE_NOOP("FunAreaPage", "码片检测"), ":/imgs/fun_area_page/chip_detect_icon%1.png",
        "chipDetectPage", "chipDetectPage"},
    {"electronMicroscopyBtn", QT_TRANSLATE_NOOP("FunAreaPage", "显微镜"),
        ":/imgs/fun_area_page/electron_microscopy_icon%1.png", "electronMicroscopyPage", "electronMicroscopyPage"},
    {"fullWordBankBtn", QT_TRANSLATE_NOOP("FunAreaPage", "全字库"), ":/imgs/fun_area_page/full_word_bank%1.png",
        "fullWordBankPage", "fullWordBankPage"},
    {"chargeDetectBtn", QT_TRANSLATE_NOOP("FunAreaPage", "充电检测"), ":/imgs/fun_area_page/charge_detect_icon%1.png",
        "chargeDetectPage", "chargeDetectPage"},
    {"deviceMirrorBtn", QT_TRANSLATE_NOOP("FunAreaPage", "器件镜像"), ":/imgs/fun_area_page/mirror_icon%1.png",
        "deviceMirroringPage", "deviceMirrorPage"},
    {"communityBtn", QT_TRANSLATE_NOOP("FunAreaPage", "维修社区"), ":/imgs/fun_area_page/community_icon%1.png",
        "communityPage", "communityPage"},
    {"AIQuestionAnswerBtn", QT_TRANSLATE_NOOP("FunAreaPage", "AI问答"),
        ":/imgs/fun_area_page/Question_answer_icon%1.png", "AIQuestionAnswerPage", "AIQuestionAnswerPage"},
    {"functionAnnotationBtn", QT_TRANSLATE_NOOP("FunAreaPage", "功能注释"),
        ":/imgs/fun_area_page/function_annotation_icon%1.png", "functionAnnotationPage", "functionAnnotationPage"},
    {"wiringHarnessBtn", QT_TRANSLATE_NOOP("FunAreaPage", "3D线束"), ":/imgs/fun_area_page/3D_icon%1.png",
        "D3WiringHarnessage", "wiringHarnessPage"},
    {"customisationBtn", QT_TRANSLATE_NOOP("FunAreaPage", "自定义"), ":/imgs/fun_area_page/customisation_icon%1.png",
        nullptr, nullptr},
};

static_assert(std::size(entries) == FunCustomisation + 1 && FunCustomisation == FunAreaButtonCount);

} // namespace

const FunAreaEntry *funAreaEntry(int index)
{
    return index >= 0 && index < int(std::size(entries)) ? &entries[index] : nullptr;
}

QString funAreaIcon(int index, bool checked)
{
    const FunAreaEntry *entry = funAreaEntry(index);
    if (!entry)
        return {};
    const QString pattern = QString::fromLatin1(entry->icon);
    return checked ? pattern.arg(QStringLiteral("_checked")) : themedPicture(pattern);
}

QPixmap funAreaPicture(const QString &path)
{
    static QHash<QString, QPixmap> read;
    auto found = read.constFind(path);
    if (found == read.constEnd())
        found = read.insert(path, QPixmap(path));
    return *found;
}
