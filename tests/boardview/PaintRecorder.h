#pragma once

#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// What was drawn: each shape with the pen and brush colours it was drawn in, and each text.
struct Recording
{
    struct Shape
    {
        QString kind; // "rect", "ellipse", "polygon", "polyline", "lines", "path", "text"
        QColor pen;
        QColor brush;
        qreal penWidth = 0;
        QString text;
    };

    QList<Shape> shapes;
    QStringList texts() const;
    QList<Shape> ofKind(const QString &kind) const;
};

// A paint device that records what is drawn on it.
class PaintRecorder : public QPaintDevice
{
public:
    using Shape = Recording::Shape;

    // Runs draw with a painter on a fresh recorder.
    static Recording record(const std::function<void(QPainter &)> &draw);

    PaintRecorder();
    ~PaintRecorder() override;

    QPaintEngine *paintEngine() const override;
    QList<Shape> shapes;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPaintEngine *m_engine;
};
