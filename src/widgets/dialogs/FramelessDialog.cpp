#include "widgets/dialogs/FramelessDialog.h"

#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QChildEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <qdrawutil.h>

FramelessDialog::FramelessDialog(const QString &background, Drag drag, QWidget *parent)
    : QDialog(parent)
    , m_background(background)
    , m_drag(drag)
    , m_closeButton(new PushButton(this))
    , m_titleLabel(new Label(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // No padding: a parent's style sheet that pads its buttons (the main window's does) would shrink the picture.
    m_closeButton->setStyleSheet(
        QStringLiteral("PushButton{border:none;padding:0px;image:url(:/imgs/login_dialog/close_icon.png);}"));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->resize(24, 24);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setGeometry(16, 8, 91, 20);
    resize(m_background.size().isEmpty() ? QSize(501, 282) : m_background.size());
}

void FramelessDialog::setTitle(const QString &title)
{
    setWindowTitle(title); // what the task bar shows
    m_titleLabel->setType(Label::DialogTitle, title);
}

void FramelessDialog::resizeEvent(QResizeEvent *event)
{
    // 29 pixels from the right edge: x 472 in the common 501-pixel dialogs.
    m_closeButton->move(width() - 29, 9);
    QDialog::resizeEvent(event);
}

void FramelessDialog::showEvent(QShowEvent *event)
{
    // Built before the dialog's own content; kept above it so that a full-width layout never covers them.
    m_titleLabel->raise();
    m_closeButton->raise();
    // A dialog is placed when first shown; shown again (after a dialog that stood in for it), it would be placed
    // anew from the windows then on screen, which can put it in the screen's corner.
    if (!event->spontaneous() && m_hiddenAt && !testAttribute(Qt::WA_Moved))
        move(*m_hiddenAt);
    QDialog::showEvent(event);
}

void FramelessDialog::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        m_hiddenAt = pos();
    QDialog::hideEvent(event);
}

void FramelessDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.size() == size()) {
        painter.drawPixmap(0, 0, m_background);
    } else {
        // A dialog that its content made larger (or smaller) than its picture keeps the picture's corners, title
        // band and accent line, and stretches the rest, so that its frame and close button stay on it.
        const QMargins corners(121, 39, 9, 9);
        qDrawBorderPixmap(&painter, rect(), corners, m_background);
    }
    if (!isBusy())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(61, 243, 247), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(spinnerRect(), -m_spinnerAngle * 16, 270 * 16);
}

QRect FramelessDialog::spinnerRect() const
{
    return QRect(width() - 54, 13, 16, 16);
}

QRect FramelessDialog::spinnerArea() const
{
    // The arc's two-pixel pen, smoothed, reaches past the rectangle it is drawn on.
    return spinnerRect().adjusted(-2, -2, 2, 2);
}

void FramelessDialog::setBusy(bool busy)
{
    if (busy == isBusy())
        return;
    if (busy) {
        m_focusBeforeBusy = focusWidget();
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != m_closeButton && child != m_titleLabel && child->isEnabled()) {
                child->setEnabled(false);
                m_disabledWhileBusy << child;
                // The dialogs' sheets style their buttons without a disabled look; faded, they show that
                // they wait.
                if (!child->graphicsEffect()) {
                    auto *fade = new QGraphicsOpacityEffect(child);
                    fade->setObjectName(QStringLiteral("busyFade"));
                    fade->setOpacity(0.45);
                    child->setGraphicsEffect(fade);
                }
            }
        }
        setCursor(Qt::BusyCursor);
        m_busyTimer = startTimer(60);
    } else {
        for (const QPointer<QWidget> &child : std::as_const(m_disabledWhileBusy)) {
            if (!child)
                continue;
            child->setEnabled(true);
            if (child->graphicsEffect() && child->graphicsEffect()->objectName() == QLatin1String("busyFade"))
                child->setGraphicsEffect(nullptr);
        }
        m_disabledWhileBusy.clear();
        if (m_focusBeforeBusy && m_focusBeforeBusy->isEnabled() && m_focusBeforeBusy->isVisibleTo(this))
            m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
        m_focusBeforeBusy = nullptr;
        unsetCursor();
        killTimer(m_busyTimer);
        m_busyTimer = 0;
    }
    update(spinnerArea());
}

void FramelessDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_busyTimer) {
        QDialog::timerEvent(event);
        return;
    }
    m_spinnerAngle = (m_spinnerAngle + 30) % 360;
    update(spinnerArea());
}

bool FramelessDialog::event(QEvent *event)
{
    // A file dialog opened over this one would take its light text, made for the dark picture, onto its own
    // light body: it reads in the colours of its own palette.
    if (event->type() == QEvent::ChildPolished) {
        auto *files = qobject_cast<QFileDialog *>(static_cast<QChildEvent *>(event)->child());
        if (files && files->styleSheet().isEmpty())
            files->setStyleSheet(QStringLiteral(
                "QLabel, QCheckBox, QRadioButton, QToolButton, QLineEdit, QComboBox, QAbstractItemView, QHeaderView "
                "{ color: palette(text); }"));
    }
    return QDialog::event(event);
}

void FramelessDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->position().toPoint();
        m_pressedHere = true;
    }
    QDialog::mousePressEvent(event);
}

void FramelessDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press of the dialog's own starts a drag: a button that took the press passes on the moves it does not
    // want, and those must not move the dialog from an old press position.
    const bool inBand = QRect(0, 0, width(), TitleBandHeight).contains(m_pressPosition);
    if (m_pressedHere && (event->buttons() & Qt::LeftButton) && (m_drag == Drag::WholeWindow || inBand))
        move(event->globalPosition().toPoint() - m_pressPosition);
    QDialog::mouseMoveEvent(event);
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedHere = false;
    QDialog::mouseReleaseEvent(event);
}
