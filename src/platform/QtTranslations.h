#pragma once

#include <QLocale>

class QTranslator;

namespace Platform {

// Loads Qt's own texts for the language (the buttons and labels of its file, colour and question dialogs): from
// the folder "translations" beside the program where an installation brings them, else from Qt's own folder.
// False when neither holds the language.
bool loadQtTranslation(QTranslator &translator, const QLocale &locale);

} // namespace Platform
