/*
 * Shows the community site in two pages and handles the downloads of the default web profile.
 * CommunityAddress builds the addresses from the edition, the section, a model name and the
 * login's token. Both pages keep their address in m_url and create the web view only when first
 * shown: an address set earlier is loaded at that moment, a later one goes straight to the
 * existing view.
 */
#include "account/CommunityPages.h"

#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "datafiles/DrawingInfo.h"
#include "widgets/Theme.h"
#include "widgets/webview/WebEngineView.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace CommunityAddress {

namespace {

const Deployment::Setting &forumHost()
{
    // Every edition other than VehicleEdition gets the phone forum.
    return CKolFunction::getEdition() == CKolFunction::VehicleEdition ? Deployment::Hosts::ForumVehicle
                                                                      : Deployment::Hosts::ForumPhone;
}

QString encoded(const QString &value)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing. A value such as
    // "A&B" becomes "A%26B" and cannot split the query string.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

const char *sectionPath(Section section)
{
    switch (section) {
    case Section::Case:
        return "case";
    case Section::Ask:
        return "ask";
    // Index leaves the switch and shares the final return, which also gives a number outside the
    // enumeration a valid path.
    case Section::Index:
        break;
    }
    return "index";
}

} // namespace

QUrl home()
{
    return Deployment::url(forumHost(), QStringLiteral("/"));
}

// The token is read when the address is built, so an address kept by a page holds the token of
// that moment.
QUrl section(Section section, const QString &model)
{
    // All three values must go in with one arg() call. An encoded value can contain text such as
    // "%20", which a chained arg() would take for a placeholder.
    return Deployment::url(forumHost(),
        QStringLiteral("/index/user/auth?path=%1&model=%2&token=%3")
            .arg(QLatin1String(sectionPath(section)), encoded(model), encoded(CKolFunction::loginInfo.authorization)));
}

} // namespace CommunityAddress

namespace {

WebEngineView *addView(QWidget *page, QBoxLayout *layout, const char *name, const QUrl &url)
{
    auto *view = new WebEngineView(page);
    view->setObjectName(QLatin1String(name));
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(view);
    // With no address yet the view stays blank until the page loads one.
    if (!url.isEmpty())
        view->load(url);
    return view;
}

} // namespace

CommunityPage::CommunityPage(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CommunityPage"));
    resize(627, 466);
    setAttribute(Qt::WA_StyledBackground); // the personal centre gives its pages the theme's background
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every view of the program uses the default profile, so this one handler serves them all, whether or
    // not this page's own view was ever made.
    connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
        &CommunityPage::onDownloadRequested);
}

void CommunityPage::loadUrl(const QUrl &url)
{
    m_url = url;
    if (m_view)
        m_view->load(url);
}

void CommunityPage::showEvent(QShowEvent *event)
{
    // The cast relies on the constructor having installed a QHBoxLayout; a layout not derived from
    // QBoxLayout would break it.
    if (!m_view)
        m_view = addView(this, static_cast<QBoxLayout *>(layout()), "communityWebView", m_url);
    QWidget::showEvent(event);
}

void CommunityPage::onDownloadRequested(QWebEngineDownloadRequest *download)
{
    // The suggested name is only a proposal in the download folder; the user may choose another
    // folder and name, so both are taken from the returned path below.
    const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
        + download->suggestedFileName();
    const QString path
        = QFileDialog::getSaveFileName(nullptr, tr("保存文件"), proposed, QStringLiteral("All Files (*)"));
    if (path.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(path);
    // Folder and file name can be changed only before accept(), which starts the transfer.
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    download->accept();

    auto *progress = new QProgressDialog(this);
    progress->setWindowTitle(tr("下载中"));
    progress->setLabelText(tr("正在下载: ") + path);
    progress->setCancelButtonText(tr("取消"));
    progress->setRange(0, 100);
    // With auto-close and auto-reset on, the dialog would reset and hide at 100, before the
    // download has reported that it is finished.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->show();
    connect(progress, &QProgressDialog::canceled, download, &QWebEngineDownloadRequest::cancel);
    // The progress dialog is the connection's context, so the connection ends with it and the
    // lambda cannot run on a deleted dialog.
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, progress, [download, progress] {
        const qint64 total = download->totalBytes();
        // An unknown size is reported as -1 and leaves the bar where it is. Multiplying before
        // dividing keeps the integer result useful: 300 of 1200 bytes give 30000 / 1200 = 25,
        // whereas 300 / 1200 would give 0.
        if (total > 0)
            progress->setValue(int(download->receivedBytes() * 100 / total));
    });
    // Completion, cancelling and interruption all finish the download, so the dialog and the
    // request are cleaned up in this one place.
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [download, progress, path] {
        progress->close();
        progress->deleteLater();
        switch (download->state()) {
        case QWebEngineDownloadRequest::DownloadCompleted:
            qDebug().noquote() << QStringLiteral("下载完成，文件保存至:") + path;
            break;
        case QWebEngineDownloadRequest::DownloadCancelled:
            qDebug().noquote() << QStringLiteral("下载取消");
            break;
        default:
            qDebug().noquote() << QStringLiteral("下载失败:") + download->interruptReasonString();
            break;
        }
        // The lambda runs inside a signal of the download itself, so deletion has to wait for the
        // event loop.
        download->deleteLater();
    });
}

