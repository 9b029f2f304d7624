#include "pages/common/ButtonWidth.h"

#include "pages/common/WholeTexts.h"

#include <QPushButton>

#include <algorithm>

void fitWidthToTexts(QPushButton *button, const QStringList &texts)
{
    // The style sheet gives the button its font and padding.
    button->ensurePolished();
    // By the measure that widens a page's buttons, and no narrower than the style would lay out any of the texts,
    // so that no text it takes later widens it.
    const QString shown = button->text();
    int widest = 0;
    for (const QString &text : texts) {
        button->setText(text);
        widest = std::max({widest, WholeTexts::leastWidthFor(button, text), button->sizeHint().width()});
    }
    button->setText(shown);
    button->setMinimumWidth(std::max(widest, button->minimumWidth()));
}
