#pragma once

#include <QLocale>
#include <QTranslator>

namespace Platform {

// Qt's own texts. Qt 6 names the kinds of entries in its file dialog ("Folder", "Drive") in a context of their own
// that some of its catalogues, the Chinese ones among them, do not hold yet; the file dialog's own context holds
// the same words, and stands in for it.
class QtTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(
        const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const override;
};

// Loads Qt's own texts for the language (the buttons and labels of its file, colour and question dialogs): from
// the folder "translations" beside the program where an installation brings them, else from Qt's own folder.
// False when neither holds the language.
bool loadQtTranslation(QTranslator &translator, const QLocale &locale);

} // namespace Platform