FunAreaCommunityPage::FunAreaCommunityPage(QWidget *parent) : QWidget(parent)
{
    const FunctionTrace trace(QStringLiteral("FunAreaCommunityPage::FunAreaCommunityPage"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FunAreaCommunityPage"));
    resize(499, 641);
    // On the grey of the section not shown only white reads, as under the mouse; the blue under the shown one's
    // white is darkened in its own hue just until it reads.
    setStyleSheet(QStringLiteral("QPushButton { border-radius: 3px; border: none; color: white; font-size: 16px; "
                                 "font-weight: 700; background-color: #767676; padding: 3px 12px; }\nQPushButton:hover "
                                 "{ color: white; }\nQPushButton:checked { color: white; background-color: %1; }")
                      .arg(readableInk(QColor(QStringLiteral("#0481D7")), Qt::white).name()));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(1, 0, 0, 1);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(6, 6, 6, 6);
    const auto sectionButton = [this, row](const char *name, const QString &text) {
        // An ampersand of a translation ("Q&A") is shown, not taken for a shortcut.
        auto *button = new QPushButton(QString(text).replace(u'&', QLatin1String("&&")), this);
        button->setObjectName(QLatin1String(name));
        button->setCheckable(true);
        // Auto-exclusive buttons with the same parent form a group: checking one clears the other,
        // and a click on the checked one does not clear it.
        button->setAutoExclusive(true);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
        return button;
    };
    // setChecked() does not emit clicked(), so marking this button loads nothing; the first
    // address comes with setIndex() or a click.
    sectionButton("caseBtn", tr("案例板块"))->setChecked(true);
    sectionButton("askBtn", tr("问答板块"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    QMetaObject::connectSlotsByName(this);
}

FunAreaCommunityPage::~FunAreaCommunityPage()
{
    const FunctionTrace trace(QStringLiteral("FunAreaCommunityPage::~FunAreaCommunityPage"));
}

void FunAreaCommunityPage::setIndex(int drawingIndex)
{
    const FunctionTrace trace(QStringLiteral("FunAreaCommunityPage::setIndex"));
    // Stored before load(), which looks up the model through it.
    m_drawingIndex = drawingIndex;
    load(CommunityAddress::Section::Case);
}

void FunAreaCommunityPage::on_caseBtn_clicked()
{
    const FunctionTrace trace(QStringLiteral("FunAreaCommunityPage::on_caseBtn_clicked"));
    load(CommunityAddress::Section::Case);
}

void FunAreaCommunityPage::on_askBtn_clicked()
{
    const FunctionTrace trace(QStringLiteral("FunAreaCommunityPage::on_askBtn_clicked"));
    load(CommunityAddress::Section::Ask);
}

void FunAreaCommunityPage::load(CommunityAddress::Section section)
{
    const auto &drawings = CKolFunction::nodeInfos;
    // A manual's tab has no drawing, and so no model.
    const bool known = m_drawingIndex >= 0 && std::size_t(m_drawingIndex) < drawings.size();
    // With three drawings the indexes 0 to 2 supply a model, while -1 or 3 leaves the model
    // parameter empty and still opens the section. The drawing is looked up again at each load.
    m_url = CommunityAddress::section(section, known ? drawings[std::size_t(m_drawingIndex)].parentNameKey : QString());
    if (m_view)
        m_view->load(m_url);
}

void FunAreaCommunityPage::showEvent(QShowEvent *event)
{
    // The view is added to the column after the button row, so it fills the space below the
    // buttons.
    if (!m_view)
        m_view = addView(this, static_cast<QBoxLayout *>(layout()), "webEngineView", m_url);
    QWidget::showEvent(event);
}
