/*
 * Shows a resistance or voltage reading in large type in a frameless window, with a small dialog
 * for its title and on-top setting. setMeasureMode puts up the idle text and showValue a reading;
 * both choose the mode sign and then fit the font to the new text. As there is no native frame,
 * the mouse handlers move and resize the window, sharing the press point and the edges from press
 * to release. The title and the on-top choice live in g_customTitle and g_windowOnTop, and user
 * changes to them are also written to QSettings.
 */
#include "pages/measure/ProjectionScreen.h"

#include "core/Preferences.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString DiodeIcon = QStringLiteral(":/imgs/projection_screen_widget/deep_diode_icon.png");
const QString DcIcon = QStringLiteral(":/imgs/projection_screen_widget/deep_DC_icon.png");

const QColor ValueOrange(0xF4, 0x98, 0x42);

QColor bodyGround()
{
    return QColor(g_darkTheme ? "#303438" : "#E8EBFF");
}

// An empty selector gives bare declarations, which Qt applies to the widget and its children
// alike. With "#widget{" the rule is closed by the last argument and keeps to the widget of that
// name, so the border does not appear on the fields inside.
QString bodyStyle(const char *selector)
{
    return QStringLiteral("%1background-color:%2;border: 1px solid %3%4")
        .arg(QLatin1String(selector), bodyGround().name(QColor::HexRgb).toUpper(),
            g_darkTheme ? QStringLiteral("#121518") : QStringLiteral("#B3BDFF"), QLatin1String(*selector ? "}" : ""));
}

// The title bar carries the white title and marks and the chosen pin's yellow: the light theme's blue is taken
// darker in its own hue until the yellow, its faintest mark, reads on it.
QColor titleGround()
{
    return g_darkTheme ? QColor(0x23, 0x46, 0x60) : readableInk(QColor(0x00, 0x96, 0xFB), QColor(0xFF, 0xD3, 0x3D));
}

QString titleStyle()
{
    return QStringLiteral("background-color:%1").arg(titleGround().name(QColor::HexRgb).toUpper());
}

// The mode sign in the sign's orange, lighter or darker only as far as it must to read on the title bar. Its
// strokes are thin: the ink is chosen so that its most solid pixel, blended on the bar, reads.
QPixmap readableSign(const QString &picture)
{
    const QColor ground = titleGround();
    // In this format pixel() yields the plain alpha of each point, and the painter below can
    // recolour the image in place.
    QImage sign = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    int solid = 0;
    for (int y = 0; y < sign.height(); ++y)
        for (int x = 0; x < sign.width(); ++x)
            solid = std::max(solid, qAlpha(sign.pixel(x, y)));
    // A picture that did not load has no pixels and ends here too, before a blend with no opacity
    // is worked out.
    if (solid == 0)
        return QPixmap::fromImage(sign);
    // With a strongest alpha of 204, a is 0.8: the eye gets 80 percent ink and 20 percent bar,
    // which contrasts less than the ink alone.
    const double a = solid / 255.0;
    const auto shown = [&](const QColor &ink) {
        return QColor::fromRgbF(float(ink.redF() * a + ground.redF() * (1 - a)),
            float(ink.greenF() * a + ground.greenF() * (1 - a)), float(ink.blueF() * a + ground.blueF() * (1 - a)));
    };
    QColor ink = ValueOrange;
    // Asks for a higher ratio each round until the blended colour, not the pure ink, reaches 4.5.
    // No two colours contrast by more than 21, so the loop ends after 67 rounds at most.
    for (double ratio = 4.5; ratio <= 21 && contrastRatio(shown(ink), ground) < 4.5; ratio += 0.25)
        ink = readableInk(ValueOrange, ground, ratio);
    // The sign's orange already reads, so the picture keeps its own colours.
    if (ink == ValueOrange)
        return QPixmap::fromImage(sign);
    QPainter painter(&sign);
    // SourceIn takes the colour from the fill and the opacity from the picture, so the strokes
    // keep their soft edges.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(sign.rect(), ink);
    // The painter must let go of the image before it is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(sign);
}

QString closePicture()
{
    return g_darkTheme ? QStringLiteral(":/imgs/login_dialog/close_icon.png")
                       : QStringLiteral(":/imgs/projection_screen_widget/close_icon_light.png");
}

QPushButton *titleButton(QWidget *parent, const char *name, const QString &style, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(30, 30);
    button->setStyleSheet(style);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Without tracking, a widget gets move events just while a button is held, and the resize cursors
// would not show on hovering. The children cover the window, so they need it as well; call this
// after they have been created.
void trackMouse(QWidget *widget)
{
    widget->setMouseTracking(true);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->setMouseTracking(true);
}

} // namespace

