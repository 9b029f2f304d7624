#pragma once

#include "widgets/dialogs/FramelessDialog.h"

#include <QGraphicsView>

class QPushButton;

// A view that shows one picture centred on the scene's origin, panned by dragging and zoomed by the wheel.
class ImgsShowGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ImgsShowGraphicsView(QWidget *parent = nullptr);

    // Shows the picture held by the bytes, in any format Qt reads; bytes it cannot read show nothing.
    void showImage(const QByteArray &data);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressPosition;
    QPoint m_lastPosition;
};

// A frameless viewer that pages through pictures held as bytes. The list is the caller's and must outlive the
// dialog.
class ImagesPreviewDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit ImagesPreviewDialog(const QList<QByteArray> &images, QWidget *parent = nullptr);

    int index() const { return m_index; }
    ImgsShowGraphicsView *view() const { return m_view; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }

private slots:
    void doLeftOpe();
    void doRightOpe();

private:
    QPushButton *arrowButton(const char *picture, int x);
    void showCurrent();

    const QList<QByteArray> &m_images;
    int m_index = 0;
    int m_count;
    ImgsShowGraphicsView *m_view;
    QPushButton *m_previous;
    QPushButton *m_next;
};
