#include "pages/common/ButtonWidth.h"

#include <QPushButton>

#include <algorithm>

void fitWidthToTexts(QPushButton *button, const QStringList &texts)
{
    // The style sheet gives the button its font.
    button->ensurePolished();
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(text));
    // Two border lines and a little air on each side of the text.
    constexpr int Room = 12;
    button->setMinimumWidth(widest + Room);
}
