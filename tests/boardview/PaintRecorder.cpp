/*
 * Turns QPainter calls into a list of shapes that a test can count and compare, with no pixels
 * produced. QPainter hands state changes and primitives to the engine, which remembers the latest
 * pen and brush and appends shapes to its device's list. PaintRecorder::record runs the whole
 * cycle and returns a copy of that list, which Recording then filters by kind. Positions and sizes
 * are not kept.
 */
#include "PaintRecorder.h"

#include <QPainter>
#include <QTextItem>

namespace {

class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(PaintRecorder *device) : QPaintEngine(AllFeatures), m_device(device) { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Only the parts marked dirty are copied, so a pen set once holds for later shapes until
    // QPainter reports another.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawRects(const QRectF *, int count) override { record("rect", count); }
    void drawRects(const QRect *, int count) override { record("rect", count); }
    void drawEllipse(const QRectF &) override { record("ellipse", 1); }
    void drawEllipse(const QRect &) override { record("ellipse", 1); }
    // A batch of lines is one shape however many lines it holds, whereas three rects in one call
    // give three shapes.
    void drawLines(const QLineF *, int) override { record("lines", 1); }
    void drawLines(const QLine *, int) override { record("lines", 1); }
    void drawPath(const QPainterPath &) override { record("path", 1); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode mode) override
    {
        record(mode == PolylineMode ? "polyline" : "polygon", 1);
    }
    void drawPolygon(const QPoint *, int, PolygonDrawMode mode) override
    {
        record(mode == PolylineMode ? "polyline" : "polygon", 1);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { record("pixmap", 1); }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        record("image", 1);
    }
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        // Text keeps the brush's colour even when its style is NoBrush; record() stores an invalid
        // QColor in that case.
        PaintRecorder::Shape shape {"text", m_pen.color(), m_brush.color(), m_pen.widthF(), item.text()};
        m_device->shapes.append(shape);
    }

private:
    void record(const char *kind, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_device->shapes.append({QString::fromLatin1(kind), m_pen.color(),
                m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color(), m_pen.widthF(), {}});
        }
    }

    PaintRecorder *m_device;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace

PaintRecorder::PaintRecorder() : m_engine(new RecordingEngine(this))
{ }

PaintRecorder::~PaintRecorder()
{
    // The device owns the engine, and the engine's pointer back to the device owns nothing.
    delete m_engine;
}

QPaintEngine *PaintRecorder::paintEngine() const
{
    return m_engine;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 1000000; // large enough that nothing a test draws lies beyond it

    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 1;
    }
}

QStringList Recording::texts() const
{
    QStringList list;
    for (const Shape &shape : shapes) {
        if (shape.kind == QLatin1String("text"))
            list.append(shape.text);
    }
    return list;
}

QList<Recording::Shape> Recording::ofKind(const QString &kind) const
{
    QList<Shape> list;
    for (const Shape &shape : shapes) {
        if (shape.kind == kind)
            list.append(shape);
    }
    return list;
}

Recording PaintRecorder::record(const std::function<void(QPainter &)> &draw)
{
    PaintRecorder device;
    QPainter painter(&device);
    draw(painter);
    // The painter lets go of the device before the list is copied. The Recording holds its own
    // list, so it outlives the local device.
    painter.end();
    return Recording {device.shapes};
}
