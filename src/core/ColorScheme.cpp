/*
 * Resolves drawing colours from three built-in schemes or from the user's own list, and prepares
 * the fonts for the board. Two numberings meet here: a colour index selects an entry of
 * g_layerColors, while an element position selects an entry of g_customColors, and
 * g_colorElementIndex leads from the second to the first. buildColorElements therefore has to run
 * before readCustomColors can supply defaults, and both before SetAllLayersColor can apply custom
 * colours. The lists are plain globals without locking.
 */
#include "core/ColorScheme.h"

#include "core/Preferences.h"
#include "core/base/Log.h"

#include <QCoreApplication>
#include <QSettings>

#include <array>

int g_colorScheme = 0;
// Addressed by colour index; SetAllLayersColor gives the list its length.
QList<QColor> g_layerColors;
QStringList g_colorElementNames;
QList<int> g_colorElementIndex;
// Addressed by element position, not by colour index: entry 2 belongs to the element at position
// 2, whose colour index is 6.
QList<QColor> g_customColors;
QList<QFont> g_boardFonts;
QList<QFont> g_boardFontsSmall;
int g_viaDiameter = 0;

namespace {

constexpr int BuiltInSchemes = 3;
constexpr int BuiltInIndexes = 99; // index 99 and beyond are black

// Stands for the background grey, which follows the theme at the moment a colour is taken.
constexpr QRgb ThemeGrey = 0;
// Fully opaque, so even black differs from ThemeGrey, whose alpha is 0; the same holds for each
// value made with qRgb.
constexpr QRgb Black = 0xff000000;

using SchemeRow = std::array<QRgb, BuiltInSchemes>;

// One row per colour index, one column per built-in scheme.
const std::array<SchemeRow, BuiltInIndexes> &builtInColors()
{
    // Built on the first call and shared by later ones.
    static const auto table = [] {
        std::array<SchemeRow, BuiltInIndexes> t;
        // Indexes that no line below names, such as 4, 92 and 94, stay black in all three schemes.
        t.fill({Black, Black, Black});
        const auto put = [&t](std::initializer_list<int> indexes, QRgb s0, QRgb s1, QRgb s2) {
            for (const int i : indexes)
                t[i] = {s0, s1, s2};
        };
        // For colours that are the same in each scheme.
        const auto all = [&put](std::initializer_list<int> indexes, QRgb c) { put(indexes, c, c, c); };
        all({0, 23, 24, 78}, qRgb(66, 137, 254));
        all({1, 6}, ThemeGrey);
        all({2, 25, 26, 79}, qRgb(169, 169, 169));
        all({3, 22, 87}, qRgb(255, 0, 0));
        put({5}, qRgb(8, 7, 3), qRgb(0, 102, 0), qRgb(0, 102, 0));
        put({7}, qRgb(248, 215, 140), qRgb(0, 0, 255), qRgb(0, 0, 255));
        put({8}, qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 0, 255));
        all({11, 17, 21, 27, 34, 35, 76, 84}, qRgb(240, 240, 240));
        all({12, 98}, qRgb(128, 64, 64));
        put({13}, qRgb(210, 105, 30), qRgb(128, 64, 64), qRgb(128, 64, 64));
        put({14}, qRgb(0, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 255));
        all({28, 29}, qRgb(240, 255, 240));
        all({30}, qRgb(0, 102, 0));
        all({32, 33, 90}, qRgb(101, 78, 58));
        put({40, 56}, qRgb(188, 142, 0), qRgb(16, 78, 139), qRgb(16, 78, 139));
        put({41, 57}, qRgb(112, 219, 250), qRgb(105, 139, 105), qRgb(105, 139, 105));
        put({42, 58}, qRgb(0, 204, 102), qRgb(71, 60, 139), qRgb(71, 60, 139));
        put({43, 59}, qRgb(153, 102, 255), qRgb(147, 112, 219), qRgb(147, 112, 219));
        put({44, 60}, qRgb(0, 255, 255), qRgb(0, 104, 139), qRgb(0, 104, 139));
        all({45, 61}, qRgb(128, 0, 128));
        put({46, 62}, qRgb(255, 0, 255), qRgb(0, 139, 139), qRgb(0, 139, 139));
        put({47, 63}, qRgb(128, 128, 0), qRgb(139, 101, 8), qRgb(139, 101, 8));
        all({48, 64}, qRgb(0, 104, 139));
        all({49, 54, 55, 65, 70, 71}, qRgb(16, 78, 139));
        put({50, 66}, qRgb(71, 60, 139), qRgb(16, 78, 139), qRgb(16, 78, 139));
        put({51, 67}, qRgb(147, 112, 219), qRgb(16, 78, 139), qRgb(16, 78, 139));
        put({52, 68}, qRgb(0, 0, 128), qRgb(16, 78, 139), qRgb(16, 78, 139));
        put({53, 69}, qRgb(255, 192, 203), qRgb(16, 78, 139), qRgb(16, 78, 139));
        put({77}, qRgb(8, 7, 3), qRgb(53, 48, 54), qRgb(5, 127, 5));
        put({80}, qRgb(248, 215, 140), qRgb(255, 215, 0), qRgb(242, 242, 0));
        all({81}, qRgb(82, 139, 139));
        all({82}, qRgb(139, 26, 26));
        put({83}, qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 127, 255));
        all({85}, qRgb(0, 255, 255));
        all({86}, qRgb(0, 255, 0));
        put({88}, qRgb(1, 233, 249), qRgb(238, 0, 238), qRgb(238, 0, 238));
        put({89}, qRgb(0, 0, 0), qRgb(0, 102, 0), qRgb(0, 0, 255));
        all({91, 97}, qRgb(255, 255, 255));
        all({93}, qRgb(139, 101, 139));
        all({95}, qRgb(139, 101, 8));
        all({96}, qRgb(255, 255, 0));
        return t;
    }();
    return table;
}

