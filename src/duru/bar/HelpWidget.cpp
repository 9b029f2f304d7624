/*
 * Shows one of three help pages in a text browser. The pages are compiled-in resources, so
 * loadPage needs no files beside the program, and a language number without a page of its own gets
 * the English one.
 */
#include "duru/bar/HelpWidget.h"

#include "ui_HelpWidget.h"

#include <QKeyEvent>

HelpWidget::HelpWidget(QWidget *parent) : QWidget(parent), m_ui(new Ui_HelpWidget)
{
    m_ui->setupUi(this);
}

HelpWidget::~HelpWidget()
{
    delete m_ui;
}

void HelpWidget::loadPage(int language)
{
    const char *page = language == 1 ? "qrc:/html/help.html"
        : language == 3              ? "qrc:/html/help_HK.html"
                                     : "qrc:/html/help_US.html";
    m_ui->textBrowser->setSource(QUrl(QString::fromLatin1(page)));
}

QUrl HelpWidget::page() const
{
    return m_ui->textBrowser->source();
}

void HelpWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}
