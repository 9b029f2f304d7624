#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// One picture of a list, with its theme variant already chosen: where it goes in the resources, its size in
// pixels and the layers that paint it, bottom first. A layer is a kind followed by key=value settings.
struct PictureEntry
{
    QString path;
    QSize size;
    QList<QStringList> layers;
    QString origin; // "file:line", for messages
};

// Reads picture lists. The format, one picture a line:
//
//   # comment
//   $name = text                     a macro: "$name" in later lines stands for text
//   path WxH layer [+ layer ...]
//
// A path may hold one group "{a,b,c}"; the line then stands for one picture per alternative, and a value
// written "x|y|z" takes its n-th alternative for the n-th picture (a value without "|" serves all of them).
// Later lists may use the macros of earlier ones, so a shared palette comes first. Paths take no macros: the
// build reads them too, to know what the renderer writes.
class PictureList
{
public:
    bool read(const QString &fileName);
    const QList<PictureEntry> &entries() const { return m_entries; }
    QString error() const { return m_error; }

private:
    bool readLine(QString line, const QString &origin);
    QString expandMacros(const QString &line) const;

    QList<QPair<QString, QString>> m_macros; // longest names first, so "$accent2" wins over "$accent"
    QList<PictureEntry> m_entries;
    QString m_error;
};

// Splits a path with one "{a,b}" group into its alternatives; a path without a group is its own only one.
QStringList expandPathVariants(const QString &path);
