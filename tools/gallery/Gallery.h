#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QWidget;

// Pictures of widgets on the surface they stand on in the program, collected into one sheet per theme.
class Gallery
{
public:
    explicit Gallery(QString folder);

    // Grabs the widget (shown off screen first, so that layouts and style sheets apply) and deletes it.
    void add(const QString &name, QWidget *widget, const QColor &surface);
    // Writes the sheet of everything added since the last call.
    bool writeSheet(const QString &name);

private:
    struct Shot
    {
        QString name;
        QImage image;
    };
    QString m_folder;
    QList<Shot> m_shots;
};
