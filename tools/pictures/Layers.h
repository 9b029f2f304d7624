#pragma once

#include <QPainter>
#include <QString>
#include <QStringList>

// Paints one layer of a picture (see PictureList.h) onto the picture's painter. The kinds:
//
//   icon NAME [box=x,y,w,h] [color=C] [rotate=deg] [bold=w]
//                                                    an icon of the icon folder, fitted into box, in colour C,
//                                                    its strokes w pixels wider
//   rect [box=] [radius=r] [fill=C] [border=C] [width=w]
//   ellipse [box=] [fill=C] [border=C] [width=w]
//   polygon points=x,y:x,y:... [fill=C] [border=C] [width=w]
//   line from=x,y to=x,y [color=C] [width=w]
//
// Numbers may use W and H (the picture's size) with + - * / and parentheses. box defaults to the whole
// picture; a border lies inside its box. A colour is a name, #rrggbb or #aarrggbb; a fill may be a gradient
// "C1>C2>..." (top to bottom) or "C1>>C2>>..." (left to right), with its stops spread evenly.
class LayerPainter
{
public:
    LayerPainter(QPainter &painter, QSize size, QString iconFolder);
    bool paint(const QStringList &layer);
    QString error() const { return m_error; }

private:
    bool paintIcon(const QString &name);
    bool paintShape(const QString &kind);
    bool paintLine();

    bool number(const QString &text, double &out);
    bool numbers(const QString &key, int count, QList<double> &out, const QList<double> &fallback = {});
    bool color(const QString &key, QColor &out, const QColor &fallback);
    bool brush(const QString &key, const QRectF &box, QBrush &out);
    QString value(const QString &key) const;
    bool fail(const QString &message);

    QPainter &m_painter;
    QSize m_size;
    QString m_iconFolder;
    QStringList m_settings;
    QString m_error;
};
