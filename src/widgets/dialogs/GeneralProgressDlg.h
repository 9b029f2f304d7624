#pragma once

#include "widgets/dialogs/FramelessDialog.h"

class QLabel;
class QProgressBar;

// A frameless, modeless progress window with a title, a bar and the percentage, shown while pages transfer
// firmware or data to an instrument.
class GeneralProgressDlg : public FramelessDialog
{
    Q_OBJECT

public:
    explicit GeneralProgressDlg(QWidget *parent = nullptr, const QString &title = {});

    void setValue(int value);
    QProgressBar *progressBar() const { return m_bar; }
    QLabel *progressLabel() const { return m_label; }

public slots:
    void progressLabelNumber(int value);
    void closeProgressBar();

private:
    QProgressBar *m_bar;
    QLabel *m_label;
};
