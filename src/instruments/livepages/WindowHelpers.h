#pragma once

#include <QColor>
#include <QString>

class QObject;
class QWidget;

// Small helpers of the stations' windows.

// Installs the filter on the object and on every widget below it.
void installEventFilterRecursively(QObject *object, QObject *filter);
void setMouseTrackingRecursively(QWidget *widget, bool on);

// A fresh palette whose text colour is the colour: the button text of a plain QPushButton, the window text
// of a plain QLabel; any other class gets a fresh palette with nothing set. The widget is repainted.
void setWidgetTextColor(QWidget *widget, const QColor &colour);

// Returns once that many milliseconds have passed, processing the events that arrive meanwhile.
void waitProcessingEvents(int milliseconds);

// Moves the widget to the middle of the available area of the screen that shows the given window, the primary
// screen when there is none: the area's own origin counts, so a panel along the top or left edge or a second
// screen beside the first does not shift the widget off the middle.
void centerWidgetOnScreen(QWidget *widget, const QWidget *window = nullptr);

// The station's red as text or a mark (its voltage readouts, warnings and the gauge's marks): pure red taken as far
// darker as it must to read on the station's grounds, white and the light grey of its cells.
QColor stationRed();

// "color:" that red ";", for a style sheet.
QString stationRedSheet();

// Any other ink of the station's readouts (its green set values, orange powers), taken as far darker in its own hue
// as it must to read on the same grounds; and "color:" it ";" for a style sheet.
QColor stationInk(const QColor &ink);
QString stationInkSheet(const QColor &ink);

// "background:" the fill ";", the fill of a tile, tag, header or button that carries white text taken as far darker
// in its own hue as white needs.
QString stationFillSheet(const QColor &fill);

// The sheet of a tile of the output pages, orange while it has the focus and blue while not. Under a white caption
// the fill is darkened as far as white needs; under a dark one (the boot tile's black and red) it keeps its light
// fill, the blue lightened as far as the red needs.
QString stationTileSheet(bool focused, bool darkCaption = false);

// The boot tile's red caption: pure red taken as far darker as it must to read on the orange tile.
QColor stationTileRed();

// The hot-air page's inks (its red, olive and green digits, the heater's percentage, the curve's scales, the
// bars' frames), taken as far lighter in their own hue as they must to read on the page's dark ground.
QColor hotAirInk(const QColor &ink);

// The mode banner's inks, taken as far lighter in their own hue as they must to read on the banner's lightest blue,
// at its middle, where its centred text always stands.
QColor hotAirBannerInk(const QColor &ink);

// Sets the style sheet only when it differs from the one the widget has: setting one re-polishes the widget
// and its children even when the text is the same.
void setSheet(QWidget *widget, const QString &sheet);
