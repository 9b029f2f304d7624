/*
 * Shows feedback reports in two lists, one of all users and one of the user's own, and opens their
 * pictures and the form for a new report. Records are fetched into m_all or m_mine first, and rows
 * are then built from them. Each row remembers the position of its record in that list and sends
 * it back when its picture button is clicked, so rows and records must be changed together. The
 * two check boxes choose the visible list, and that choice also decides which records a position
 * refers to.
 */
#include "account/RewardFeedbackPage.h"

#include "account/SubmitFeedbackDialog.h"
#include "server/rest/CKolServer.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/ImagesPreviewDialog.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A QLabel guesses by default whether its text is rich text. Fixing the format to plain keeps
// markup in a report from being rendered.
QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Text from other people: shown as it is, in the label and in its tool tip alike.
void setPlainText(QLabel *label, const QString &text)
{
    label->setText(text);
    // A tool tip has no format setting and would render text that looks like markup, so the text
    // is escaped into harmless rich text first. Empty text is passed on as an empty string,
    // because converting it would give an empty paragraph and with it a blank tip.
    label->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

// The height of 30 is relied on elsewhere: two bars fill the 60 of a feedback row, and the page's
// scroll area takes its height from the top bar.
QWidget *bar(QWidget *parent, const char *name, bool autoFill)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedHeight(30);
    widget->setAutoFillBackground(autoFill);
    // Lets a background from a style sheet be painted on this widget, as the #fbTopWidget rule
    // needs.
    widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

QListWidget *reportList(QWidget *page, const char *name)
{
    auto *layout = new QHBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new QListWidget(page);
    list->setObjectName(QLatin1String(name));
    list->setFrameShape(QFrame::NoFrame);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list);
    return list;
}

// Keeps a button at least as wide as its caption, which a longer language makes wider than the button's usual
// width, in the font that the button takes once it is in the window.
class CaptionWidth : public QObject
{
public:
    // The button is the parent, so this object lives exactly as long as the button and needs no
    // other owner.
    CaptionWidth(QPushButton *button, int usual) : QObject(button), m_usual(usual)
    {
        button->installEventFilter(this);
        fit(button);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // These events can change the font or the style and with them the width of the caption.
        // The result is false so that the button still handles the event itself.
        if (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange)
            fit(static_cast<QPushButton *>(watched));
        return false;
    }

private:
    // With a usual width of 90, a size hint of 120 gives a minimum of 120, while a hint of 70
    // leaves it at 90.
    void fit(QPushButton *button) const { button->setMinimumWidth(std::max(m_usual, button->sizeHint().width())); }

    int m_usual;
};

QPushButton *barButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new PushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setType(PushButton::Themed);
    button->setMinimumHeight(24);
    // Must follow setText, because the constructor measures the caption at once and a later change
    // of text is not among the events it watches.
    new CaptionWidth(button, 90);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Builds an empty row of two bars, the upper one for sender, title, picture button and time, the
