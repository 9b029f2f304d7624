#pragma once

#include <QString>

class HexTableModel;
class PushButton;
class QLabel;
class QTableView;
class QWidget;

// What the forms of the chip and port test pages share.
namespace FormParts {

// A push button of the themed framed look, with its object name and text.
PushButton *button(QWidget *parent, const char *objectName, const QString &text);
QLabel *label(QWidget *parent, const char *objectName, const QString &text);
// The justified label style of a Chinese interface.
void justifyInChinese(QLabel *label);
// The hex table of a chip image in the current theme: fixed sections, the address column wider, the ASCII
// column stretched, whole rows selected one at a time.
void setUpHexView(QTableView *view, HexTableModel *model);

} // namespace FormParts
