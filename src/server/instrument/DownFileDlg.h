#pragma once

#include "widgets/dialogs/FramelessDialog.h"

class QLabel;
class QProgressBar;
class QTimer;

// The modal dialog in which the station's device page downloads one firmware file before an
// upgrade: it hands the download to the asynchronous HTTP module, shows the progress that the
// signal hub reports, and closes itself as accepted one second after success. A failure stays
// shown with its error code until the user closes the dialog.
class DownFileDlg : public FramelessDialog
{
    Q_OBJECT

public:
    DownFileDlg(const QString &text, int unused, QWidget *parent = nullptr);

    void setDownloadInfo(const QString &url, const QString &fileName, const QString &savePath, int kind);
    // 1 when the download succeeded, 0 when the user closed the dialog.
    int exec() override;

    // How long the success text stays before the dialog accepts itself.
    static void setSuccessPause(int ms);
    // What a failed download says: what happened, by the transfer's error, and what can be done.
    static QString failureText(int errorCode);

    QLabel *tipLabel() const { return m_tip; }
    QProgressBar *progressBar() const { return m_progress; }

signals:
    void sg_close(int accepted);

public slots:
    void Deal_updateProgressbar(qlonglong curDown, qlonglong totalDown);
    void Deal_downCompleted(int iStatus, int iErrCode);
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_tip;
    QProgressBar *m_progress;
    // Accepts the dialog once the success text has been seen; a close meanwhile stops it.
    QTimer *m_successPause;
    QString m_url;
    QString m_fileName;
    QString m_savePath;
    int m_kind = 0;
};
