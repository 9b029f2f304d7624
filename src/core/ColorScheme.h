#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

class QSettings;

// The board view's colours and fonts. Board layers and items take their colour by layer-colour
// index from g_layerColors and their fonts by zoom level from the font tables.

// 0, 1 and 2 are the built-in schemes, 3 the user's own colours.
extern int g_colorScheme;
inline constexpr int CustomColorScheme = 3;
inline constexpr int LayerColorCount = 100;
inline constexpr int CustomColorCount = 48;

extern QList<QColor> g_layerColors;
// The colour elements that the settings dialog shows, with the layer-colour index of each.
extern QStringList g_colorElementNames;
extern QList<int> g_colorElementIndex;
// The colours of scheme 3, one per colour element position 0..47.
extern QList<QColor> g_customColors;

inline constexpr int BoardFontCount = 400;
extern QList<QFont> g_boardFonts;
extern QList<QFont> g_boardFontsSmall;

// The diameter of every via in board units: 20 in the phone edition, 100 in the vehicle edition.
extern int g_viaDiameter;

namespace CKolFunction {

// The built-in colour of a layer-colour index in the current scheme (scheme 0 for a custom or
// unknown scheme); black outside 0..98.
QColor getLayerColor(int index);

// The colour a colour element has in a scheme: for 0..2 the built-in colour of its layer-colour
// index, for 3 custom colour number slot. Any other scheme leaves out as it is.
void getDefaultElementColor(QColor &out, int scheme, int element, int slot);

// Fills g_layerColors for the current scheme; scheme 3 writes the custom colours over it.
void applyCustomColors();
// Sets all 100 layer colours from the current scheme.
void SetAllLayersColor();

// The two font tables, 400 fonts each.
void buildBoardFonts();
// The 51 colour elements with their layer-colour indexes.
void buildColorElements();
// The stored custom colours, or the scheme-0 colours of the first 48 colour elements when the
// store has no valid set. Needs the colour elements.
void readCustomColors(QSettings &store);

// "selfColors" holds 48 colours of four bytes each: red, green, blue, 0.
std::optional<QList<QColor>> decodeCustomColors(const QByteArray &stored);
QByteArray encodeCustomColors(const QList<QColor> &colors);

} // namespace CKolFunction
