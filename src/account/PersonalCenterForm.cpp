#include "account/PersonalCenterPage.h"

#include "account/AccountDialog.h"
#include "account/CommunityPages.h"
#include "account/RewardFeedbackPage.h"
#include "account/TslBatteryPage.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "widgets/ComboBoxes.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// The widgets of the personal centre and their look.

namespace {

// The pages' area scrolls sideways but keeps the height of the page that asks for the most, as the pages did
// before they scrolled: at the window's least size a page shows whole from top to bottom.
class PagesArea : public ScrollArea
{
public:
    using ScrollArea::ScrollArea;

    QSize minimumSizeHint() const override
    {
        QSize least = ScrollArea::minimumSizeHint();
        if (widget())
            least.setHeight(std::max(least.height(),
                widget()->minimumSizeHint().height() + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth()));
        return least;
    }
};

const char *const serverRegions[]
    = {QT_TRANSLATE_NOOP("PersonalCenterPage", "大陆"), QT_TRANSLATE_NOOP("PersonalCenterPage", "香港"),
        QT_TRANSLATE_NOOP("PersonalCenterPage", "美国"), QT_TRANSLATE_NOOP("PersonalCenterPage", "伊朗")};

enum class Shown { Both, Phone, Vehicle };

struct Tab
{
    const char *button;
    const char *text;
    PersonalCenterPage::Page page;
    Shown shown;
};

// Left to right.
const Tab tabs[] = {
    {"tslBatteryBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "特斯拉电池信息"), PersonalCenterPage::BatteryTab,
        Shown::Vehicle},
    {"deviceUpdateBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "设备更新"), PersonalCenterPage::DeviceUpdateTab,
        Shown::Vehicle},
    {"communityTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "维修社区"), PersonalCenterPage::CommunityTab,
        Shown::Both},
    {"drawingUpdateTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "图纸更新"), PersonalCenterPage::DrawingUpdateTab,
        Shown::Both},
    {"softwareUpdateTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "软件更新"), PersonalCenterPage::SoftwareUpdateTab,
        Shown::Both},
    {"factoryCodeTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "查询工厂码"), PersonalCenterPage::FactoryCodeTab,
        Shown::Phone},
    {"fix1110TabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "修复1110+刷机"), PersonalCenterPage::Fix1110Tab,
        Shown::Phone},
    {"feedbackTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "有奖反馈"), PersonalCenterPage::FeedbackTab,
        Shown::Both},
};

// Room on either side of a tab's caption.
constexpr int TabPadding = 8;

bool isVehicleEdition()
{
    return CKolFunction::getEdition() == CKolFunction::VehicleEdition;
}

PushButton *tile(QWidget *parent, const char *name, int type)
{
    auto *button = new PushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(186, 62);
    button->setCursor(Qt::PointingHandCursor);
    button->setType(type);
    return button;
}

QLabel *infoLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *infoRow(
    QWidget *parent, const char *name, const char *layoutName, QLabel *caption, QLabel *colon, QWidget *value)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QLatin1String(layoutName));
    // The colon keeps the caption and the value apart; what room is left stays at the end, so that the
    // captions, colons and values of the rows line up.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    caption->setParent(row);
    caption->setMinimumSize(120, 26);
    colon->setParent(row);
    colon->setFixedSize(12, 26);
    value->setParent(row);
    layout->addWidget(caption);
    layout->addWidget(colon);
    layout->addWidget(value);
    layout->addStretch();
    return row;
}

QTextEdit *notesEdit(QWidget *parent, const char *name)
{
    auto *edit = new QTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    return edit;
}

QWidget *emptyPage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

} // namespace

