#pragma once

class QComboBox;
class QPushButton;
class QString;
class QWidget;

// What the instrument pages do so that names and button texts are never cut, in any language: a drop-down
// list opens as wide as its longest entry, and each entry, and the box while it shows a name too long for
// it, tells the whole name in its tool tip; a button is at least as wide as its text, whatever text it
// takes later on.
namespace WholeTexts {

void keepEntriesWhole(QComboBox *box);
// The least width at which the button shows the text whole: the measure by which a page's buttons widen.
int leastWidthFor(const QPushButton *button, const QString &text);
// Also for a box whose name the page must show: the box is never narrower than its longest entry, so that the
// one chosen reads whole in the box itself; the minimum width it had stays the least.
void showEntriesWhole(QComboBox *box);
// Every drop-down and push button of the page, as it is built.
void keepWholeIn(QWidget *page);

} // namespace WholeTexts
