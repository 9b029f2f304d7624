/*
 * Stacks a caption row above a progress bar in a frameless window and passes range and value on to
 * the bar. The constructor builds everything, so both setters work straight after it.
 */
#include "widgets/SplashScreen.h"

#include "widgets/Panels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SplashScreen *g_splashScreen = nullptr;

// The label, the row and the bar start without a parent; adding them to the layouts puts them into
// this window's widget tree, which then owns them.
SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_label(new QLabel)
    , m_progressBar(new CustomProgressBar)
{
    setObjectName(QStringLiteral("SplashScreen"));
    resize(384, 176);
    // The selector needs the object name set above and keeps the background off the label and the
    // bar.
    setStyleSheet(QStringLiteral("QWidget#SplashScreen { background-color: rgb(27, 27, 32); }"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(15, margins.top(), 15, 65);

    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("widget"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins rowMargins = rowLayout->contentsMargins();
    rowLayout->setContentsMargins(120, rowMargins.top(), 120, rowMargins.bottom());
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("QLabel{color: white; font-size: 13pt; font-weight: bold;}"));
    m_label->setText(tr("正在启动程序..."));
    rowLayout->addWidget(m_label);

    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    layout->addWidget(row);
    layout->addWidget(m_progressBar);
}

void SplashScreen::setRange(int minimum, int maximum)
{
    m_progressBar->setRange(minimum, maximum);
}

void SplashScreen::setValue(int value)
{
    // QProgressBar ignores a value outside its range (unless that is 0 to 0), so a new range has
    // to be set first.
    m_progressBar->setValue(value);
}