void PersonalCenterPage::buildForm()
{
    setObjectName(QStringLiteral("PersonalCenterPage"));
    resize(1705, 931);
    setStyleSheet(themeStyleSheet());
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildTopRow());
    column->addWidget(buildTabBar());
    buildPages();
    // A page wider than the room the window leaves it scrolls, as the rows above it do, rather than squeezing
    // its controls below their captions.
    auto *area = new PagesArea(this);
    area->setObjectName(QStringLiteral("tabPagesScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(m_pages);
    // The pages keep the ground their style sheet gives them.
    m_pages->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    column->addWidget(area);
    QMetaObject::connectSlotsByName(this);
}

QWidget *PersonalCenterPage::buildTopRow()
{
    auto *area = new ScrollArea(this);
    area->setObjectName(QStringLiteral("topScrollArea"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    area->setFixedHeight(185);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("topScrollAreaContents"));
    auto *grid = new QGridLayout(contents);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto *loginColumn = new QWidget(contents);
    loginColumn->setObjectName(QStringLiteral("widget_2"));
    auto *loginLayout = new QVBoxLayout(loginColumn);
    loginLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    const QMargins margins = loginLayout->contentsMargins();
    loginLayout->setContentsMargins(15, margins.top(), 15, margins.bottom());
    m_loginButton = new PushButton(loginColumn);
    m_loginButton->setObjectName(QStringLiteral("gotoLoginBtn"));
    m_loginButton->setFixedSize(184, 60);
    m_loginButton->setType(PushButton::LoginButton);
    m_languages = new LanCombox(loginColumn);
    m_languages->setObjectName(QStringLiteral("lanComboBox"));
    m_languages->setFixedSize(184, 60);
    m_languages->addItems(g_languageOwnNames);
    loginLayout->addWidget(m_loginButton);
    loginLayout->addWidget(m_languages);
    grid->addWidget(loginColumn, 0, 0, 2, 1);

    auto *user = new QWidget(contents);
    user->setObjectName(QStringLiteral("userInfoWidget"));
    user->setFixedSize(350, 163);
    auto *userLayout = new QVBoxLayout(user);
    userLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    userLayout->setSpacing(0);
    userLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *accountCaption = infoLabel(user, "accountLabel", tr("账号"));
    m_accountValue = infoLabel(user, "accountValueLabel", QString());
    m_accountValue->setMinimumSize(210, 26);
    m_accountValue->setMaximumHeight(26);
    userLayout->addWidget(infoRow(user, "widget_7", "horizontalLayout_2", accountCaption,
        infoLabel(user, "accountColon", QStringLiteral(":")), m_accountValue));

    auto *nameValue = new QWidget(user);
    nameValue->setObjectName(QStringLiteral("widget"));
    nameValue->setFixedSize(210, 26);
    auto *nameLayout = new QHBoxLayout(nameValue);
    nameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    nameLayout->setContentsMargins(0, 0, 0, 0);
    m_nameValue = infoLabel(nameValue, "usernameValueLabel", QString());
    m_nameValue->setMaximumHeight(26);
    m_changeName = new QPushButton(nameValue);
    m_changeName->setObjectName(QStringLiteral("changeNameBtn"));
    m_changeName->setMaximumSize(30, 30);
    m_changeName->setCursor(Qt::PointingHandCursor);
    m_changeName->setToolTip(tr("修改用户名"));
    // The light icon stands on the dark theme.
    m_changeName->setStyleSheet(
        QStringLiteral("QPushButton {background: transparent; border: none;image: "
                       "url(%1);}QPushButton:hover {image: url(%2);}")
            .arg(themed(":/imgs/body_widget/change_name_icon_light.png", ":/imgs/body_widget/change_name_icon.png"),
                themed(":/imgs/body_widget/change_name_icon_light_hover.png",
                    ":/imgs/body_widget/change_name_icon_hover.png")));
    nameLayout->addWidget(m_nameValue);
    nameLayout->addWidget(m_changeName);
    nameLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QLabel *nameCaption = infoLabel(user, "usernameLabel", tr("用户名"));
    userLayout->addWidget(infoRow(user, "widget_6", "horizontalLayout_3", nameCaption,
        infoLabel(user, "usernameColon", QStringLiteral(":")), nameValue));
    justifyLabels({accountCaption, nameCaption});
    grid->addWidget(user, 0, 1, 2, 1);

    m_servers = new ServerSelComboBox(contents);
    m_servers->setObjectName(QStringLiteral("serverSelectComboBox"));
    m_servers->setFixedSize(186, 62);
    m_servers->setCursor(Qt::PointingHandCursor);
    for (const char *region : serverRegions)
        m_servers->addItem(tr(region));
    grid->addWidget(m_servers, 0, 2);
    grid->addWidget(tile(contents, "registerBtn", PushButton::RegisterTile), 0, 3);
    grid->addWidget(tile(contents, "modifyPasswordBtn", PushButton::ChangePasswordTile), 1, 3);
    grid->addWidget(tile(contents, "techSupportBtn", PushButton::TechSupportTile), 0, 4);
    grid->addWidget(tile(contents, "antiCounterBtn", PushButton::AuthenticityTile), 1, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);

    area->setWidget(contents);
    area->setType(ScrollArea::Horizontal);
    // Narrower than its tiles, the row shows its bar: the tiles beyond its end are a wheel away.
    area->setOverlayAlwaysShown(true);
    return area;
}

QWidget *PersonalCenterPage::buildTabBar()
{
    auto *area = new ScrollArea(this);
    area->setObjectName(QStringLiteral("centerScrollArea"));
    area->setFixedHeight(32);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("centerScrollAreaContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout"));
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(contents);
    bar->setObjectName(QStringLiteral("tabBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(32);
    auto *row = new QHBoxLayout(bar);
    row->setObjectName(QStringLiteral("horizontalLayout_5"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const Shown hidden = isVehicleEdition() ? Shown::Phone : Shown::Vehicle;
    // A tab is never narrower than its caption in the chosen tab's bold and larger font: where the bar has no
    // room for them all, it scrolls rather than cutting a caption.
    QFont chosen = bar->font();
    chosen.setPixelSize(15);
    chosen.setBold(true);
    const QFontMetrics chosenMetrics(chosen);
    for (const Tab &tab : tabs) {
        auto *button = new QPushButton(tr(tab.text), bar);
        button->setObjectName(QLatin1String(tab.button));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setMinimumSize(std::max(110, chosenMetrics.horizontalAdvance(button->text()) + 2 * TabPadding), 30);
        button->setMaximumHeight(30);
        button->setCursor(Qt::PointingHandCursor);
        button->setChecked(tab.page == DrawingUpdateTab);
        button->setVisible(tab.shown != hidden);
        row->addWidget(button);
    }
    contentsLayout->addWidget(bar);
    area->setWidget(contents);
    area->setType(ScrollArea::Horizontal);
    area->setOverlayAlwaysShown(true);
    return area;
}

void PersonalCenterPage::buildPages()
{
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("tabPagesStackedWidget"));

    m_community = new CommunityPage;
    m_community->setObjectName(QStringLiteral("communityPage"));

    auto *drawingPage = emptyPage("drawingUpdatePage");
    auto *drawingLayout = new QHBoxLayout(drawingPage);
    drawingLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    drawingLayout->setSpacing(0);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    m_drawingNotes = notesEdit(drawingPage, "drawingUpdateTextEdit");
    m_drawingNotes->setReadOnly(true);
    m_drawingNotes->setTabStopDistance(30);
    m_schedule = new QTableWidget(0, 2, drawingPage);
    m_schedule->setObjectName(QStringLiteral("drawingUpdateTableWidget"));
    m_schedule->setFrameShape(QFrame::NoFrame);
    m_schedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_schedule->setSelectionMode(QAbstractItemView::SingleSelection);
    m_schedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_schedule->horizontalHeader()->setStretchLastSection(true);
    m_schedule->verticalHeader()->hide();
    m_schedule->horizontalHeader()->hide(); // until a schedule gives the headings
    // The vehicle edition has no schedule.
    m_schedule->setVisible(!isVehicleEdition());
    drawingLayout->addWidget(m_drawingNotes, 2);
    drawingLayout->addWidget(m_schedule, 1);

    auto *softwarePage = emptyPage("softwareUpdatePage");
    auto *softwareLayout = new QHBoxLayout(softwarePage);
    softwareLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    m_softwareNotes = notesEdit(softwarePage, "softwareUpdateTextEdit");
    softwareLayout->addWidget(m_softwareNotes);

    m_feedback = new RewardFeedbackPage;
    m_feedback->setObjectName(QStringLiteral("feedbackPage"));
    auto *battery = new TslBatteryPage;
    battery->setObjectName(QStringLiteral("tslBatteryPage"));
    m_deviceUpdatePage = emptyPage("deviceUpdatePage");

    for (QWidget *page : std::initializer_list<QWidget *> {m_community, drawingPage, softwarePage,
             emptyPage("factoryCodePage"), emptyPage("fix1110Page"), m_feedback, battery, m_deviceUpdatePage})
        m_pages->addWidget(page);
    m_pages->setCurrentIndex(DrawingUpdateTab);
}

QString PersonalCenterPage::themeStyleSheet()
{
    return QStringLiteral(
        "#tabBar { border-top: 1px solid rgb(4, 129, 215); border-bottom: 1px solid rgb(4, 129, 215); }\n"
        "#tabBar QPushButton { border: none; border-right: 1px solid rgb(4, 129, 215); color: %5; "
        "font-size: 14px; background: transparent; }\n"
        "#tabBar QPushButton:hover { color: %1; }\n"
        "#tabBar QPushButton:checked { color: white; font-weight: bold; font-size: 15px; "
        "background-color: %6; }\n"
        "#centerScrollAreaContents, #topScrollAreaContents, #tabPagesStackedWidget > QWidget { background-color: %2; "
        "}\n"
        "QTextEdit { background: transparent; padding-left: 10px; }\n"
        "#drawingUpdateTextEdit { border-right: 1px solid rgb(4, 129, 215); }\n"
        "#topScrollAreaContents QLabel { color: %3; font-size: 16px; }\n"
        "#drawingUpdateTableWidget { background: transparent; color: %3; gridline-color: %4; "
        "selection-background-color: %6; }\n"
        "#drawingUpdateTableWidget QHeaderView { background: transparent; }\n"
        "#drawingUpdateTableWidget QHeaderView::section { background-color: %4; color: %3; border: none; "
        "padding: 4px; }\n")
        .arg(g_darkTheme ? QStringLiteral("#3df3f7") : lightPageAccent().name(), themed("#23252c", "#eef8ff"),
            themed("white", "#333333"), themed("#3b3b41", "#cfe3f5"), tabCaptionColor().name(), captionBlue());
}

// The grey of the tabs not chosen, darker on the light theme's pale page until it reads there.
QColor PersonalCenterPage::tabCaptionColor()
{
    const QColor grey(172, 172, 172);
    return readableInk(grey, QColor(themed("#23252c", "#eef8ff")));
}
