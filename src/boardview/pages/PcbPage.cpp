#include "boardview/pages/PcbPage.h"

#include "boardview/items/BoardLook.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/FaultNotes.h"
#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/Panels.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const MiddleCaptions[PcbPage::MiddleLayers]
    = {QT_TRANSLATE_NOOP("PcbPage", "第一层"), QT_TRANSLATE_NOOP("PcbPage", "第二层"),
        QT_TRANSLATE_NOOP("PcbPage", "第三层"), QT_TRANSLATE_NOOP("PcbPage", "第四层"),
        QT_TRANSLATE_NOOP("PcbPage", "第五层"), QT_TRANSLATE_NOOP("PcbPage", "第六层"),
        QT_TRANSLATE_NOOP("PcbPage", "第七层"), QT_TRANSLATE_NOOP("PcbPage", "第八层"),
        QT_TRANSLATE_NOOP("PcbPage", "第九层"), QT_TRANSLATE_NOOP("PcbPage", "第十层"),
        QT_TRANSLATE_NOOP("PcbPage", "第十一层"), QT_TRANSLATE_NOOP("PcbPage", "第十二层"),
        QT_TRANSLATE_NOOP("PcbPage", "第十三层"), QT_TRANSLATE_NOOP("PcbPage", "第十四层")};

// The side padding that the buttons of a row too narrow for their captions keep.
constexpr int CompactButtonPadding = 2;

QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Black or white, whichever reads better on the colour.
QColor textOn(const QColor &background)
{
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

// The ground of the button row, that of the body in the main window's style sheet.
QColor rowGround()
{
    return QColor(themed("#1b1b20", "#bad5fe"));
}

QString checkedLook(int kind)
{
    const QColor background = BoardLook::color(kind);
    return QStringLiteral("QPushButton{background-color:rgb(%1);color:rgb(%2);}")
        .arg(rgb(background), rgb(textOn(background)));
}

} // namespace

const QList<int> &PcbPage::partKinds()
{
    static const QList<int> kinds {80, 79, 2, 0, 78, 7, 83, 85, 82, 95, 89, 81};
    return kinds;
}

PcbPage::PcbPage(int drawingIndex, const QString &partToLocate, QWidget *parent)
    : QWidget(parent), m_drawingIndex(drawingIndex), m_view(new InteractiveView(this))
{
    setObjectName(QStringLiteral("PcbPage"));
    resize(1325, 588);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_view);
    buildButtons();

    connect(m_view, &InteractiveView::colorsChanged, this, &PcbPage::styleButtons);
    connect(m_view, &InteractiveView::boardBuilt, this, &PcbPage::boardBuilt);
    connect(m_view, &InteractiveView::buildProgress, this, [this](int done, int total) {
        if (m_progress) {
            m_progress->setMaximum(total);
            m_progress->setValue(done);
        }
    });
    m_view->loadDataInSteps(drawingIndex, partToLocate);
    if (m_view->isBuilding()) {
        // A big board: the page shows how far its building got, and the view the board once it is built.
        m_view->hide();
        m_progress = new CustomProgressBar(this);
        m_progress->setObjectName(QStringLiteral("buildProgressBar"));
        m_progress->setFixedWidth(400);
        m_progress->setMaximum(1);
        m_progress->setValue(0);
        layout->insertWidget(0, m_progress, 1, Qt::AlignCenter);
    }
    m_copperCheckBox->setChecked(g_copperLineShow);
    if (DrawingInfo *d = drawingAt(drawingIndex)) {
        setPageClosed(*d, false);
        d->copperLinesShown = g_copperLineShow;
    }
}

void PcbPage::boardBuilt()
{
    if (m_progress) {
        m_progress->deleteLater();
        m_progress = nullptr;
        m_view->show();
    }
    if (m_view->boardUnreadable()) {
        showFailure();
        return;
    }
    const BoardLayout &board = m_view->layout();
    for (int k = 1; k <= MiddleLayers; ++k) {
        if (!board.hasLayer(39 + k) && !board.hasLayer(55 + k)) {
            m_layerButtons[k]->hide();
            --m_visibleLayerButtons;
        }
    }
}