// lower one for the reply. The texts arrive later through setContent.
FBListWidgetItem::FBListWidgetItem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FBListWidgetItem"));
    resize(900, 60);
    // Each text reads at 4.5 : 1 or more on the bar or the page beneath it.
    setStyleSheet(QStringLiteral("#fbTopWidget { background-color: %1; }QLabel { font-size: 14px; }"
                                 "QLabel#nicknameLabel, QLabel#titleLabel { color: %4; }QLabel#createTimeLabel { "
                                 "color: %2; }QLabel#replyLabel { color: %5; }QLabel#replyText { color: %3; }"
                                 "QPushButton { background-color: transparent; border: none; }")
                      .arg(themed("#3b3b41", "#CECECE"), themed("white", "#454545"), themed("white", "#555555"),
                          themed("#ff8080", "#a30000"), themed("#FF6800", "#b34700")));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    QWidget *top = bar(this, "fbTopWidget", false);
    auto *topRow = new QHBoxLayout(top);
    topRow->setSpacing(0);
    topRow->setContentsMargins(6, 0, 6, 0);
    auto *who = new QWidget(top);
    who->setObjectName(QStringLiteral("titleWidget"));
    auto *whoRow = new QHBoxLayout(who);
    whoRow->setSpacing(6);
    whoRow->setContentsMargins(0, 0, 0, 0);
    auto *logo = new QLabel(who);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setFixedSize(18, 17);
    logo->setPixmap(QPixmap(themedPicture(QStringLiteral(":/imgs/body_widget/fb_icon%1.png"))));
    m_name = plainLabel(who, "nicknameLabel");
    m_title = plainLabel(who, "titleLabel");
    // The title takes the spare width of the bar, so the name keeps its natural size beside it.
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    whoRow->addWidget(logo);
    whoRow->addWidget(m_name);
    whoRow->addWidget(m_title);

    auto *operations = new QWidget(top);
    operations->setObjectName(QStringLiteral("opeWidget"));
    operations->setMinimumWidth(300);
    auto *operationRow = new QHBoxLayout(operations);
    operationRow->setSpacing(10);
    operationRow->setContentsMargins(0, 0, 0, 0);
    m_files = new PushButton(operations);
    m_files->setObjectName(QStringLiteral("filesPushBtn"));
    m_files->setMinimumSize(120, 20);
    m_files->setMaximumHeight(20);
    m_files->setCursor(Qt::PointingHandCursor);
    m_files->setToolTip(tr("查看图片"));
    m_files->setType(PushButton::PictureLink);
    m_time = plainLabel(operations, "createTimeLabel");
    m_time->setMinimumWidth(200);
    m_time->setAlignment(Qt::AlignCenter);
    operationRow->addWidget(m_files);
    operationRow->addWidget(m_time);
    topRow->addWidget(who);
    topRow->addWidget(operations);

    QWidget *bottom = bar(this, "fbBottomWidget", false);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setSpacing(6);
    bottomRow->setContentsMargins(85, 0, 0, 0);
    auto *replyLabel = new QLabel(tr("官方回复："), bottom);
    replyLabel->setObjectName(QStringLiteral("replyLabel"));
    replyLabel->setToolTip(tr("官方回复:"));
    m_reply = plainLabel(bottom, "replyText");
    m_reply->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bottomRow->addWidget(replyLabel);
    bottomRow->addWidget(m_reply);

    column->addWidget(top);
    column->addWidget(bottom);
    // Connects on_filesPushBtn_clicked by the object name given to m_files above, so the name and
    // the slot have to change together.
    QMetaObject::connectSlotsByName(this);
}

void FBListWidgetItem::setContent(const QString &name, const QString &title, int index, const QString &createTime,
    const QString &replyText, bool hasFiles)
{
    setPlainText(m_name, name);
    setPlainText(m_title, title);
    setPlainText(m_time, createTime);
    setPlainText(m_reply, replyText);
    // The position of the record in the page's list, not the number of the visible row. The two
    // differ in the user's own list, which is shown in reverse.
    m_index = index;
    // A report without pictures keeps its button, but the button cannot be clicked, so
    // toShowPicFiles is not sent for it.
    m_files->setEnabled(hasFiles);
}

void FBListWidgetItem::on_filesPushBtn_clicked()
{
    emit toShowPicFiles(m_index);
}

RewardFeedbackPage::RewardFeedbackPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
}