// The scheme must be 0 to 2, as it is used unchecked as a column; both callers narrow it first.
QColor builtInColor(int scheme, int index)
{
    if (index < 0 || index >= BuiltInIndexes)
        return QColor(Black);
    // The theme is consulted at each call, so a colour already copied into a list keeps its old
    // grey until it is taken again. Without this test the marker would come out as black, since
    // QColor ignores the alpha of a QRgb.
    const QRgb rgb = builtInColors()[index][scheme];
    if (rgb == ThemeGrey)
        return g_darkTheme ? QColor(125, 125, 125) : QColor(240, 240, 240);
    return QColor(rgb);
}

// Ties an entry of the settings list to the colour index it controls. Names may repeat, as two
// entries for ground use 79 and 2, so an element is identified by its position.
struct ColorElement
{
    // The untranslated source text, translated in buildColorElements.
    const char *name;
    int index;
};

// The settings dialog lists the elements in this order; custom colour i belongs to element i.
constexpr ColorElement ColorElements[] = {
    {QT_TRANSLATE_NOOP("CKolFunction", "背景"), 1},
    {QT_TRANSLATE_NOOP("CKolFunction", "板框"), 5},
    {QT_TRANSLATE_NOOP("CKolFunction", "板孔"), 6},
    {QT_TRANSLATE_NOOP("CKolFunction", "空脚"), 78},
    {QT_TRANSLATE_NOOP("CKolFunction", "接地"), 79},
    {QT_TRANSLATE_NOOP("CKolFunction", "接地"), 2},
    {QT_TRANSLATE_NOOP("CKolFunction", "空脚"), 0},
    {QT_TRANSLATE_NOOP("CKolFunction", "焊盘"), 80},
    {QT_TRANSLATE_NOOP("CKolFunction", "网络名"), 81},
    {QT_TRANSLATE_NOOP("CKolFunction", "阻值"), 82},
    {QT_TRANSLATE_NOOP("CKolFunction", "器件名"), 83},
    {QT_TRANSLATE_NOOP("CKolFunction", "通孔"), 84},
    {QT_TRANSLATE_NOOP("CKolFunction", "一号脚"), 85},
    {QT_TRANSLATE_NOOP("CKolFunction", "多选网络"), 86},
    {QT_TRANSLATE_NOOP("CKolFunction", "网络中的器件"), 87},
    {QT_TRANSLATE_NOOP("CKolFunction", "选中器件背景"), 88},
    {QT_TRANSLATE_NOOP("CKolFunction", "焊盘位号"), 89},
    {QT_TRANSLATE_NOOP("CKolFunction", "屏蔽罩"), 90},
    {QT_TRANSLATE_NOOP("CKolFunction", "提示背景"), 91},
    {QT_TRANSLATE_NOOP("CKolFunction", "提示文字"), 92},
    {QT_TRANSLATE_NOOP("CKolFunction", "检测器件"), 93},
    {QT_TRANSLATE_NOOP("CKolFunction", "高亮网络"), 3},
    {QT_TRANSLATE_NOOP("CKolFunction", "二极体值"), 95},
    {QT_TRANSLATE_NOOP("CKolFunction", "原理图定位"), 96},
    {QT_TRANSLATE_NOOP("CKolFunction", "顶层"), 12},
    {QT_TRANSLATE_NOOP("CKolFunction", "底层"), 13},
    {QT_TRANSLATE_NOOP("CKolFunction", "飞线"), 97},
    {QT_TRANSLATE_NOOP("CKolFunction", "过孔名"), 94},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "预留"), 4},
    {QT_TRANSLATE_NOOP("CKolFunction", "第一层"), 40},
    {QT_TRANSLATE_NOOP("CKolFunction", "第二层"), 41},
    {QT_TRANSLATE_NOOP("CKolFunction", "第三层"), 42},
    {QT_TRANSLATE_NOOP("CKolFunction", "第四层"), 43},
    {QT_TRANSLATE_NOOP("CKolFunction", "第五层"), 44},
    {QT_TRANSLATE_NOOP("CKolFunction", "第六层"), 45},
    {QT_TRANSLATE_NOOP("CKolFunction", "第七层"), 46},
    {QT_TRANSLATE_NOOP("CKolFunction", "第八层"), 47},
    {QT_TRANSLATE_NOOP("CKolFunction", "第九层"), 48},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十层"), 49},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十一层"), 50},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十二层"), 51},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十三层"), 52},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十四层"), 53},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十五层"), 54},
    {QT_TRANSLATE_NOOP("CKolFunction", "第十六层"), 55},
};

} // namespace

