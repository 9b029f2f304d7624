/*
 * Lays out the top bar, a row of menu buttons and a search box, and turns its clicks into calls on
 * the current board view or into signals for the window. One table describes the buttons, and the
 * button list and the fold menu's actions follow its order, so that one index serves for all
 * three. On a resize or a new right limit the bar works out again how many buttons fit and moves
 * the rest into the fold menu. The search works on the drawing set by setIndex: its names fill a
 * floating list that may belong to another widget, and a chosen or typed name leaves as a locate
 * request. The bar also stands in for a title bar: dragging it moves the window and a double click
 * maximises or restores it.
 */
#include "shell/TopForm.h"

#include "boardview/view/InteractiveView.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/ShowModes.h"
#include "core/base/DuruCommand.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "pages/measure/MultimeterScreen.h"
#include "platform/AppFolder.h"
#include "shell/FunAreaPage.h"
#include "shell/dialogs/SettingsDialog.h"
#include "widgets/ComboBoxes.h"
#include "widgets/FunArea.h"
#include "widgets/LineEdits.h"
#include "widgets/Lists.h"
#include "widgets/Theme.h"
#include "widgets/buttons/MenuItem.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>

#include <algorithm>

namespace {

// One button of the bar. The texts are merely marked for translation here; tr looks them up when
// the form is built.
struct MenuRow
{
    // The key by which menuItem finds the button, also given to its action in the fold menu. A
    // name changed here has to change in the lookups too, letter for letter.
    const char *objectName;
    const char *text;
    bool checkable;
    // A MenuItem type. It chooses the icon, and buildForm also tests it for the captions to
    // translate and the buttons that start checked.
    int type;
    const char *toolTip; // shown alone, in place of the text, outside Chinese
};

// The order is that of the row from left to right, and buttons fold from its end, so the settings
// button leaves first and the catalogue button last.
const MenuRow menuRows[] = {
    {"contentsMenuItem", QT_TRANSLATE_NOOP("TopForm", "目录"), true, MenuItem::Contents,
        QT_TRANSLATE_NOOP("TopForm", "目录")},
    {"labelMenultem", QT_TRANSLATE_NOOP("TopForm", "案例"), true, MenuItem::Label,
        QT_TRANSLATE_NOOP("TopForm", "案列")},
    {"notesMenuItem", QT_TRANSLATE_NOOP("TopForm", "投屏"), false, MenuItem::Disclaimer,
        QT_TRANSLATE_NOOP("TopForm", "投屏")},
    {"voltMenuItem", QT_TRANSLATE_NOOP("TopForm", "电压"), true, MenuItem::Volt, QT_TRANSLATE_NOOP("TopForm", "电压")},
    {"resisMenuItem", QT_TRANSLATE_NOOP("TopForm", "阻值"), true, MenuItem::Resis,
        QT_TRANSLATE_NOOP("TopForm", "阻值")},
    {"fullViewMenuItem", QT_TRANSLATE_NOOP("TopForm", "全显"), false, MenuItem::FullView,
        QT_TRANSLATE_NOOP("TopForm", "全显")},
    {"mirrorMenuItem", QT_TRANSLATE_NOOP("TopForm", "镜像"), true, MenuItem::Mirror,
        QT_TRANSLATE_NOOP("TopForm", "镜像")},
    {"zoomPlusMenuItem", QT_TRANSLATE_NOOP("TopForm", "放大"), false, MenuItem::ZoomPlus,
        QT_TRANSLATE_NOOP("TopForm", "放大")},
    {"zoomMinusMenuItem", QT_TRANSLATE_NOOP("TopForm", "缩小"), false, MenuItem::ZoomMinus,
        QT_TRANSLATE_NOOP("TopForm", "缩小")},
    {"flyLineMenuItem", QT_TRANSLATE_NOOP("TopForm", "飞线"), true, MenuItem::FlyLine,
        QT_TRANSLATE_NOOP("TopForm", "飞线")},
    {"dScreenMenuItem", QT_TRANSLATE_NOOP("TopForm", "双屏"), true, MenuItem::DoubleScreen,
        QT_TRANSLATE_NOOP("TopForm", "双屏")},
    {"paintMenuItem", QT_TRANSLATE_NOOP("TopForm", "画笔"), false, MenuItem::Paint,
        QT_TRANSLATE_NOOP("TopForm", "画笔")},
    {"setupMenuItem", QT_TRANSLATE_NOOP("TopForm", "设置"), false, MenuItem::Setup,
        QT_TRANSLATE_NOOP("TopForm", "设置")},
};

// The list grows by this much for each name until it reaches its greatest height: 15 names take
// 345 pixels, while 16 would take 368 and are held at 366.
constexpr int RowHeight = 23;
constexpr int MaxListHeight = 366;
// The list's y in the coordinates of the widget it was given to, not of this bar.
constexpr int ListTop = 56;
constexpr int VersionLabelWidth = 70;

// The row's geometry: the logo area at its left, the items and the gap before the search box.
constexpr int LogoAreaWidth = 480;
constexpr int LogoGap = 10; // between the version and the row, once the logo area gives way
constexpr int ItemWidth = 38;
constexpr int ItemHeight = 48;
constexpr int ItemSpacing = 10;
// Used both as the layout's spacing and in the sums of fitMenuRow and minimumSizeHint, which have
// to agree with what the layout does.
constexpr int GroupSpacing = 32;
constexpr int SearchFieldWidth = 180;
// The search box shortened, whatever the language: so the bar asks every language for the same least width.
constexpr int SearchBoxLeastWidth = 250;
// Lower bound for the shortened field when the kind box and the buttons alone use up most of the
// least width.
constexpr int SearchFieldFloor = 60;
constexpr int SearchFieldComfort = 120; // shorter, and the items fold first

// The gaps lie between the buttons, one fewer than there are buttons: 13 buttons take 13 * 38 + 12
// * 10 = 614 pixels. Without the test, none would give -10.
int rowWidth(int buttons)
{
    return buttons > 0 ? buttons * ItemWidth + (buttons - 1) * ItemSpacing : 0;
}

// Sorts its own copy of the names, so the drawing's record keeps its order. An empty filter lets
// each name through; otherwise the filter may match anywhere in the name, in either case.
void appendSearchNames(QStringList &out, QStringList names, const QString &filter)
{
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive))
            out << name;
    }
}

