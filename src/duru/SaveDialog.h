#pragma once

#include <QString>

class QWidget;

// Asks for the file that an image is saved as. The chosen filter's suffix is added to a name typed without one,
// and the dialog asks before an existing file is replaced. Empty when the user cancels.
QString askImageFileName(QWidget *parent, const QString &title);

// The name that a save proposes: "_" and the local date and time.
QString proposedImageName();
