#pragma once

#include <QStringList>

class QPushButton;

// A button of a narrow page row: as narrow as the widest of the texts it shows, and no narrower, in place of the
// style's own least width (a least width it has already stays); a button that changes its text (connect, disconnect)
// keeps its width and its neighbours their places.
void fitWidthToTexts(QPushButton *button, const QStringList &texts);