void RewardFeedbackPage::buildForm()
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RewardFeedbackPage"));
    resize(819, 507);
    setAttribute(Qt::WA_StyledBackground); // the personal centre gives its pages the theme's background
    setStyleSheet(QStringLiteral("QListWidget { background: transparent; border: none; }\n"
                                 "QLabel#titleLabel, QCheckBox { color: %1; font-size: 14px; }\n")
                      .arg(themed("white", "#333333")));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(9, 0, 9, 0);

    // Made without a parent, because the scroll area below takes the bar over in setWidget.
    QWidget *top = bar(nullptr, "topWidget", false);
    auto *topRow = new QHBoxLayout(top);
    topRow->setSpacing(6);
    topRow->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("反馈记录"), top);
    title->setObjectName(QStringLiteral("titleLabel"));
    m_showAll = new QCheckBox(tr("显示所有"), top);
    m_showAll->setObjectName(QStringLiteral("showAllBtn"));
    // Checked before the slots are connected at the end of this method, so this first choice does
    // not call on_showAllBtn_toggled and starts no request.
    m_showAll->setChecked(true);
    // Auto-exclusive buttons with the same parent act as one group, so both check boxes must stay
    // children of the top bar. Checking one unchecks the other, and each change sends toggled for
    // both.
    m_showAll->setAutoExclusive(true);
    m_onlyMine = new QCheckBox(tr("仅显示我"), top);
    m_onlyMine->setObjectName(QStringLiteral("onlyShowMeBtn"));
    m_onlyMine->setAutoExclusive(true);
    QPushButton *submit = barButton(top, "toSubmitBtn", tr("我要反馈"));
    m_refresh = barButton(top, "refreshBtn", tr("刷新"));
    topRow->addWidget(title);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topRow->addWidget(m_showAll);
    topRow->addWidget(m_onlyMine);
    topRow->addWidget(submit);
    topRow->addWidget(m_refresh);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *allPage = new QWidget;
    allPage->setObjectName(QStringLiteral("showByAllPage"));
    m_allList = reportList(allPage, "showByAllListWidget");
    auto *minePage = new QWidget;
    minePage->setObjectName(QStringLiteral("showByOnlyMePage"));
    m_mineList = reportList(minePage, "showByOnlyMeListWidget");
    // The order matters: the toggle slots choose the page by number, 0 for all reports and 1 for
    // the user's own.
    m_stack->addWidget(allPage);
    m_stack->addWidget(minePage);

    m_bottom = bar(this, "bottomWidget", false);
    auto *bottomRow = new QHBoxLayout(m_bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(barButton(m_bottom, "loadMoreBtn", tr("加载更多")), 0, Qt::AlignLeft);

    // The page is as wide as the window leaves it, in a longer language narrower than its captions: the row then
    // shows its bar and scrolls sideways instead of cutting them, as the personal centre's rows above it do.
    auto *topArea = new ScrollArea(this);
    topArea->setObjectName(QStringLiteral("topScrollArea"));
    topArea->setFixedHeight(top->height());
    topArea->setFrameShape(QFrame::NoFrame);
    topArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topArea->setWidgetResizable(true);
    topArea->viewport()->setAutoFillBackground(false);
    topArea->setWidget(top);
    // Has to come after setWidget, which switches this property on for the widget it takes.
    top->setAutoFillBackground(false); // the page's own background shows, as before
    topArea->setType(ScrollArea::Horizontal);
    topArea->setOverlayAlwaysShown(true);

    column->addWidget(topArea);
    column->addWidget(m_stack);
    column->addWidget(m_bottom);
    QMetaObject::connectSlotsByName(this);
}

// Appends one page of records to m_all, after emptying it when clear is set. Rows are not touched
// here, so showAllRows has to follow. The result tells only whether any record arrived: an empty
// page gives false, and the message from the server is not shown.
bool RewardFeedbackPage::fetchAllPage(bool clear, int page, int size)
{
    if (clear)
        m_all.clear();
    QList<ProblemFeedback> received;
    QString message;
    CKolServer server;
    server.getProblemFeedbackByAll("Test", page, size, received, message);
    m_all.append(received);
    return !received.isEmpty();
}

// Replaces the user's own records in one request, without paging. showMineRows has to follow,
// since the old rows still carry positions in the former list.
void RewardFeedbackPage::fetchMine()
{
    m_mine.clear();
    QString message;
    CKolServer server;
    server.getProblemFeedbackByMe(2, m_mine, message);
}

