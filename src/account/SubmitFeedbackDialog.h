#pragma once

#include "account/AccountDialog.h"

#include <QProcess>
#include <QStringList>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTemporaryDir;

// Reports a problem to the maker. With remarkId -1 a general report: a description and at least one picture,
// chosen from disk or captured with Duru. Otherwise a report on that fault note: a description alone.
class SubmitFeedbackDialog : public AccountDialog
{
    Q_OBJECT

public:
    SubmitFeedbackDialog(int remarkId, const QString &text, QWidget *parent = nullptr);
    ~SubmitFeedbackDialog() override;

    // Attaches the picture file; one that cannot be opened is refused with a warning.
    void addImage(const QString &path);
    const QStringList &pictures() const { return m_pictures; }

    // Where Duru writes the capture it was asked for.
    static QString capturePath();

public slots:
    void doDelImage();

private slots:
    void on_addImgBtn_clicked();
    void on_confirmBtn_clicked();
    void on_screenshotBtn_clicked();
    void onScreenshotFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    void buildForm();
    void endCapture();
    QString keepCapture();

    const int m_remarkId;
    QStringList m_pictures;
    QList<QLabel *> m_thumbnails; // in step with m_pictures
    QPlainTextEdit *m_text = nullptr;
    QHBoxLayout *m_thumbnailRow = nullptr;
    QPushButton *m_screenshot = nullptr;
    QProcess *m_duru = nullptr;
    std::unique_ptr<QTemporaryDir> m_captures; // each capture is moved into a file of its own here
    int m_captureCount = 0;
};
