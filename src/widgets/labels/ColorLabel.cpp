/*
 * Two clickable labels: a swatch that shows a colour and can have it changed through a chooser,
 * and a label that signals a left press.
 */
#include "widgets/labels/ColorLabel.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPointer>

ColorLabel::ColorLabel(QWidget *parent) : QLabel(parent)
{ }

void ColorLabel::setColorInfo(int index, const QColor &color, bool editable)
{
    m_index = index;
    m_color = color;
    m_editable = editable;
    showColor();
}

void ColorLabel::showColor()
{
    // Only red, green and blue are used, so the swatch is opaque whatever the colour's alpha.
    setStyleSheet(QStringLiteral("QLabel { background-color: rgb(%1, %2, %3); }")
                      .arg(m_color.red())
                      .arg(m_color.green())
                      .arg(m_color.blue()));
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_editable) {
        const QPointer<ColorLabel> self(this);
        const QColor chosen = QColorDialog::getColor(m_color, nullptr, tr("颜色选择"));
        if (!self)
            return; // its window was closed while the chooser was open
        // A cancelled chooser returns an invalid colour. The new one is stored before the signal,
        // so a slot that reads color() already sees it.
        if (chosen.isValid()) {
            m_color = chosen;
            showColor();
            emit updateColorSignal(m_index, m_color);
        }
    }
    QLabel::mouseReleaseEvent(event);
}

PassWordLabel::PassWordLabel(QWidget *parent) : QLabel(parent)
{ }

void PassWordLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}