ProjectionScreen::ProjectionScreen(QWidget *parent, int mode) : QWidget(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("ProjectionScreen"));
    setMinimumSize(480, 200);
    resize(480, 200);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setFixedHeight(40);
    m_titleWidget->setAttribute(Qt::WA_StyledBackground);
    m_titleWidget->setStyleSheet(titleStyle());
    auto *titleRow = new QHBoxLayout(m_titleWidget);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(15, 0, 15, 0);
    auto *widget4 = new QWidget(m_titleWidget);
    widget4->setObjectName(QStringLiteral("widget_4"));
    auto *row4 = new QHBoxLayout(widget4);
    row4->setSpacing(15);
    row4->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(widget4);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("font-size:18px; color: white; font-weight: bold;"));
    m_signLabel = new QLabel(widget4);
    m_signLabel->setObjectName(QStringLiteral("signLabel"));
    m_signLabel->setFixedSize(30, 25);
    row4->addWidget(m_titleLabel);
    row4->addWidget(m_signLabel);
    titleRow->addWidget(widget4);
    titleRow->addSpacerItem(new QSpacerItem(237, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *widget5 = new QWidget(m_titleWidget);
    widget5->setObjectName(QStringLiteral("widget_5"));
    auto *row5 = new QHBoxLayout(widget5);
    row5->setSpacing(0);
    row5->setContentsMargins(0, 0, 0, 0);
    m_topBtn = titleButton(widget5, "topBtn",
        QStringLiteral("QPushButton{border:none;image:url(:/imgs/dialog/top.png);}QPushButton:checked{border:none;"
                       "image:url(:/imgs/dialog/top_checked.png);}"),
        tr("窗口置顶"));
    m_topBtn->setCheckable(true);
    m_setBtn = titleButton(widget5, "setBtn",
        QStringLiteral("QPushButton{border:none;image:url(:/imgs/projection_screen_widget/setup_icon.png);}"),
        tr("设置"));
    m_switchoverBtn = titleButton(widget5, "switchoverBtn",
        QStringLiteral("QPushButton{border:none;image:url(:/imgs/dialog/switchover_icon.png);}"), tr("阻值/电压切换"));
    m_closeBtn = titleButton(
        widget5, "closeBtn", QStringLiteral("QPushButton{border:none;image:url(%1);}").arg(closePicture()), tr("关闭"));
    for (QPushButton *button : {m_topBtn, m_setBtn, m_switchoverBtn, m_closeBtn})
        row5->addWidget(button);
    titleRow->addWidget(widget5);
    outer->addWidget(m_titleWidget, 0);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(bodyStyle(""));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_valueLabel = new QLabel(body);
    m_valueLabel->setObjectName(QStringLiteral("valueLabel"));
    // The label's size hint grows with its font. If the layout heeded it, a font fitted to a large
    // window would keep that window from being made smaller again.
    m_valueLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    // Orange, darker on the light body as far as it must to read there.
    m_valueLabel->setStyleSheet(
        QStringLiteral("color: %1").arg(readableInk(ValueOrange, bodyGround()).name(QColor::HexRgb).toUpper()));
    bodyLayout->addWidget(m_valueLabel, 2);
    outer->addWidget(body, 1);

    // Replaces all window flags, so it has to come before setOnTop, which adds or removes a single
    // one.
    setWindowFlags(Qt::FramelessWindowHint);
    setOnTop(g_windowOnTop);
    // setChecked does not emit clicked, so the saved setting is shown here without running
    // on_topBtn_clicked.
    m_topBtn->setChecked(g_windowOnTop);
    m_titleLabel->setText(g_customTitle.isEmpty() ? tr("自定义标题") : g_customTitle);
    trackMouse(this);
    // Close and switch-over are just passed on as signals: the window neither closes nor changes
    // its mode by itself on these clicks.
    connect(m_closeBtn, &QPushButton::clicked, this, &ProjectionScreen::signal_close);
    connect(m_switchoverBtn, &QPushButton::clicked, this, &ProjectionScreen::signal_switchover);
    connect(m_topBtn, &QPushButton::clicked, this, &ProjectionScreen::on_topBtn_clicked);
    connect(m_setBtn, &QPushButton::clicked, this, &ProjectionScreen::on_setBtn_clicked);
    // Comes last because it writes to the value and sign labels made above.
    setMeasureMode(mode);
}

// Mode 0 is resistance and any other number is voltage. The last reading is replaced by the idle
// text.
void ProjectionScreen::setMeasureMode(int mode)
{
    m_mode = mode;
    m_valueLabel->setText(mode == 0 ? QStringLiteral("OPEN") : QStringLiteral("+0.0000 v"));
    m_icon = readableSign(mode == 0 ? DiodeIcon : DcIcon);
    showIcon();
    fitValueFont();
}

void ProjectionScreen::showValue(const QString &type, const QString &value)
{
    if (type == QLatin1String("screen_r")) {
        // From 2 upwards a reading counts as open: "1.85" is shown as it came, "2.3" becomes
        // "OPEN". A text that is no number converts to 0 and is therefore shown unchanged.
        m_valueLabel->setText(value.toDouble() >= 2 ? QStringLiteral("OPEN") : value);
        m_mode = 0;
        m_icon = readableSign(DiodeIcon);
    } else if (type == QLatin1String("screen_v")) {
        const double v = value.toDouble();
        const double a = std::fabs(v);
        // Fewer decimals as the value grows keep the text short: 0.51234 gives "+ 0.5123 v", -3.3
        // gives "- 3.300 v" and 12.5 gives "+ 12.50 v". The size is judged before rounding and
        // without the sign.
        const int decimals = a < 1 ? 4 : a < 10 ? 3 : 2;
        m_valueLabel->setText(
            (v < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) + QString::number(a, 'f', decimals) + " v");
        m_mode = 1;
        m_icon = readableSign(DcIcon);
    }
    // Reached for an unknown type too, which leaves text, mode and sign as they were.
    showIcon();
    // Each reading has its own length: the font is fitted to it.
    fitValueFont();
}

void ProjectionScreen::showIcon()
{
    // m_icon stays at full size and is scaled to the label's fixed 30 by 25 on drawing.
    m_signLabel->setPixmap(m_icon.scaled(30, 25, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Qt hides a visible window when its flags change, so a caller whose window is already on screen
// must call show() afterwards.
void ProjectionScreen::setOnTop(bool onTop)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void ProjectionScreen::on_topBtn_clicked(bool checked)
{
    setOnTop(checked);
    // Brings the window back after the flag change. It keeps its place, since showEvent centres a
    // window that has not been moved yet.
    show();
    g_windowOnTop = checked;
    QSettings().setValue(QStringLiteral("IsWindowOnTop"), checked);
}

void ProjectionScreen::on_setBtn_clicked()
{
    // The dialog starts with the title on show. exec() waits here until it is closed, and Cancel
    // or the close button leaves everything as it was.
    auto *dialog = new ScreenSetDlg(nullptr, m_titleLabel->text());
    dialog->setOnTopChecked(g_windowOnTop);
    if (dialog->exec() == QDialog::Accepted) {
        g_windowOnTop = dialog->isOnTopChecked();
        // Checking the button from code does not emit clicked, so the flag, the show() and the
        // saving are done here.
        m_topBtn->setChecked(g_windowOnTop);
        setOnTop(g_windowOnTop);
        show();
        g_customTitle = dialog->customTitle();
        m_titleLabel->setText(g_customTitle);
        QSettings settings;
        settings.setValue(QStringLiteral("CustomTitle"), g_customTitle);
        settings.setValue(QStringLiteral("IsWindowOnTop"), g_windowOnTop);
    }
    // The dialog has no parent that would delete it.
    dialog->deleteLater();
}

void ProjectionScreen::fitValueFont()
{
    const int w = m_valueLabel->width();
    const int h = m_valueLabel->height();
    // 50 pixels are kept free in each direction. A label no larger than that, as it may be before
    // the first layout, leaves the font alone.
    if (w <= 50 || h <= 50 || m_valueLabel->text().isEmpty())
        return;
    QFont font = m_valueLabel->font();
    // Starts from the height and then shrinks in steps of 2: a label 160 high begins at (160 - 50)
    // * 0.8 = 88.
    int size = std::max(10, int((h - 50) * 0.8));
    int tried = size;
    for (; size > 5; size -= 2) {
        tried = size;
        font.setPixelSize(size);
        // The advance, not the ink: a label lays its text out by the advance, side bearings included.
        const QFontMetrics metrics(font);
        const int width = std::max(
            metrics.horizontalAdvance(m_valueLabel->text()), metrics.boundingRect(m_valueLabel->text()).width());
        if (width <= w - 50 && metrics.boundingRect(m_valueLabel->text()).height() <= h - 50)
            break;
    }
    // The last size measured, not the loop variable, which has gone one step further when nothing
    // fitted. In that case the text gets 6 or 7 pixels, depending on whether the start was even or
    // odd.
    font.setPixelSize(tried);
    m_valueLabel->setFont(font);
}

void ProjectionScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitValueFont();
}

// Centres the window on its first showing only. move() sets WA_Moved, so the show() after an
// on-top change leaves it where the user put it; spontaneous events come from the window system,
// as on restoring a minimised window.
void ProjectionScreen::showEvent(QShowEvent *event)
{
    // Placed by nobody, the window would open in the screen's corner, over the main window's tabs and buttons,
    // and stay on top of them: it opens in the middle of the screen of the window the user works in.
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        const QWidget *working = QApplication::activeWindow();
        // There is no active window while the user works in another application; the primary
        // screen then serves.
        const QScreen *shown = working ? working->screen() : QGuiApplication::primaryScreen();
        if (shown) {
            const QRect area = shown->availableGeometry();
            // On a free area of 1920 by 1040 at the origin, a window of 480 by 200 goes to (720,
            // 420). The area's own corner is added because a second screen need not start at 0.
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
    QWidget::showEvent(event);
    fitValueFont();
}

// Returns a sum of bits: 1 left, 2 top, 4 right, 8 bottom. The top left corner is 3, the bottom
// right 12, and 0 means the point is inside, off the border.
int ProjectionScreen::edgesAt(const QPoint &p) const
{
    int edges = 0;
    if (p.x() <= BorderWidth)
        edges |= 1;
    if (p.y() <= BorderWidth)
        edges |= 2;
    if (p.x() >= width() - BorderWidth)
        edges |= 4;
    if (p.y() >= height() - BorderWidth)
        edges |= 8;
    return edges;
}

void ProjectionScreen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // The border is tested before the title bar, as the two overlap: a press on the bar's upper
    // rim resizes and does not drag.
    if (const int edges = edgesAt(p)) {
        m_resizing = true;
        m_edges = edges;
        m_pressPoint = event->globalPosition().toPoint();
        event->accept();
    } else if (m_titleWidget->geometry().contains(p)) {
        m_dragging = true;
        // For a drag the field holds the pointer's offset from the window's corner, whereas for a
        // resize it holds a screen position.
        m_pressPoint = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void ProjectionScreen::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const bool held = event->buttons() & Qt::LeftButton;
    if (m_resizing && held) {
        const QPoint delta = global - m_pressPoint;
        // Each move is measured from the one before, because g starts from the geometry already
        // changed.
        m_pressPoint = global;
        QRect g = geometry();
        // Moving the left edge needs the check: at the minimum width setGeometry would keep the
        // size and push the whole window along. With a minimum of 480 and a width of 500, 10
        // pixels to the right are taken and 30 are refused.
        if ((m_edges & 1) && minimumWidth() < g.width() - delta.x())
            g.setLeft(g.left() + delta.x());
        // No check is needed on this side: the left edge stays put, and setGeometry holds the
        // width at the minimum.
        if (m_edges & 4)
            g.setWidth(g.width() + delta.x());
        if ((m_edges & 2) && minimumHeight() < g.height() - delta.y())
            g.setTop(g.top() + delta.y());
        if (m_edges & 8)
            g.setHeight(g.height() + delta.y());
        setGeometry(g);
        event->accept();
        return;
    }
    if (m_dragging && held) {
        // Keeps the grabbed point under the pointer: gripped at (100, 20) with the pointer now at
        // (600, 320), the window goes to (500, 300).
        move(global - m_pressPoint);
        event->accept();
        return;
    }
    // Neither resizing nor dragging: the cursor shows what a press here would do.
    const int edges = edgesAt(event->position().toPoint());
    const bool horizontal = edges & (1 | 4);
    const bool vertical = edges & (2 | 8);
    // Opposite corners share a cursor: top left and bottom right lie on one diagonal, top right
    // and bottom left on the other. Corners are tested before single edges, as they satisfy those
    // tests too.
    if (edges == (1 | 2) || edges == (4 | 8))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (4 | 2) || edges == (1 | 8))
        setCursor(Qt::SizeBDiagCursor);
    else if (horizontal)
        setCursor(Qt::SizeHorCursor);
    else if (vertical)
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void ProjectionScreen::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_resizing = false;
    m_edges = 0;
    setCursor(Qt::ArrowCursor);
    QWidget::mouseReleaseEvent(event);
}

ScreenSetDlg::ScreenSetDlg(QWidget *parent, const QString &title) : QDialog(parent)
{
    // Stays on top itself, or a projection window that is kept on top could cover it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The height is the title bar's 40 plus the body's 120; change them together.
    setFixedSize(375, 160);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setFixedHeight(40);
    m_titleWidget->setAttribute(Qt::WA_StyledBackground);
    m_titleWidget->setStyleSheet(titleStyle());
    auto *titleRow = new QHBoxLayout(m_titleWidget);
    titleRow->setContentsMargins(10, 0, 10, 0);
    auto *titleLabel = new Label(m_titleWidget);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setText(tr("设置"));
    titleLabel->setStyleSheet(QStringLiteral("font-size:18px; color: white; font-weight: bold;"));
    auto *closeBtn = new PushButton(m_titleWidget);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedSize(30, 30);
    closeBtn->setCursor(Qt::PointingHandCursor);
    closeBtn->setStyleSheet(QStringLiteral("PushButton{border:none;image:url(%1);}").arg(closePicture()));
    titleRow->addWidget(titleLabel);
    titleRow->addSpacerItem(new QSpacerItem(286, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleRow->addWidget(closeBtn);
    outer->addWidget(m_titleWidget);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setFixedHeight(120);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(bodyStyle("#widget{"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(20, 6, 20, 6);
    auto *label = new QLabel(tr("修改名称"), body);
    label->setObjectName(QStringLiteral("label"));
    m_titleLineEdit = new QLineEdit(title, body);
    m_titleLineEdit->setObjectName(QStringLiteral("titleLineEdit"));
    m_titleLineEdit->setMinimumHeight(25);
    m_alwaysOnTopBox = new QCheckBox(tr("窗口置顶"), body);
    m_alwaysOnTopBox->setObjectName(QStringLiteral("alwaysOnTopBox"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, body);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // The list's type is spelled out because the four pointers have different types and none could
    // be deduced.
    for (QWidget *w : std::initializer_list<QWidget *> {label, m_titleLineEdit, m_alwaysOnTopBox, buttons})
        bodyLayout->addWidget(w);
    outer->addWidget(body);
    if (g_darkTheme) {
        label->setStyleSheet(QStringLiteral("QLabel{color:white;}"));
        m_titleLineEdit->setStyleSheet(QStringLiteral("QLineEdit{ color: white; background-color: "
                                                      "transparent;border-radius: 3px; border: 1px solid #0AD6FB;}"));
        // The tick of the small dark dialogs, as in the resistance settings: the "_light" tick is the light pages'
        // dark one and would not read on this dialog's dark ground.
        m_alwaysOnTopBox->setStyleSheet(QStringLiteral(
            "QCheckBox{color:white;font-size:13px;}QCheckBox::indicator{width:10px;height:10px;border:1px solid "
            "white;border-radius:2px;}QCheckBox::indicator:checked{image:url(:/imgs/login_dialog/"
            "checkbox_icon.png);background-position:center;background-repeat:no-repeat;}"));
    } else {
        // The style's own box has a faint frame on the light body: the frame in the body's border colour, darker
        // only as far as it must to read, and the light pages' tick.
        m_alwaysOnTopBox->setStyleSheet(
            QStringLiteral("QCheckBox::indicator{width:10px;height:10px;border:1px solid %1;border-radius:2px;}"
                           "QCheckBox::indicator:checked{image:url(:/imgs/login_dialog/checkbox_icon_light.png);"
                           "background-position:center;background-repeat:no-repeat;}")
                .arg(readableInk(QColor(0xB3, 0xBD, 0xFF), bodyGround()).name()));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString ScreenSetDlg::customTitle() const
{
    return m_titleLineEdit->text();
}

bool ScreenSetDlg::isOnTopChecked() const
{
    return m_alwaysOnTopBox->isChecked();
}

void ScreenSetDlg::setOnTopChecked(bool checked)
{
    m_alwaysOnTopBox->setChecked(checked);
}

void ScreenSetDlg::mousePressEvent(QMouseEvent *event)
{
    // Remembered for every left press, on the title bar or not; mouseMoveEvent decides whether it
    // was a grip.
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    QDialog::mousePressEvent(event);
}

void ScreenSetDlg::mouseMoveEvent(QMouseEvent *event)
{
    // contentsRect is in the title bar's own coordinates and the press in the dialog's. They agree
    // because the bar sits at the dialog's top left corner with no margins; moving it would need a
    // mapping here.
    if ((event->buttons() & Qt::LeftButton) && m_titleWidget->contentsRect().contains(m_pressPosition))
        move(event->globalPosition().toPoint() - m_pressPosition);
    QDialog::mouseMoveEvent(event);
}