// Adds one row at the end of the list. The index is the record's position in m_all or m_mine,
// which the row hands back to downloadAndShowFiles.
void RewardFeedbackPage::addRow(QListWidget *list, const ProblemFeedback &report, const QString &name, int index)
{
    // Constructing the item with the list already appends it, so there is no separate call to add
    // it.
    auto *item = new QListWidgetItem(list);
    auto *row = new FBListWidgetItem;
    // While processStatus is 0 the row shows a thank-you text that says the report is waiting,
    // even if replyFeedback holds something.
    row->setContent(name, report.title, index, report.createTime,
        report.processStatus != 0 ? report.replyFeedback : tr("感谢您的反馈，等待中…"), !report.files.isEmpty());
    // A list narrower than a row's texts scrolls sideways rather than cutting them; a wider one gives the row
    // its whole width.
    item->setSizeHint(QSize(row->minimumSizeHint().width(), 70));
    connect(row, &FBListWidgetItem::toShowPicFiles, this, &RewardFeedbackPage::downloadAndShowFiles);
    // The list takes ownership of the row widget, so clearing the list also removes the rows and
    // their connections.
    list->setItemWidget(item, row);
}

// Rows are added from the number the list shows, so that no record stays without its row.
void RewardFeedbackPage::showAllRows(bool clear)
{
    if (clear)
        m_allList->clear();
    // With 10 rows shown and 20 records in m_all, this adds records 10 to 19 and leaves the
    // existing rows alone. After a clear the count is 0 and every row is built anew.
    for (int i = m_allList->count(); i < m_all.size(); ++i) {
        const ProblemFeedback &report = m_all.at(i);
        // A nickname that is really the log-in name may be a phone number or an e-mail address, so
        // it is masked before other users see it. A chosen nickname is shown whole.
        const QString name = report.nicknameIsUserName ? maskAccountName(report.nickname) : report.nickname;
        addRow(m_allList, report, name + QLatin1Char(':'), i);
    }
}

void RewardFeedbackPage::showMineRows()
{
    m_mineList->clear();
    // Runs backwards, so the last record of m_mine stands at the top. Three records give rows with
    // the indexes 2, 1 and 0, and each still points to its own record.
    for (int i = int(m_mine.size()) - 1; i >= 0; --i)
        addRow(m_mineList, m_mine.at(i), tr("我:"), i);
}

void RewardFeedbackPage::loadIfEmpty()
{
    // Empty records are the only sign of a list that was not loaded yet. A list for which the
    // server had nothing is therefore asked for again each time it is chosen.
    if (m_showAll->isChecked() && m_all.isEmpty()) {
        fetchAllPage(true, 0, PageSize);
        // Rounds up to whole pages: 10 records count as 1 page, 7 also as 1, and none as 0, so
        // that the next request starts at page 0 again.
        m_pagesLoaded = int((m_all.size() + PageSize - 1) / PageSize);
        showAllRows(true);
    } else if (m_onlyMine->isChecked() && m_mine.isEmpty()) {
        fetchMine();
        showMineRows();
    }
}

// Drops the records and rows of the previous account together. The list of all users does not
// depend on the account and stays. The new records are fetched at once only if the user is looking
// at this list; otherwise loadIfEmpty fetches them when the list is next chosen.
void RewardFeedbackPage::accountChanged()
{
    m_mine.clear();
    m_mineList->clear();
    if (isVisible() && m_onlyMine->isChecked())
        loadIfEmpty();
}

void RewardFeedbackPage::on_showAllBtn_toggled(bool checked)
{
    // The box that loses its check sends toggled too. Only the newly checked one may switch the
    // page.
    if (!checked)
        return;
    // Loading more applies only to the paged list of all users, so the bottom bar goes away with
    // the other list.
    m_bottom->show();
    m_stack->setCurrentIndex(0);
    loadIfEmpty();
}

