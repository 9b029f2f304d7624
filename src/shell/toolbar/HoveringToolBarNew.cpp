#include "shell/toolbar/HoveringToolBarNew.h"

#include "ui_HoveringToolBarNew.h"

#include "boardview/items/BoardLook.h"
#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/SystemUtilities.h"
#include "core/WindowState.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "platform/gui/Compositing.h"
#include "widgets/dialogs/MsgBox.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QWindow>

#include <algorithm>

HoveringToolBarNew *g_hoveringToolBar = nullptr;

namespace {

// The value setting of "fixFloatToolBar" that pins the bar to the board pane.
constexpr int PinnedToBoardPane = 2;

// The turn of the current board view's drawing, kept by its node code: a drawing at 0 has no entry.
void storeRotation(int degrees)
{
    const DrawingInfo *drawing = g_currentBoardView->drawing();
    if (!drawing)
        return;
    const int turned = ((g_pcbRotates.value(drawing->code).toInt() + degrees) % 360 + 360) % 360;
    if (turned == 0)
        g_pcbRotates.remove(drawing->code);
    else
        g_pcbRotates.insert(drawing->code, turned);
}

} // namespace

HoveringToolBarNew::HoveringToolBarNew(QWidget *parent) : QWidget(parent), ui(new Ui::HoveringToolBarNew)
{
    ui->setupUi(this);
    // A caption with an ampersand ("AI Q&A") shows it, instead of underlining the letter after it.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->setText(button->text().replace(u'&', QLatin1String("&&")));
    // It never takes the keyboard: the main window keeps it, and with it the Space key of the show modes.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    // The buttons overlap: each reacts only where its picture is drawn.
    const struct
    {
        QPushButton *button;
        const char *picture;
    } shapes[] = {
        {ui->leftRotateBtn, ":/imgs/body_widget/left_rotate_icon_new_new.png"},
        {ui->rightRotateBtn, ":/imgs/body_widget/right_rotate_icon_new_new.png"},
        {ui->realBtn, ":/imgs/body_widget/real_icon_new_new.png"},
        {ui->leftFullBtn, ":/imgs/body_widget/left_full_icon_new_new.png"},
        {ui->rightFullBtn, ":/imgs/body_widget/right_full_icon_new_new.png"},
        {ui->AIBtn, ":/imgs/body_widget/ai_icon_new.png"},
    };
    for (const auto &shape : shapes) {
        const QPixmap picture(QString::fromLatin1(shape.picture));
        if (!picture.isNull())
            shape.button->setMask(picture.mask());
    }
    // Presses on these reach the bar too, so that it is dragged by them; a drag does not click.
    for (PushButton *button : {ui->leftRotateBtn, ui->rightRotateBtn, ui->realBtn, ui->leftFullBtn, ui->rightFullBtn})
        button->setType(PushButton::DragTolerant, QString(), QString());
    for (const QPushButton *button : buttons())
        m_oneRow.append(button->geometry());
    setForm(Form::OneRow);
    if (parent)
        parent->installEventFilter(this);
}

HoveringToolBarNew::~HoveringToolBarNew()
{
    FunctionTrace trace(QStringLiteral("HoveringToolBarNew::~HoveringToolBarNew"));
    delete ui;
}

void HoveringToolBarNew::setBoardShown(bool board)
{
    for (QPushButton *button : {ui->leftRotateBtn, ui->rightRotateBtn, ui->realBtn})
        button->setEnabled(board);
}

QList<QPushButton *> HoveringToolBarNew::buttons() const
{
    return {ui->leftRotateBtn, ui->rightRotateBtn, ui->realBtn, ui->leftFullBtn, ui->rightFullBtn, ui->AIBtn};
}

namespace {

// The first of the buttons that switch the show mode; it and the buttons after it form the second row.
constexpr int ShowModeButtons = 3;
constexpr int RowGap = 3;

struct Placed
{
    QList<QRect> places; // null for a button that is not shown
    QSize size;
};

Placed lay(const QList<QRect> &oneRow, HoveringToolBarNew::Form form)
{
    using Form = HoveringToolBarNew::Form;
    Placed placed;
    if (oneRow.size() <= ShowModeButtons)
        return placed;
    int firstRowBottom = 0;
    for (int i = 0; i < ShowModeButtons; ++i)
        firstRowBottom = std::max(firstRowBottom, oneRow[i].bottom() + 1);
    // The later buttons keep their places to each other, from the left edge.
    const QPoint shift(-oneRow[ShowModeButtons].x(), form == Form::TwoRows ? firstRowBottom + RowGap : 0);
    QRect all;
    for (int i = 0; i < oneRow.size(); ++i) {
        QRect place = oneRow[i];
        if (form != Form::OneRow && i >= ShowModeButtons)
            place.translate(shift);
        else if (form == Form::ShowModesOnly)
            place = QRect();
        placed.places.append(place);
        all |= place;
    }
    // The window is as large as its buttons, so that no empty edge of it lies over what is beneath.
    placed.size = QSize(all.right() + 1, all.bottom() + 1);
    return placed;
}

} // namespace

