#include "server/instrument/DownFileDlg.h"

#include "server/instrument/HttpClientModule.h"

#include <QKeyEvent>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QTimer>

#include <atomic>

namespace {
std::atomic<int> g_successPauseMs {1000};
}

DownFileDlg::DownFileDlg(const QString &text, int /*unused*/, QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
{
    setObjectName(QStringLiteral("DownFileDlg"));
    setMinimumSize(501, 280);
    setMaximumSize(501, 282);
    resize(501, 282);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setGeometry(10, 110, 481, 111);
    m_progress = new QProgressBar(body);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setGeometry(30, 60, 412, 31);
    m_progress->setFixedSize(412, 31);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_tip = new QLabel(text, body);
    m_tip->setObjectName(QStringLiteral("pLabelTip"));
    m_tip->setGeometry(30, 20, 161, 21);
    m_tip->setStyleSheet(QStringLiteral("QLabel { font-size: 13px; color: white; }"));
    setTitle(tr("云端导入"));
    m_successPause = new QTimer(this);
    m_successPause->setSingleShot(true);
    connect(m_successPause, &QTimer::timeout, this, &DownFileDlg::accept);
}

QString DownFileDlg::failureText(int errorCode)
{
    const auto error = QNetworkReply::NetworkError(errorCode);
    if (error == QNetworkReply::ContentNotFoundError)
        return tr("下载失败：服务器上没有这个固件文件。请稍后再试，或联系技术支持。");
    // Below 200 the transfer never had an answer: the connection, TLS or the proxy failed.
    if (errorCode > 0 && errorCode < 200)
        return tr("下载失败：网络异常，无法连接服务器。请检查网络后重试。");
    return tr("下载失败（错误代码 %1）。请稍后重试，或联系技术支持。").arg(errorCode);
}

void DownFileDlg::setSuccessPause(int ms)
{
    g_successPauseMs = ms;
}

void DownFileDlg::setDownloadInfo(const QString &url, const QString &fileName, const QString &savePath, int kind)
{
    m_url = url;
    m_fileName = fileName;
    m_savePath = savePath;
    m_kind = kind;
}

int DownFileDlg::exec()
{
    m_successPause->stop();
    // Its answer finds no handler here: the end of the transfer comes through the signal hub.
    HttpClientModule::instance()->post({DownloadFile, {m_url, m_fileName, m_savePath}, nullptr});
    return QDialog::exec();
}

void DownFileDlg::Deal_updateProgressbar(qlonglong curDown, qlonglong totalDown)
{
    if (totalDown <= 0 || curDown < 0)
        return;
    m_progress->setValue(int(float(curDown) / float(totalDown) * 100));
    m_progress->repaint();
}

void DownFileDlg::Deal_downCompleted(int iStatus, int iErrCode)
{
    if (iStatus != 0) {
        m_tip->setText(failureText(iErrCode));
        m_tip->setWordWrap(true);
        m_tip->setGeometry(30, 4, 420, 52);
        m_tip->repaint();
        return;
    }
    m_tip->setText(tr("下载成功"));
    m_tip->repaint();
    // The dialog stays responsive while the text is seen.
    m_successPause->start(g_successPauseMs.load());
}

void DownFileDlg::accept()
{
    emit sg_close(1);
    QDialog::accept();
}

void DownFileDlg::reject()
{
    m_successPause->stop();
    emit sg_close(0);
    QDialog::reject();
}

void DownFileDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
