#include "server/updates/CKolDlgUpdateFile.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "core/base/ProgressSteps.h"
#include "core/config/ServerProxy.h"
#include "core/network/FileDownload.h"
#include "core/network/FileTransfer.h"
#include "datafiles/DownloadCheck.h"
#include "platform/AppFolder.h"
#include "server/rest/ServerLog.h"
#include "widgets/Panels.h"
#include "widgets/buttons/PushButton.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> g_stallTimeoutMs {30000};

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 2);
}

} // namespace

CKolDlgUpdateFile::CKolDlgUpdateFile(const QList<ZebUpgradeFile> *files, const QString &useCdn, bool useProxy,
    bool visible, const QString &title, bool hideClose, QWidget *parent)
    : QDialog(parent)
    , m_titleLabel(new QLabel(this))
    , m_label(new QLabel(this))
    , m_closeButton(new PushButton(this))
    , m_progressBar(new CustomProgressBar(this))
    , m_manager(new QNetworkAccessManager(this))
{
    const FunctionTrace trace(QStringLiteral("CKolDlgUpdateFile::CKolDlgUpdateFile"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    buildForm();
    if (!title.isEmpty())
        m_titleLabel->setText(title);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/imgs/top_form/app_close_icon.png")));
    m_closeButton->setIconSize(QSize(20, 20));
    if (hideClose)
        m_closeButton->hide();
    else
        connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    setVisible(visible);

    const bool cdn = useCdn == QLatin1String("true");
    const ServerProxyInfo proxy = serverProxy();
    if (!cdn && useProxy && proxy.enabled)
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, proxy.host, proxy.port));
    const QString programs = Platform::applicationFolder();
    for (const ZebUpgradeFile &file : *files) {
        if (!file.folder.isEmpty())
            QDir(programs).mkdir(file.folder);
    }
    const int total = int(files->size());
    for (const ZebUpgradeFile &file : *files) {
        if (m_cancelled || !m_success)
            break;
        fetch(file, m_count + 1, total, cdn);
    }
    hide();
}

CKolDlgUpdateFile::~CKolDlgUpdateFile() = default;

void CKolDlgUpdateFile::setStallTimeout(int ms)
{
    g_stallTimeoutMs = ms;
}

void CKolDlgUpdateFile::buildForm()
{
    setObjectName(QStringLiteral("CKolDlgUpdateFile"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(505, 104);
    setStyleSheet(
        QStringLiteral("QDialog#CKolDlgUpdateFile { background-color: rgb(27, 27, 32); }"
                       "QDialog#CKolDlgUpdateFile QLabel { color: white; font-size: 10pt; }"
                       "QDialog#CKolDlgUpdateFile QProgressBar { color: white; font-size: 10pt; }"
                       "QDialog#CKolDlgUpdateFile QPushButton { border: none; }"
                       "QDialog#CKolDlgUpdateFile QPushButton:hover { background-color: rgba(47, 46, 52, 100); }"));
    QFont font = this->font();
    font.setPointSize(10);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(font);
    m_titleLabel->setGeometry(22, 9, 401, 21);
    m_closeButton->setObjectName(QStringLiteral("pushButton"));
    m_closeButton->setGeometry(456, 1, 47, 22);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(22, 39, 461, 26);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setFont(font);
    m_label->setGeometry(22, 80, 401, 21);
}

void CKolDlgUpdateFile::fetch(const ZebUpgradeFile &file, int number, int total, bool cdn)
{
    const QString base = Platform::applicationFolder() + QLatin1Char('/') + file.folder;
    const std::optional<QString> target = safeChildPath(QDir::cleanPath(base), file.fileName);
    if (!target) {
        // The name comes from server data and must not leave its folder.
        m_success = false;
        CKolFunction::sendErrorLog(QStringLiteral("不是文件名，不下载：") + file.fileName);
        return;
    }
    const QUrl address = cdn ? CKolFunction::contentDeliveryUrl(file.fileName, file.version)
        : file.useOwnUrl     ? QUrl(file.url, QUrl::TolerantMode)
                             : CKolFunction::commonFileUrl(file.fileName);
    const QString shown = address.toString();
    if (!cdn)
        ServerLog::debug(shown);

    FileTransfer transfer(*m_manager);
    m_transfer = &transfer;
    transfer.setStallTimeout(g_stallTimeoutMs);
    transfer.setAcceptance([](qint64 size) { return size >= MinimumSize; });
    transfer.setContentCheck(DownloadCheck::forFile(file.fileName));
    const auto showProgress = [&](qint64 received, qint64 expected) {
        m_label->setText(
            tr("正在更新：%1/%2  %3/%4MB")
                .arg(QString::number(number), QString::number(total), megabytes(received), megabytes(expected)));
    };
    connect(&transfer, &FileTransfer::progress, this, [&](qint64 received, qint64 expected) {
        const ProgressSteps steps = ProgressSteps::of(received, expected);
        m_progressBar->setRange(0, steps.maximum);
        m_progressBar->setValue(steps.value);
        showProgress(received, std::max<qint64>(expected, 0));
    });
    // Said from the start: a server that is slow to answer leaves the dialog saying what it waits for.
    showProgress(0, 0);
    const FileTransfer::Result result = transfer.run(FileTransfer::request(address), *target);
    m_transfer = nullptr;

    switch (result.outcome) {
    case FileTransfer::Outcome::Written:
        ++m_count;
        if (cdn)
            CKolFunction::sendErrorLog(QStringLiteral("%1(下载成功)%2").arg(*target, shown));
        return;
    case FileTransfer::Outcome::Cancelled:
        return;
    case FileTransfer::Outcome::Refused:
        m_damaged = true;
        if (cdn)
            CKolFunction::sendErrorLog(QStringLiteral("%1(文件小于200字符默认删除)%2").arg(*target, shown));
        break;
    default:
        m_error = result.error;
        CKolFunction::sendErrorLog(cdn
                ? QStringLiteral("%1(标记=%2,%3)%4")
                      .arg(*target, QString::number(int(result.error)), result.errorText, shown)
                : QStringLiteral("下载错误：%1 %2%3").arg(QString::number(int(result.error)), result.errorText, shown));
        break;
    }
    m_success = false;
}

void CKolDlgUpdateFile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    QDialog::mousePressEvent(event);
}

void CKolDlgUpdateFile::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_pressPosition);
    QDialog::mouseMoveEvent(event);
}

void CKolDlgUpdateFile::reject()
{
    if (!m_closeButton->isHidden())
        close();
}

void CKolDlgUpdateFile::closeEvent(QCloseEvent *event)
{
    // The transfer under way ends at once; the rest of the list is skipped.
    m_cancelled = true;
    if (m_transfer)
        m_transfer->cancel();
    event->ignore();
}
