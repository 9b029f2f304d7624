#include "widgets/dialogs/GeneralProgressDlg.h"

#include <QLabel>
#include <QProgressBar>

GeneralProgressDlg::GeneralProgressDlg(QWidget *parent, const QString &title)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
    , m_bar(new QProgressBar(this))
    , m_label(new QLabel(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GeneralProgressDlg"));
    setFixedSize(501, 282);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QStringLiteral(
        "#progressLabel { color: white; font-size: 13px; font-weight: 400; letter-spacing: 1px; qproperty-alignment: "
        "AlignRight; font-style: normal; text-transform: none; }QProgressBar { background-color: #386487; border: "
        "none; }QProgressBar::chunk { background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0096FB, "
        "stop:0.5 #56BBFF, stop:1 #0096FB); border-radius: 0px 2px 2px 0px; border: none; }"));
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setGeometry(47, 143, 412, 31);
    m_bar->setFixedSize(412, 31);
    m_bar->setTextVisible(false);
    m_label->setObjectName(QStringLiteral("progressLabel"));
    m_label->setGeometry(428, 181, 55, 18);
    m_label->setFixedSize(55, 18);

    m_bar->setValue(0);
    m_label->setText(QStringLiteral("0%"));
    setTitle(title);
    connect(m_bar, &QProgressBar::valueChanged, this, &GeneralProgressDlg::progressLabelNumber);
}

void GeneralProgressDlg::setValue(int value)
{
    m_bar->setValue(value);
}

void GeneralProgressDlg::progressLabelNumber(int value)
{
    m_label->setText(tr("%1%").arg(value));
}

void GeneralProgressDlg::closeProgressBar()
{
    accept();
}
