#pragma once

#include <QString>

class QColor;
class QTextEdit;

// The theme is read when a widget is built or painted; a change takes effect after the restart that the
// settings dialog asks for.

// "" in the dark theme, "_light" in the light theme.
QString themeSuffix();

// A picture path whose "%1" takes the theme suffix, as the fun_area_page icons use it.
QString themedPicture(const QString &pattern);

// The dark-theme or the light-theme value.
QString themed(const char *dark, const char *light);

// The accent blue behind white captions (checked tabs, filled buttons, selected rows), darkened in its own hue
// until white reads on it.
QString captionBlue();

// The accent blue as text or a mark on the light theme's grounds, darkened in its own hue until it reads on the
// darkest of them (the pale blue body behind the board's layer row); so it reads on the popup lists, the grey
// panels, the pale blue pages and white as well.
QColor lightPageAccent();

// The accent blue as text, a mark or a border on the theme's pages: as it is in the dark theme, the light
// pages' readable accent in the light theme.
QString accentInk();

// The same with the dark theme's accent of the caller's widget (the cyan of lists, fields and titles).
QString accentInk(const char *dark);

// The rows that the style marks as selected (lists, trees, tables, text) white on the caption blue, in both
// themes, as the program's own selected rows are: the style's own selection blue is too pale for white.
void useReadableSelection();

// Every field's placeholder (line edits, text boxes, editable lists) readable on the field's ground, in both
// themes: a style sheet's text colour gives the placeholder that colour at half strength, which fades below the
// ratio of text on light fields and on some dark ones. Where it would, the placeholder takes the colour it shows
// made just dark or light enough. Installed once on the application.
void useReadablePlaceholders();

// Links of a rich-text box in the accent of the theme, readable on the page's background. Set before the
// links are inserted.
void themeLinks(QTextEdit *view);

// The style-sheet rule that greys the buttons the selector names (as "PushButton") while they are disabled, in
// the theme's colours: caption, border and ground are seen not to act beside enabled ones, and the caption stays
// legible without reaching the ratio of text. Placed after the selector's other rules, it holds under the pointer.
QString disabledButtonRule(const QString &selector);

// The contrast ratio of two colours by their relative luminance, 1 to 21; text reads from 4.5.
double contrastRatio(const QColor &a, const QColor &b);

// The ink, made lighter or darker in its own hue until it reaches the ratio against the ground; as it is when it
// already does.
QColor readableInk(const QColor &ink, const QColor &ground, double ratio = 4.5);

// Its counterpart for a fill under white text (a badge, a tag, a tile): the fill made darker in its own hue until
// white reaches the ratio on it; as it is when it already does.
QColor readableFill(const QColor &fill, double ratio = 4.5);

// The cyan a white caption takes under the pointer, made light enough to read on the lightest of the button's
// picture across its middle third, where the caption stands.
QColor hoverCaption(const QString &picture);

// The ground of the function pages and of the panels beside the board: #23252c dark, #eef8ff light.
QColor panelGround();

// The red of abnormal ratings, warnings and voltage readouts as text or a mark on the ground: pure red taken
// lighter or darker in its own hue as far as it must to read there.
QColor readableRed(const QColor &ground);

// The same on the theme's panel, where the function pages stand.
QColor panelRed();