// A picture at its own size on screens of any density.
QPixmap sharpPicture(const QString &path, qreal ratio)
{
    const QPixmap picture(path);
    if (picture.isNull())
        return picture;
    // Scaled to device pixels and then marked with the ratio: a picture 24 pixels wide becomes 36
    // at a ratio of 1.5 and is still laid out as 24. Without the mark it would be drawn half as
    // large again.
    QPixmap scaled = picture.scaled(qRound(picture.width() * ratio), qRound(picture.height() * ratio),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// Gives null for -1, which stands for no drawing, and for a number past the end, so callers test
// the result and not the index. The pointer leads into nodeInfos itself; the callers here fetch it
// afresh for each use.
DrawingInfo *drawingRecord(int index)
{
    return index >= 0 && size_t(index) < CKolFunction::nodeInfos.size() ? &CKolFunction::nodeInfos[size_t(index)]
                                                                        : nullptr;
}

} // namespace

// The order counts: the tool tips have to be final before buildFoldMenu copies them as captions,
// and fitMenuRow needs both the version label's geometry and the fold menu. The search list starts
// without a parent, until setSearchListParent gives it one.
TopForm::TopForm(QWidget *parent) : QWidget(parent), m_searchList(new PartsNetsSearchListWidget)
{
    buildForm();
    const QString dark = themed("_hover", "");
    m_listBtn->setIcon(QIcon(QStringLiteral(":/imgs/top_form/searchbox_dropdown_icon%1.png").arg(dark)));
    m_searchBtn->setIcon(QIcon(themedPicture(QStringLiteral(":/imgs/top_form/searchbox_search_icon%1.png"))));
    m_listBtn->setIconSize(QSize(12, 12));
    m_searchBtn->setIconSize(QSize(12, 12));

    // The label stands outside the layout at a fixed place in the logo area, so fitMenuRow has to
    // keep the row clear of it through leastLogoArea.
    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setStyleSheet(QStringLiteral("QLabel{color:%1;font-size:14px;}").arg(themed("white", "black")));
    m_versionLabel->setText(
        CKolFunction::getEdition() == CKolFunction::VehicleEdition ? CKolFunction::g_appVerCar : g_appVer);
    // 70 pixels, or as wide as the version needs in the style's font: the logo area ends far to the right.
    m_versionLabel->ensurePolished();
    // Measured after polishing, as the style sheet's 14 pixel font would not yet count before it.
    const QSize text = m_versionLabel->fontMetrics().size(Qt::TextSingleLine, m_versionLabel->text());
    m_versionLabel->setGeometry(
        330, g_darkTheme ? 49 : 46, std::max(VersionLabelWidth, text.width() + 2), std::max(14, text.height()));

    m_classifyBox->setView(new QListView(m_classifyBox));
    // In the other languages the buttons show an icon alone and the caption moves to the tool tip.
    // The index fits menuRows because m_items was filled from it in order and the fold button is
    // not in the list.
    if (CKolFunction::loginInfo.language != 1) {
        for (int i = 0; i < m_items.size(); ++i) {
            m_items[i]->setText(QString());
            m_items[i]->setToolTip(tr(menuRows[i].toolTip));
        }
    }
    m_searchList->hide();
    connect(m_searchList, &QListWidget::currentTextChanged, this, &TopForm::doCurrentTextChanged);
    // The filter sits on the application because a press that should close the search list can
    // land on a widget outside this bar.
    qApp->installEventFilter(this);

    // The setting says hidden while the button says shown, hence the negation here and in the
    // click handler. Setting the check from code emits no clicked signal, so nothing is written
    // back.
    const bool notesHidden = CKolFunction::getEdition() == CKolFunction::VehicleEdition ? g_hideFaultRemarkItemsCar
                                                                                        : g_hideFaultRemarkItems;
    MenuItem *label = menuItem(QStringLiteral("labelMenultem"));
    label->setChecked(!notesHidden);
    label->updateIcon(!notesHidden);
    connectMenuItems();
    buildFoldMenu();
    fitMenuRow();
}

namespace {

// The fold menu draws its icons at the size they are drawn for, as the bar shows them: scaled down to the small
// icon size, their thin lines blur below what reads.
class FoldMenuStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_SmallIconSize)
            return 24; // the size of the bar's icons
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

// Makes one hidden action for each button, in the order of m_items; fitMenuRow decides which of
// them show, and the handler of aboutToShow brings their state up to date.
void TopForm::buildFoldMenu()
{
    m_foldMenu = new QMenu(this);
    // A widget does not take ownership of a style set on it, so the style is made a child of the
    // menu and goes with it.
    auto *style = new FoldMenuStyle;
    style->setParent(m_foldMenu);
    m_foldMenu->setStyle(style);
    m_foldMenu->setObjectName(QStringLiteral("foldMenu"));
    m_foldMenu->setStyleSheet(
        QStringLiteral("QMenu{background:%1;border:1px solid %2;padding:4px;font-size:14px;}"
                       "QMenu::item{color:%3;padding:6px 18px 6px 8px;background:transparent;}"
                       "QMenu::item:selected{color:white;background:%4;}"
                       "QMenu::icon{padding-left:6px;}"
                       "QMenu::icon:checked{background:%5;border:2px solid %2;border-radius:3px;}")
            .arg(themed("#222831", "#c9e0fb"), accentInk(), themed("white", "#333333"), captionBlue(),
                themed("#2c3440", "#ffffff")));
    // A folded item acts through its own button, as a click on it would, checked state and all.
    for (MenuItem *item : std::as_const(m_items)) {
        // The tool tip serves as the caption because the button's own text is empty outside
        // language 1.
        QAction *action = m_foldMenu->addAction(item->toolTip());
        action->setObjectName(item->objectName());
        action->setCheckable(item->isCheckable());
        action->setVisible(false);
        connect(action, &QAction::triggered, item, [item] { item->click(); });
    }
    // Under the pointer a row turns the caption blue with a white caption: a plain icon turns white with it, as the
    // theme's blue or grey would not read there; a checked one keeps the box of its own that it stands in.
    connect(m_foldMenu, &QMenu::aboutToShow, this, [this] {
        // The buttons hold the true state, so checks and icons are copied from them at each
        // opening. This also undoes the check that an action toggles by itself when it is
        // triggered.
        const QList<QAction *> actions = m_foldMenu->actions();
        for (int i = 0; i < m_items.size(); ++i) {
            const bool checked = m_items[i]->isChecked();
            const QPixmap picture = m_items[i]->iconPicture(checked);
            QIcon icon(picture);
            if (!checked && !picture.isNull()) {
                QPixmap white = picture;
                QPainter painter(&white);
                // SourceIn keeps the picture's transparency and replaces its colour, so the lines
                // turn white and the ground stays clear.
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(white.rect(), Qt::white);
                painter.end();
                icon.addPixmap(white, QIcon::Active);
            }
            // Setting the check emits toggled but not triggered, so the button is not clicked by
            // it.
            actions[i]->setChecked(checked);
            actions[i]->setIcon(icon);
        }
    });
    connect(m_moreItem, &QPushButton::clicked, this,
        [this] { m_foldMenu->popup(m_moreItem->mapToGlobal(QPoint(0, m_moreItem->height()))); });
}

// The least left margin of the row, just past the version label. A label 70 wide at x 330 ends at
// 400, which with the gap gives 410; a longer version raises this up to the full logo area of 480.
int TopForm::leastLogoArea() const
{
    return std::min(LogoAreaWidth, m_versionLabel->geometry().right() + 1 + LogoGap);
}

// Counts a single button, as the whole row can fold into the fold button. With a least logo area
// of 410 this gives 410 + 38 + 32 + 250 = 730.
QSize TopForm::minimumSizeHint() const
{
    return {leastLogoArea() + ItemWidth + GroupSpacing + SearchBoxLeastWidth, height()};
}

// Sets how far right, in the bar's own coordinates, the menu buttons may reach; the search box is
// not held by it. An unchanged limit is passed over to spare the new layout.
void TopForm::setMenuRightLimit(int x)
{
    if (x == m_menuRightLimit)
        return;
    m_menuRightLimit = x;
    fitMenuRow();
}

// Narrower than the whole row, the empty part of the logo area gives way first, then the search field down to a
// comfortable width, and then the items leave the row from its end for the fold button's menu; once they all
// have, the field shortens further.
void TopForm::fitMenuRow()
{
    // Without the fold menu the form is still being built, and the actions indexed below do not
    // exist yet.
    if (!m_foldMenu)
        return;
    // Polished first, so that the size hints below count the fonts and padding of the style sheet.
    m_classifyBox->ensurePolished();
    m_searchBtn->ensurePolished();
    const int searchRest = m_classifyBox->sizeHint().width() + m_listBtn->width() + m_searchBtn->sizeHint().width();
    // Keeps the whole search box at 250 or more: if the other parts take 170 the field may shrink
    // to 80, and if they take 200 the floor of 60 holds.
    const int leastField = std::max(SearchFieldFloor, SearchBoxLeastWidth - searchRest);
    const int itemsEnd = std::min(width(), m_menuRightLimit);
    const int count = int(m_items.size());
    int margin = LogoAreaWidth;
    int field = SearchFieldWidth;
    // Tries a number of buttons, leaving margin and field set for it, and tells whether they fit.
    // With 1200 pixels, no nearer limit, a least logo area of 410 and 170 for the rest of the
    // search box, 9 buttons and the fold button leave the field 118, too little; 8 leave it 166,
    // and the row stays at 8.
    const auto place = [&](int shown, int fieldAtLeast) {
        // The fold button needs a place as soon as one button is missing, so folding the first
        // button alone makes the row no narrower.
        const int row = rowWidth(shown + (shown < count ? 1 : 0));
        const int beside = row + GroupSpacing + searchRest;
        margin
            = std::max(leastLogoArea(), std::min({LogoAreaWidth, width() - beside - SearchFieldWidth, itemsEnd - row}));
        field = std::min(SearchFieldWidth, width() - margin - beside);
        return margin + row <= itemsEnd && field >= fieldAtLeast;
    };
    int shown = count;
    while (shown > 0 && !place(shown, SearchFieldComfort))
        --shown;
    // The loop stops at zero without trying it, so margin and field still belong to one button;
    // this call sets them for none. If the field is still short of comfort, it gets at least its
    // least width.
    if (shown == 0 && !place(0, SearchFieldComfort))
        field = std::max(field, leastField);
    for (int i = 0; i < count; ++i)
        m_items[i]->setVisible(i < shown);
    m_moreItem->setVisible(shown < count);
    const QList<QAction *> actions = m_foldMenu->actions();
    // The exact opposite of the buttons' visibility, so that a command is in the row or in the
    // menu and not in both.
    for (int i = 0; i < count; ++i)
        actions[i]->setVisible(i >= shown);
    layout()->setContentsMargins(margin, 0, 0, 0);
    m_searchLineEdit->setFixedWidth(field);
    // Lays out at once instead of at the next event, because placeSearchList reads the new
    // positions of the search box and the field.
    layout()->activate();
    m_searchList->resize(m_searchLineEdit->width() + m_listBtn->width() + 1, m_searchList->height());
    placeSearchList(m_scroll);
}

// The list is created without a parent and may be handed to another widget, so it does not go with
// this form's children.
TopForm::~TopForm()
{
    const FunctionTrace trace(QStringLiteral("TopForm::~TopForm"));
    delete m_searchList;
}

// Creates the widgets and their starting state but connects nothing. The starting margin and field
// width are the ones of a row with room to spare; fitMenuRow replaces them.
void TopForm::buildForm()
{
    setObjectName(QStringLiteral("TopForm"));
    resize(1600, 76);
    setMinimumHeight(76);
    setMaximumHeight(76);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(GroupSpacing);
    layout->setContentsMargins(LogoAreaWidth, 0, 0, 0);

    auto *items = new QHBoxLayout;
    items->setObjectName(QStringLiteral("horizontalLayout_2"));
    items->setSpacing(ItemSpacing);
    for (const MenuRow &row : menuRows) {
        auto *item = new MenuItem(this);
        item->setObjectName(QString::fromLatin1(row.objectName));
        item->setFixedSize(ItemWidth, ItemHeight);
        item->setCheckable(row.checkable);
        // These two captions go through the translator and the others keep the source text. It
        // matters in language 1 alone, since the constructor empties the captions in other
        // languages.
        const bool translated = row.type == MenuItem::Label || row.type == MenuItem::FlyLine;
        item->setText(translated ? tr(row.text) : QString::fromUtf8(row.text));
        item->setToolTip(tr(row.text));
        // The catalogue and the cases start checked, before the type chooses the icon for that state.
        item->setChecked(row.type == MenuItem::Contents || row.type == MenuItem::Label);
        item->setType(row.type);
        items->addWidget(item);
        m_items << item;
    }
    // Kept out of m_items, so it has no type, no action in its own menu and no part in the count
    // of foldable buttons.
    m_moreItem = new MenuItem(this);
    m_moreItem->setObjectName(QStringLiteral("moreMenuItem"));
    m_moreItem->setFixedSize(ItemWidth, ItemHeight);
    m_moreItem->setIconPattern(QStringLiteral(":/imgs/top_form/more_icon_%1.png"));
    m_moreItem->setToolTip(tr("更多"));
    if (CKolFunction::loginInfo.language == 1)
        m_moreItem->setText(tr("更多"));
    m_moreItem->hide();
    items->addWidget(m_moreItem);
    layout->addLayout(items);

    m_searchBoxWidget = new QWidget(this);
    m_searchBoxWidget->setObjectName(QStringLiteral("searchBoxWidget"));
    m_searchBoxWidget->setFixedHeight(36);
    auto *boxLayout = new QHBoxLayout(m_searchBoxWidget);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchBox = new QWidget(m_searchBoxWidget);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setFixedHeight(26);
    auto *searchLayout = new QHBoxLayout(searchBox);
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_classifyBox = new GradBgComboBox(searchBox);
    m_classifyBox->setObjectName(QStringLiteral("searchClasscifyComboBox"));
    m_classifyBox->setFixedHeight(26);
    m_classifyBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The position in the box is the kind that searchNames takes: 0 for everything, 1 for parts, 2
    // for nets. The slots that fill the field from outside set it by number as well.
    m_classifyBox->addItems({tr("全部"), tr("元件"), tr("网络")});
    m_searchLineEdit = new QLineEdit(searchBox);
    m_searchLineEdit->setObjectName(QStringLiteral("searchLineEdit"));
    m_searchLineEdit->setFixedSize(SearchFieldWidth, 26);
    m_listBtn = new QPushButton(searchBox);
    m_listBtn->setObjectName(QStringLiteral("showOrHideSearchListBtn"));
    m_listBtn->setFixedSize(20, 26);
    m_listBtn->setCursor(Qt::PointingHandCursor);
    m_searchBtn = new QPushButton(tr("搜索"), searchBox);
    m_searchBtn->setObjectName(QStringLiteral("searchBtn"));
    m_searchBtn->setFixedHeight(26);
    m_searchBtn->setCursor(Qt::PointingHandCursor);
    searchLayout->addWidget(m_classifyBox);
    searchLayout->addWidget(m_searchLineEdit);
    searchLayout->addWidget(m_listBtn);
    searchLayout->addWidget(m_searchBtn, 0, Qt::AlignLeft);
    boxLayout->addWidget(searchBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(m_searchBoxWidget);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Returns null for an unknown name. The callers here use the result unchecked, so they rely on
// names that stand in menuRows.
MenuItem *TopForm::menuItem(const QString &objectName) const
{
    for (MenuItem *item : m_items) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

// Handlers hang on clicked, not toggled, so checks set from code do not run them, while click()
// from the fold menu does.
void TopForm::connectMenuItems()
{
    const auto on = [this](const char *name, auto handler) {
        connect(menuItem(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
    };
    on("contentsMenuItem", [this](bool checked) { emit contentsVisibilityRequested(checked); });
    on("labelMenultem", [](bool checked) {
        const bool vehicle = CKolFunction::getEdition() == CKolFunction::VehicleEdition;
        (vehicle ? g_hideFaultRemarkItemsCar : g_hideFaultRemarkItems) = !checked;
        // The edition picks both the variable and the stored key, so each edition remembers its
        // own choice.
        QSettings().setValue(
            vehicle ? QStringLiteral("hideFaultRemarkItemsFlagCar") : QStringLiteral("hideFaultRemarkItemsFlag"),
            !checked);
    });
    on("notesMenuItem", [this] { startNotes(); });
    on("voltMenuItem", [this] { showVoltageOrResistance(true); });
    on("resisMenuItem", [this] { showVoltageOrResistance(false); });
    // The outer lambda is used within this function alone and may refer to on; the inner one runs
    // at later clicks, so it copies the name and the method pointer.
    const auto onView = [&on](const char *name, const char *trace, void (InteractiveView::*action)()) {
        on(name, [trace, action] {
            const FunctionTrace scope(QString::fromLatin1(trace));
            // The view is looked up at the click, so the action goes to the board current then,
            // and does nothing when there is none.
            if (g_currentBoardView)
                (g_currentBoardView.data()->*action)();
        });
    };
    onView("fullViewMenuItem", "TopForm::on_fullViewMenuItem_clicked", &InteractiveView::zoomBoard);
    onView("mirrorMenuItem", "TopForm::on_mirrorMenuItem_clicked", &InteractiveView::mirror);
    onView("zoomPlusMenuItem", "TopForm::on_zoomPlusMenuItem_clicked", &InteractiveView::zoomIn);
    onView("zoomMinusMenuItem", "TopForm::on_zoomMinusMenuItem_clicked", &InteractiveView::zoomOut);
    on("flyLineMenuItem", [this](bool checked) { emit flylineVisibilityRequested(checked); });
    on("dScreenMenuItem", [] { const FunctionTrace scope(QStringLiteral("TopForm::on_dScreenMenuItem_clicked")); });
    on("paintMenuItem", [this] { startPainting(); });
    on("setupMenuItem", [this] { openSettings(); });

    // The list opens only with a drawing set, but it is refilled on either click, so its names and
    // size fit the field when it shows.
    connect(m_listBtn, &QPushButton::clicked, this, [this] {
        if (m_searchList->isHidden()) {
            if (m_drawingIndex != -1)
                m_searchList->show();
        } else {
            m_searchList->hide();
        }
        updateSearchList();
    });
    connect(m_classifyBox, &QComboBox::currentIndexChanged, this, [this] {
        // Clearing comes before the refill: it empties the filter through textChanged, so the list
        // is built with the whole of the new kind.
        m_searchLineEdit->clear();
        m_searchList->scrollToTop();
        m_searchList->hide();
        updateSearchList();
    });
    // The list filters by the text the field shows, typed or put there by the bar (cleared by a change of kind,
    // a name chosen from the list, a net or part picked on the board), so that it never lists names the field
    // does not hold.
    connect(m_searchLineEdit, &QLineEdit::textChanged, this, [this](const QString &text) { m_searchFilter = text; });
    // Sent for typing alone, not for setText, so names put into the field by code do not pop the
    // list up. Emptying the field by hand closes it.
    connect(m_searchLineEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_drawingIndex == -1)
            return;
        m_searchFilter = text;
        updateSearchList();
        m_searchList->setVisible(!text.isEmpty());
    });
    connect(m_searchBtn, &QPushButton::clicked, this, &TopForm::searchEntered);
    searchOnReturn(m_searchLineEdit, m_searchBtn);
}

// The two buttons exclude each other, so the other one is released first, which happens even
// without a board. Its icon needs its own update because no click of that button takes place.
void TopForm::showVoltageOrResistance(bool voltage)
{
    const FunctionTrace trace(voltage ? QStringLiteral("TopForm::on_voltMenuItem_clicked")
                                      : QStringLiteral("TopForm::on_resisMenuItem_clicked"));
    MenuItem *other = menuItem(voltage ? QStringLiteral("resisMenuItem") : QStringLiteral("voltMenuItem"));
    other->setChecked(false);
    other->updateIcon(false);
    if (!g_currentBoardView)
        return;
    if (voltage)
        g_currentBoardView->showVoltage();
    else
        g_currentBoardView->showResistance();
}

void TopForm::startNotes()
{
    // The projection screen of the meters starts from the resistance page of the current function area, or,
    // with none, from the multimeter readout, which ends when its screen closes or its meter does not fit.
    if (g_currentFunAreaPage) {
        auto *functions = qobject_cast<FunAreaPage *>(g_currentFunAreaPage.data());
        // madePage may give null, and then nothing starts. The slot is called by its name in text,
        // so renaming it there would fail at run time and not when compiling.
        if (QWidget *page = functions ? functions->madePage(FunResistanceAnalysis) : nullptr)
            QMetaObject::invokeMethod(page, "on_startDetectBtn_clicked");
        // With a function area present the multimeter readout is not used, even if no page was
        // found.
        return;
    }
    if (!m_multimeter) {
        m_multimeter = new MultimeterScreen;
        // Runs inside a signal of the readout itself, so the object is deleted later and not on
        // the spot. Clearing the member makes the next start create a new one.
        const auto end = [this] {
            m_multimeter->disconnectDev();
            m_multimeter->deleteLater();
            m_multimeter = nullptr;
        };
        connect(m_multimeter, &MultimeterScreen::signal_closebtn, this, end);
        connect(m_multimeter, &MultimeterScreen::signal_notConnected, this, end);
    }
    // If the meter does not fit, end may clear m_multimeter during the calls below. The local
    // pointer still leads to the readout then, as its deletion waits for the event loop.
    const QPointer<MultimeterScreen> readout(m_multimeter);
    readout->connectDev();
    readout->requestResisMode();
    readout->showProjectionScreen();
}

// The painting program runs detached and goes on when this one ends. Its whole order, language
// included, is encoded into a single argument.
void TopForm::startPainting()
{
    const DuruCommand command = DuruCommand::painting(DuruCommand::languageFor(CKolFunction::loginInfo.language));
    QProcess::startDetached(Platform::programPath(QStringLiteral("Duru")), {command.encode()}, QString());
}

// exec returns when the dialog closes, so changes of the tool bar's placement are passed on while
// it is still open.
void TopForm::openSettings()
{
    auto *dialog = new SettingsDialog;
    connect(dialog, &SettingsDialog::floatToolBarPlacementChanged, this, &TopForm::floatToolBarPlacementChanged);
    dialog->exec();
    dialog->deleteLater();
}

// Stores the number and no more; -1 means no drawing. A list already filled keeps its old names
// until updateSearchList next runs.
void TopForm::setIndex(int drawingIndex)
{
    m_drawingIndex = drawingIndex;
}

// The new parent sets the coordinates in which placeSearchList moves the list. Hiding it keeps a
// list opened under the old parent from reappearing there.
void TopForm::setSearchListParent(QWidget *parent)
{
    m_searchList->setParent(parent);
    m_searchList->hide();
}

// Parts come before nets, each group sorted by itself. Parts U2 and U1 with net VBAT give U1, U2,
// VBAT for kind 0 without a filter, and U1, U2 with the filter "u". A kind outside 0 to 2 gives an
// empty list.
QStringList TopForm::searchNames(const QStringList &parts, const QStringList &nets, int classify, const QString &filter)
{
    QStringList names;
    if (classify == 0 || classify == 1)
        appendSearchNames(names, parts, filter);
    if (classify == 0 || classify == 2)
        appendSearchNames(names, nets, filter);
    return names;
}

// Refills the list for the current kind and filter and fits its height to the names; with no
// drawing it leaves the list as it was. It neither shows nor hides it, which is up to the callers.
void TopForm::updateSearchList()
{
    const DrawingInfo *record = drawingRecord(m_drawingIndex);
    if (!record)
        return;
    m_searchList->clear();
    const QStringList names
        = searchNames(record->partNames, record->netNames, m_classifyBox->currentIndex(), m_searchFilter);
    m_searchList->addItems(names);
    m_searchList->resize(
        m_searchLineEdit->width() + m_listBtn->width() + 1, std::min(int(names.size()) * RowHeight, MaxListHeight));
}

// Serves a name picked in the list and one entered in the field. An empty text, such as the list
// may report when it loses its current row, is ignored before it could wipe the field.
void TopForm::doCurrentTextChanged(const QString &text)
{
    qDebug() << text;
    const DrawingInfo *record = drawingRecord(m_drawingIndex);
    if (!record || text.isEmpty())
        return;
    m_searchLineEdit->setText(text);
    m_searchList->hide();
    // The name has to match whole and in the same case, unlike the filter. Nets are asked first,
    // so a name that is both a net and a part is located as a net; one that is neither sends
    // nothing.
    if (record->netNames.contains(text))
        emit locateRequested(text, true);
    else if (record->partNames.contains(text))
        emit locateRequested(text, false);
}

void TopForm::searchEntered()
{
    // The search has run: its list no longer stands over the board, whatever it finds.
    m_searchList->hide();
    if (m_searchLineEdit->text() == QLatin1String("GND")) {
        MsgBox::warning(tr("GND网络不容许搜索定位"));
        return;
    }
    doCurrentTextChanged(m_searchLineEdit->text());
}

// Shows a state decided elsewhere. The signals are blocked so that it is not reported back as a
// change, and the icon is updated by hand. Without a drawing the button stays unchecked whatever
// is asked.
void TopForm::setFlylineCheckState(bool checked)
{
    MenuItem *item = menuItem(QStringLiteral("flyLineMenuItem"));
    const bool state = checked && m_drawingIndex != -1;
    const QSignalBlocker blocker(item);
    item->setChecked(state);
    item->updateIcon(state);
}

void TopForm::selectObjSlots(int objType, QString objName, QString netName)
{
    qDebug() << objName << netName;
    if (objType != 2)
        return;
    // The kind has to be set before the text, because a change of kind clears the field.
    m_classifyBox->setCurrentIndex(2);
    m_searchLineEdit->setText(netName);
    // Shows the start of a name longer than the field, where setText would leave the cursor at its
    // end.
    m_searchLineEdit->setCursorPosition(0);
}

void TopForm::pdfSearchTextSlots(QString strText, bool FuzzyFlag)
{
    static_cast<void>(FuzzyFlag);
    qDebug() << strText;
    // Kind 1, parts, and before the text for the same reason as with a net: the change would clear
    // it.
    m_classifyBox->setCurrentIndex(1);
    m_searchLineEdit->setText(strText);
    m_searchLineEdit->setCursorPosition(0);
}

// Looks at presses while the list is open and passes other events on. The positions are compared
// on the screen, since the watched object can be a widget in any coordinate system.
bool TopForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && m_searchList->isVisible()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const auto contains = [&global](const QWidget *widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
        };
        // A press on the search button goes on to the button, which searches and closes the list; any other
        // press outside the field and its list only closes the list.
        if (!contains(m_searchLineEdit) && !contains(m_searchList) && !contains(m_listBtn) && !contains(m_searchBtn)) {
            m_searchList->hide();
            // Swallows the press, so the click that closes the list does not also act on what lies
            // under it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Puts the list under the field, one pixel to its left, less the distance the bar is scrolled.
// With the search box at 900, the field at 70 within it and a scroll of 200, the list goes to 769.
void TopForm::placeSearchList(int scroll)
{
    m_searchList->move(m_searchBoxWidget->x() + m_searchLineEdit->x() - 1 - scroll, ListTop);
}

void TopForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Reset before the fit, because fitMenuRow itself places the list with the remembered scroll.
    m_scroll = 0;
    fitMenuRow();
    placeSearchList(0);
}

void TopForm::hValueChangedSlot(int value)
{
    // Remembered, so that a later fit at an unchanged size, as after a new right limit, places the
    // list at the same scroll.
    m_scroll = value;
    placeSearchList(value);
}

// Starts a drag with the left button while the bar shows the plain arrow; with another cursor
// shape the press moves nothing. The position is kept in screen coordinates, as the bar itself
// moves along.
void TopForm::mousePressEvent(QMouseEvent *event)
{
    if (cursor().shape() == Qt::ArrowCursor && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragPos = event->globalPosition().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void TopForm::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    QPoint position = event->globalPosition().toPoint();
    QWidget *top = window();
    if (top->isMaximized()) {
        // Both sizes are read before showNormal, which may change them. The restored window keeps
        // the pointer at the same fraction of its width: from 1920 to 1200 with the pointer at
        // 960, the left edge goes to 0.375 * 960 = 360, and the pointer stands at 600, again the
        // middle.
        const double maximisedWidth = top->width();
        const QSize normal = top->normalGeometry().size();
        top->showNormal();
        // Its new place carries its normal size: a bare move would keep the maximised size it still has.
        top->setGeometry(QRect(QPoint(int((1 - normal.width() / maximisedWidth) * position.x()), top->y()), normal));
    }
    top->move(top->pos() + position - m_dragPos);
    // Each move adds just the step since the last one, so the reference point has to follow the
    // pointer.
    m_dragPos = position;
}

void TopForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

// The base handler passes a double click on to mousePressEvent, so a drag can begin with the
// second press, from the window's new state.
void TopForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget *top = window();
    if (top->isMaximized())
        top->showNormal();
    else
        top->showMaximized();
    QWidget::mouseDoubleClickEvent(event);
}

// Paints the ground first, then the edition's logo in the theme's variant, then the accent lines
// over them. The pictures are scaled for the screen the bar is on at that moment, so a move to
// another density needs no stored copies.
void TopForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.fillRect(QRect(1, 1, width() - 1, height() - 2), g_darkTheme ? QColor(34, 40, 49) : QColor(204, 228, 255));
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition) {
        painter.drawPixmap(g_darkTheme ? QPoint(13, 17) : QPoint(13, 13),
            sharpPicture(g_darkTheme ? QStringLiteral(":/imgs/top_form/CAR_logo_icon_light.png")
                                     : QStringLiteral(":/imgs/top_form/CAR_logo_icon.png"),
                ratio));
    } else {
        painter.drawPixmap(g_darkTheme ? QPoint(2, 0) : QPoint(25, 0),
            sharpPicture(g_darkTheme ? QStringLiteral(":/imgs/top_form/app_logo_icon.png")
                                     : QStringLiteral(":/imgs/top_form/app_logo_icon_light.png"),
                ratio));
    }
    const QColor accent(accentInk());
    // The squares span x 9 to 13, so the line at x 11 joins their centres. The lower line runs at
    // y 75, the last row of the bar's fixed height of 76.
    painter.fillRect(QRect(9, 3, 5, 5), accent);
    painter.fillRect(QRect(9, 68, 5, 5), accent);
    painter.setPen(QPen(accent, 1));
    painter.drawLine(11, 8, 11, 74);
    painter.drawLine(11, 75, width() - 1, 75);
    if (g_darkTheme)
        painter.drawPixmap(25, 55, sharpPicture(QStringLiteral(":/imgs/top_form/light_bg_icon.png"), ratio));
}
