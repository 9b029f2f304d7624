/*
 * Reads Qt translation sources (.ts) into a hash and serves them as an installed translator. The
 * constructor fills the hash and installs the object last, so lookups start with all texts in
 * place; the destructor takes it out again.
 */
#include "support/SourceTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

SourceTranslation::SourceTranslation(const QStringList &folders, const QString &language)
{
    for (const QString &folder : folders) {
        const QDir dir(QStringLiteral(KLV_SOURCE_DIR "/resources/%1/translations").arg(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            QString context;
            QString source;
            while (!xml.atEnd()) {
                // False at an end element too, so the loop goes on until the document ends or
                // fails to parse.
                if (!xml.readNextStartElement())
                    continue;
                if (xml.name() == QLatin1String("name"))
                    context = xml.readElementText();
                else if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText();
                else if (xml.name() == QLatin1String("translation")) {
                    // Child elements such as plural forms would otherwise raise a parse error and
                    // end the reading.
                    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    // Untranslated entries are not stored, so translate() returns a null string
                    // for them and Qt goes on to other translators or the source text.
                    if (!text.isEmpty())
                        m_texts.insert(context + QLatin1Char('\n') + source, text);
                }
            }
        }
    }
    QCoreApplication::installTranslator(this);
}

SourceTranslation::~SourceTranslation()
{
    QCoreApplication::removeTranslator(this);
}

QString SourceTranslation::translate(const char *context, const char *sourceText, const char *, int) const
{
    return m_texts.value(QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(sourceText));
}
