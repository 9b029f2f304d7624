#pragma once

#include "core/network/ZebUpgradeFile.h"

#include <QDialog>
#include <QList>
#include <QNetworkReply>
#include <QPoint>
#include <QPointer>
#include <QString>

class CustomProgressBar;
class FileTransfer;
class QLabel;
class QNetworkAccessManager;
class PushButton;

// The common blocking downloader of the main program: it fetches a list of files into the program
// folder while a small frameless dialog shows the progress, all inside its constructor. A new copy
// replaces its file only once it is whole, at least 200 bytes long and, for a package, readable as one
// (DownloadCheck.h), so a failed, cancelled, short or damaged download leaves the old file as it was. After the first
// failure the rest of the list is left alone. The caller then reads the three results and drops the dialog.
class CKolDlgUpdateFile : public QDialog
{
    Q_OBJECT

public:
    // useCdn "true" fetches from the content-delivery service (never through the proxy); any other
    // text from each file's own address or the common-file address, through the server proxy when
    // useProxy is set and the proxy is on.
    CKolDlgUpdateFile(const QList<ZebUpgradeFile> *files, const QString &useCdn, bool useProxy, bool visible,
        const QString &title, bool hideClose, QWidget *parent = nullptr);
    ~CKolDlgUpdateFile() override;

    bool isSuccess() const { return m_success; }
    bool isCancelled() const { return m_cancelled; }
    // Whether a file arrived whole but was refused as damaged: too short, or not what its kind must hold.
    bool isDamaged() const { return m_damaged; }
    // The error of the transfer that failed; NoError when none failed on the network.
    QNetworkReply::NetworkError error() const { return m_error; }
    int downloadedCount() const { return m_count; }

    // A transfer that receives nothing for this long fails.
    static void setStallTimeout(int ms);
    static constexpr qint64 MinimumSize = 200;

    // Escape: what the close button does, and nothing where it is hidden. The dialog never hides before the
    // run has ended, as the caller waits in it behind a window it keeps blocked.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void fetch(const ZebUpgradeFile &file, int number, int total, bool cdn);

    QLabel *m_titleLabel;
    QLabel *m_label;
    PushButton *m_closeButton;
    CustomProgressBar *m_progressBar;
    QNetworkAccessManager *m_manager;
    QPointer<FileTransfer> m_transfer;
    QPoint m_pressPosition;
    bool m_success = true;
    bool m_cancelled = false;
    bool m_damaged = false;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    int m_count = 0;
};
