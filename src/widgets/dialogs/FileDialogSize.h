#pragma once

#include <QRect>
#include <QSize>

// Qt's own file dialogs open at their size hint, which shortens the path of their folder box and cuts the
// columns of their detailed list. Installed once on the application, this opens each of them at the size below,
// over the place where it would have opened, within the screen.
void openFileDialogsWide();

// The size a file dialog opens at on a screen whose available area is given: room for the path and the columns,
// never more than nine tenths of the screen.
QSize fileDialogOpeningSize(const QRect &available);