QSize HoveringToolBarNew::formSize(Form form) const
{
    return lay(m_oneRow, form).size;
}

void HoveringToolBarNew::setForm(Form form)
{
    const Placed placed = lay(m_oneRow, form);
    const QList<QPushButton *> all = buttons();
    for (int i = 0; i < all.size() && i < placed.places.size(); ++i) {
        all[i]->setVisible(!placed.places[i].isNull());
        if (!placed.places[i].isNull())
            all[i]->setGeometry(placed.places[i]);
    }
    m_form = form;
    setFixedSize(placed.size);
}

void HoveringToolBarNew::on_realBtn_clicked()
{
    FunctionTrace trace(QStringLiteral("HoveringToolBarNew::on_realBtn_clicked"));
    if (!g_currentBoardView)
        return;
    QString message;
    if (g_currentBoardView->swtImageAvailable(message))
        g_currentBoardView->switchRealPhoto();
    else
        MsgBox::warning(message);
}

void HoveringToolBarNew::on_leftRotateBtn_clicked()
{
    FunctionTrace trace(QStringLiteral("HoveringToolBarNew::on_leftRotateBtn_clicked"));
    if (!g_currentBoardView)
        return;
    storeRotation(-90);
    g_currentBoardView->rotateView(-90);
}

void HoveringToolBarNew::on_rightRotateBtn_clicked()
{
    FunctionTrace trace(QStringLiteral("HoveringToolBarNew::on_rightRotateBtn_clicked"));
    if (!g_currentBoardView)
        return;
    storeRotation(90);
    g_currentBoardView->rotateView(90);
}

void HoveringToolBarNew::on_leftFullBtn_clicked()
{
    qDebug() << "HoveringToolBarNew::on_leftFullBtn_clicked";
    CKolFunction::nextFunAreaShowMode(ShowModeRequest::BoardFull, g_funAreaShowMode, g_funAreaLastShowMode);
    applyShowMode();
}

void HoveringToolBarNew::on_rightFullBtn_clicked()
{
    qDebug() << "HoveringToolBarNew::on_rightFullBtn_clicked";
    CKolFunction::nextFunAreaShowMode(ShowModeRequest::FunctionFull, g_funAreaShowMode, g_funAreaLastShowMode);
    applyShowMode();
}

void HoveringToolBarNew::applyShowMode()
{
    CKolFunction::applyFunAreaShowMode();
    emit funAreaShowModeChanged();
}

void HoveringToolBarNew::on_AIBtn_clicked()
{
    emit aiQuestionsRequested();
}

bool HoveringToolBarNew::eventFilter(QObject *watched, QEvent *event)
{
    // The main window makes its native window anew the first time it takes a page that draws through OpenGL, such
    // as a web page. The bar's window would still name the old one as the window it stays above and sink beneath
    // the main window: it is tied to the new one and, when shown, shown again so that the window manager learns it.
    if (event->type() == QEvent::WinIdChange && watched == parentWidget() && parentWidget()->internalWinId()) {
        if (QWindow *own = windowHandle())
            own->setTransientParent(parentWidget()->windowHandle());
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible()) {
                    hide();
                    show();
                }
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void HoveringToolBarNew::mousePressEvent(QMouseEvent *event)
{
    m_positionAtPress = pos();
    if (g_fixFloatToolBar != PinnedToBoardPane && event->button() == Qt::LeftButton)
        pressPos = event->position().toPoint();
}

void HoveringToolBarNew::mouseMoveEvent(QMouseEvent *event)
{
    if (g_fixFloatToolBar != PinnedToBoardPane && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - pressPos);
}

void HoveringToolBarNew::paintEvent(QPaintEvent *event)
{
    // Where nothing composites, what the buttons leave free would show black: it takes the background of the
    // board beneath, in the theme's colours.
    if (!Platform::desktopComposites())
        QPainter(this).fillRect(rect(), BoardLook::color(1));
    QWidget::paintEvent(event);
}

void HoveringToolBarNew::mouseReleaseEvent(QMouseEvent *)
{
    if (pos() != m_positionAtPress)
        emit dragged();
    g_floatToolBarPos = pos();
    QSettings().setValue(QStringLiteral("floatToolBarPos"), g_floatToolBarPos);
}