// A board that could not be read leaves no empty view and no buttons that act on nothing: the page
// says what failed.
void PcbPage::showFailure()
{
    m_view->hide();
    if (auto *bar = findChild<QWidget *>(QStringLiteral("pcbBtnGroup")))
        bar->hide();
    auto *label = new QLabel(tr("PCB文件格式错误"), this);
    label->setObjectName(QStringLiteral("failureLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, label, 1);
}

PcbPage::~PcbPage()
{
    FunctionTrace trace(QStringLiteral("PcbPage::~PcbPage"));
    if (DrawingInfo *d = drawingAt(m_drawingIndex))
        setPageClosed(*d, true);
}

void PcbPage::buildButtons()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pcbBtnGroup"));
    bar->setMinimumHeight(31);
    bar->setMaximumSize(16777215, 31);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 1, 0, 0);
    auto *area = new ScrollArea(bar);
    area->setObjectName(QStringLiteral("pcbBtnGroupScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setType(ScrollArea::Horizontal);
    // A narrow board pane cuts the row: its scroll bar shows, so that the buttons past the end are seen to be there.
    area->setOverlayAlwaysShown(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("pcbBtnGroupScrollAreaContents"));
    contents->setGeometry(0, 0, 1365, 30);
    auto *row = new QHBoxLayout(contents);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    area->setWidget(contents);
    barLayout->addWidget(area);
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);

    m_copperCheckBox = new QCheckBox(tr("走线"), contents);
    m_copperCheckBox->setObjectName(QStringLiteral("copperCheckBox"));
    m_copperCheckBox->setChecked(true);
    row->addWidget(m_copperCheckBox);

    const auto button = [this, contents, row](const QString &name, const QString &text, bool checked) {
        auto *b = new QPushButton(text, contents);
        b->setObjectName(name);
        b->setCheckable(true);
        b->setChecked(checked);
        b->setMinimumHeight(30);
        row->addWidget(b);
        return b;
    };
    m_partsButton = button(QStringLiteral("aBtn"), tr("器件"), true);
    styleButton(m_partsButton, true, PartsKind);

    m_layerButtons.append(button(QStringLiteral("topBtn"), tr("顶层"), false));
    for (int k = 1; k <= MiddleLayers; ++k)
        m_layerButtons.append(button(QStringLiteral("mid%1Btn").arg(k), tr(MiddleCaptions[k - 1]), false));
    m_layerButtons.append(button(QStringLiteral("bottomBtn"), tr("底层 "), false));
    m_allCheckBox = new QCheckBox(QStringLiteral("ALL"), contents);
    m_allCheckBox->setObjectName(QStringLiteral("allCheckBox"));
    row->addWidget(m_allCheckBox);
    row->addStretch();
    m_buttonArea = area;
    // The viewport has its new width once the area has laid itself out; the row's own width changes with the
    // buttons that a board lacks.
    area->viewport()->installEventFilter(this);
    contents->installEventFilter(this);
    QMetaObject::connectSlotsByName(this);
}

bool PcbPage::eventFilter(QObject *watched, QEvent *event)
{
    if (m_buttonArea
        && ((watched == m_buttonArea->viewport() && event->type() == QEvent::Resize)
            || (watched == m_buttonArea->widget() && event->type() == QEvent::LayoutRequest)))
        fitButtonRow();
    return QWidget::eventFilter(watched, event);
}

int PcbPage::shownButtons() const
{
    int count = 0;
    for (const QPushButton *b : m_buttonArea->widget()->findChildren<QPushButton *>())
        count += b->isVisibleTo(m_buttonArea->widget()) ? 1 : 0;
    return count;
}

void PcbPage::fitButtonRow()
{
    QWidget *contents = m_buttonArea->widget();
    const int room = m_buttonArea->viewport()->width();
    const int width = contents->sizeHint().width();
    if (!m_compactRow) {
        if (width <= room)
            return;
        m_compactRow = true;
        contents->setStyleSheet(
            QStringLiteral("QPushButton{padding-left:%1px;padding-right:%1px;}").arg(CompactButtonPadding));
        // What each button gave up, measured and rounded up: the row goes back to its padding only once there
        // is room for it again, so that it does not switch to and fro.
        const int buttons = std::max(1, shownButtons());
        m_paddingGiven = std::max(0, (width - contents->sizeHint().width() + buttons - 1) / buttons);
        return;
    }
    if (width + m_paddingGiven * shownButtons() <= room) {
        m_compactRow = false;
        contents->setStyleSheet(QString());
    }
}

QList<int> PcbPage::layerKinds(int position) const
{
    if (position == 0)
        return {12};
    if (position == MiddleLayers + 1)
        return {13};
    // Middle layer k is layer 39 + k, or 55 + k in boards that number their middle layers from 56:
    // the button acts on those of the two that the board has.
    QList<int> kinds;
    const BoardLayout &board = m_view->layout();
    for (const int kind : {39 + position, 55 + position}) {
        if (board.hasLayer(kind))
            kinds.append(kind);
    }
    if (kinds.isEmpty())
        kinds.append(39 + position);
    return kinds;
}

void PcbPage::layerButtonToggled(int position, bool checked)
{
    const QList<int> kinds = layerKinds(position);
    applyLayerButton(m_layerButtons[position], checked, kinds.first(), kinds);
    countLayerButton(checked);
}

void PcbPage::applyLayerButton(QPushButton *button, bool checked, int kind, const QList<int> &kinds)
{
    if (kind == 12)
        m_topChecked = checked;
    if (kind == 13)
        m_bottomChecked = checked;
    styleButton(button, checked, kind);
    m_view->setLayersShown(kinds, checked);
}

void PcbPage::styleButton(QPushButton *button, bool checked, int kind)
{
    const QColor c = BoardLook::color(kind);
    // Unchecked, the caption keeps its layer's hue, lightened or darkened until it reads on the row.
    button->setStyleSheet(checked ? checkedLook(kind)
                                  : QStringLiteral("QPushButton{background:transparent;color:rgb(%1);}")
                                        .arg(rgb(readableInk(c, rowGround()))));
}

void PcbPage::styleButtons()
{
    styleButton(m_partsButton, m_partsButton->isChecked(), PartsKind);
    // A layer button that was never switched keeps the plain look it opened with.
    for (qsizetype position = 0; position < m_layerButtons.size(); ++position) {
        QPushButton *button = m_layerButtons[position];
        if (!button->styleSheet().isEmpty())
            styleButton(button, button->isChecked(), layerKinds(int(position)).first());
    }
}

void PcbPage::countLayerButton(bool checked)
{
    m_checkedLayerCount += checked ? 1 : -1;
    if (DrawingInfo *d = drawingAt(m_drawingIndex))
        d->checkedMiddleLayers = m_checkedLayerCount - (m_topChecked ? 1 : 0) - (m_bottomChecked ? 1 : 0);
    const bool blocked = m_allCheckBox->blockSignals(true);
    m_allCheckBox->setChecked(m_checkedLayerCount == m_visibleLayerButtons);
    m_allCheckBox->blockSignals(blocked);
}

void PcbPage::on_allCheckBox_clicked(bool)
{
    const bool blocked = m_allCheckBox->blockSignals(true);
    for (QPushButton *button : std::as_const(m_layerButtons)) {
        if (!button->isHidden())
            button->setChecked(true);
    }
    m_allCheckBox->setChecked(true);
    m_allCheckBox->blockSignals(blocked);
}

void PcbPage::on_aBtn_clicked(bool checked)
{
    applyLayerButton(m_partsButton, checked, PartsKind, partKinds());
}

void PcbPage::on_copperCheckBox_clicked(bool checked)
{
    if (DrawingInfo *d = drawingAt(m_drawingIndex))
        d->copperLinesShown = checked;
    g_copperLineShow = checked;
    QSettings().setValue(QStringLiteral("copperLineShowFlag"), checked);
    m_view->viewport()->update();
}
