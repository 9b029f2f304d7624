#pragma once

#include <QHash>
#include <QStringList>
#include <QTranslator>

// The program's English texts for the folders named (as under resources/, "pages/bootdetect"), read from their
// translation sources, in place while it lives: a page built meanwhile reads as it does in the English program.
class SourceTranslation : public QTranslator
{
public:
    explicit SourceTranslation(const QStringList &folders, const QString &language = QStringLiteral("en"));
    ~SourceTranslation() override;

    bool isEmpty() const override { return m_texts.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;

private:
    QHash<QString, QString> m_texts; // context and source, joined by a newline
};