void RewardFeedbackPage::on_onlyShowMeBtn_toggled(bool checked)
{
    if (!checked)
        return;
    m_bottom->hide();
    m_stack->setCurrentIndex(1);
    loadIfEmpty();
}

void RewardFeedbackPage::on_loadMoreBtn_clicked()
{
    // Pages count from 0, so the number of loaded pages is also the number of the next one: after
    // pages 0 and 1 it is 2. The count stays when nothing arrived, and the next click asks for the
    // same page again.
    if (fetchAllPage(false, m_pagesLoaded, PageSize))
        ++m_pagesLoaded;
    // Adds rows for the new records only, so the rows already shown stay in place.
    showAllRows(false);
}

void RewardFeedbackPage::on_refreshBtn_clicked()
{
    m_refresh->setEnabled(false);
    if (m_showAll->isChecked()) {
        // Fetches everything shown so far in a single request: after 3 pages it asks for page 0
        // with a size of 30. If no page was loaded yet, qMax makes it one page of 10 instead of a
        // request for nothing.
        fetchAllPage(true, 0, qMax(1, m_pagesLoaded) * PageSize);
        // Counted again from what really arrived, since the number of records may have changed: 25
        // records give 3 pages, 18 give 2.
        m_pagesLoaded = int((m_all.size() + PageSize - 1) / PageSize);
        showAllRows(true);
    } else {
        fetchMine();
        showMineRows();
    }
    m_refresh->setEnabled(true);
}

void RewardFeedbackPage::on_toSubmitBtn_clicked()
{
    // The -1 stands for a report that belongs to no fault note, which is the form that takes
    // pictures.
    SubmitFeedbackDialog dialog(-1, QString());
    dialog.exec();
}

void RewardFeedbackPage::downloadAndShowFiles(int index)
{
    // The index has a meaning only within the list that is chosen now, and the bounds check also
    // covers a list that has become shorter.
    const QList<ProblemFeedback> &records = m_showAll->isChecked() ? m_all : m_mine;
    if (index < 0 || index >= records.size())
        return;
    // A copy of the record, so it stays usable even if the list is emptied or loaded again.
    const ProblemFeedback report = records.at(index);
    // Pictures are requested once per report and then served from m_pictures, for both lists
    // alike. A failed download returns before the insert, so the next click tries again.
    if (!m_pictures.contains(report.id)) {
        QList<QByteArray> pictures;
        QString message;
        CKolServer server;
        if (!server.getImgsByUrlSubPaths(report.files, pictures, message)) {
            qDebug().noquote() << QStringLiteral("RewardFeedbackPage::downloadAndShowFiles ==> ") + message;
            return;
        }
        m_pictures.insert(report.id, pictures);
    }
    const QList<QByteArray> pictures = m_pictures.value(report.id);
    ImagesPreviewDialog preview(pictures);
    preview.exec();
}

// Hides part of a log-in name. Text with an @ is treated as an e-mail address, anything else as a
// phone number or a plain name.
QString RewardFeedbackPage::maskAccountName(const QString &name)
{
    const qsizetype at = name.indexOf(u'@');
    if (at < 0) {
        // A phone number keeps its first 3 and last 4 digits; a shorter name keeps a third of its characters at
        // each end, so that the stars always stand for something.
        const qsizetype kept = name.size() >= 8 ? 3 : name.size() / 3;
        return name.left(kept) + QStringLiteral("****") + name.right(name.size() >= 8 ? 4 : kept);
    }
    // The three characters before the @ are replaced and the part from the @ on stays: abcdef in
    // front of it becomes abc***.
    if (at > 3)
        return name.left(at - 3) + QStringLiteral("***") + name.mid(at);
    // With three characters or fewer before the @, all of them turn into stars, one for each: ab
    // becomes **.
    return QString(at, u'*') + name.mid(at);
}