namespace CKolFunction {

QColor getLayerColor(int index)
{
    // Values other than 1 and 2 read column 0.
    const int scheme = (g_colorScheme == 1 || g_colorScheme == 2) ? g_colorScheme : 0;
    return builtInColor(scheme, index);
}

// A built-in scheme looks the colour up by element, which is a colour index here, and ignores
// slot; the custom scheme does the reverse. When neither case applies, out keeps the value the
// caller gave it.
void getDefaultElementColor(QColor &out, int scheme, int element, int slot)
{
    if (scheme >= 0 && scheme < BuiltInSchemes)
        out = builtInColor(scheme, element);
    else if (scheme == CustomColorScheme && slot >= 0 && slot < g_customColors.size())
        out = g_customColors[slot];
}

// Rewrites entries in place and never resizes g_layerColors, so on an empty list it does nothing.
void applyCustomColors()
{
    if (g_colorScheme >= CustomColorScheme) {
        // The seven reserved elements share one index: the last of them wins.
        const qsizetype count
            = std::min({g_customColors.size(), g_colorElementIndex.size(), qsizetype(CustomColorCount)});
        for (qsizetype i = 0; i < count; ++i) {
            const int index = g_colorElementIndex[i];
            // Indexes outside the list are skipped, as it may not have been sized yet.
            if (index >= 0 && index < g_layerColors.size())
                g_layerColors[index] = g_customColors[i];
        }
        return;
    }
    // With a built-in scheme, each entry returns to its scheme colour, which also removes custom
    // colours applied earlier.
    for (qsizetype i = 0; i < g_layerColors.size(); ++i)
        g_layerColors[i] = getLayerColor(int(i));
}

void SetAllLayersColor()
{
    FunctionTrace trace(QStringLiteral("CKolFunction::SetAllLayersColor"));
    if (g_layerColors.size() < LayerColorCount) {
        g_layerColors.clear();
        g_layerColors.resize(LayerColorCount);
    }
    // The built-in colours go in first, because custom colours cover only the indexes that
    // elements name: index 7 has no element and keeps its built-in colour.
    for (int i = 0; i < LayerColorCount; ++i)
        g_layerColors[i] = getLayerColor(i);
    if (g_colorScheme == CustomColorScheme)
        applyCustomColors();
}

// Appends to both lists, so a second call would double them.
void buildBoardFonts()
{
    const QString family = QStringLiteral("Tahoma");
    for (int k = 0; k < BoardFontCount; ++k) {
        // Sizes are cut to whole points: k = 0 gives 18, and k = 1 gives 31 from 31.5.
        g_boardFonts.append(QFont(family, int((20 + 15 * k) * 0.9)));
        // The first small font has size 0, which keeps the font system's default size.
        g_boardFontsSmall.append(QFont(family, int((k + 1) * 0.9)));
    }
}

// Fills the two lists in step, so one position addresses the same element in both. It appends, and
// is meant to run once.
void buildColorElements()
{
    for (const ColorElement &element : ColorElements) {
        // Translated at the time of the call, so the translator has to be installed before; a
        // later language change doesn't reach these names.
        g_colorElementNames.append(QCoreApplication::translate("CKolFunction", element.name));
        g_colorElementIndex.append(element.index);
    }
}

void readCustomColors(QSettings &store)
{
    // An absent setting yields the default 0, which converts to a single byte; its length fails
    // the check in decodeCustomColors and leads to the defaults below.
    if (const auto stored = decodeCustomColors(store.value(QStringLiteral("selfColors"), 0).toByteArray())) {
        g_customColors.append(*stored);
        return;
    }
    // The defaults are the colours of scheme 0, one per element. The theme grey is fixed here as
    // an ordinary colour and no longer follows the theme.
    for (int i = 0; i < CustomColorCount && i < g_colorElementIndex.size(); ++i) {
        QColor color;
        getDefaultElementColor(color, 0, g_colorElementIndex[i], i);
        g_customColors.append(color);
    }
}

std::optional<QList<QColor>> decodeCustomColors(const QByteArray &stored)
{
    // Only the exact length is accepted, so data cut short or written for another number of
    // colours is refused as a whole.
    if (stored.size() != CustomColorCount * 4)
        return std::nullopt;
    QList<QColor> colors;
    colors.reserve(CustomColorCount);
    // Colour 2 takes bytes 8, 9 and 10; byte 11 is padding and is ignored. The quint8 casts matter
    // where char is signed: a byte of 254 would otherwise become -2, outside QColor's range.
    for (int i = 0; i < CustomColorCount; ++i)
        colors.append(QColor(quint8(stored[4 * i]), quint8(stored[4 * i + 1]), quint8(stored[4 * i + 2])));
    return colors;
}

// Writes the layout that decodeCustomColors reads; the result is accepted there only if the list
// holds exactly CustomColorCount colours. Alpha isn't stored.
QByteArray encodeCustomColors(const QList<QColor> &colors)
{
    QByteArray bytes;
    bytes.reserve(colors.size() * 4);
    for (const QColor &color : colors) {
        bytes.append(char(color.red()));
        bytes.append(char(color.green()));
        bytes.append(char(color.blue()));
        // Keeps each colour four bytes long.
        bytes.append('\0');
    }
    return bytes;
}

} // namespace CKolFunction
