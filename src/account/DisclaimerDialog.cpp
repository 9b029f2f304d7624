#include "account/DisclaimerDialog.h"

#include "server/rest/CKolServer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

DisclaimerDialog::DisclaimerDialog(QWidget *parent)
    : AccountDialog(QStringLiteral(":/imgs/dialog/form_bg_06_icon.png"), Drag::TitleBand, parent)
{
    setObjectName(QStringLiteral("DisclaimerDialog"));
    resize(721, 425);
    setTitle(tr("免责声明"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 38, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget"));
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(10);
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(15, margins.top(), 15, 9);

    auto *title = new QLabel(statementTitle(), content);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel{color: #01F6F1; font-size: 18px;}"));
    column->addWidget(title);

    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; border: 1px solid #00e0ff; }\n"
        "QScrollArea > QWidget > QWidget#scrollAreaWidgetContents { background: transparent; border: none; }\n"
        "QScrollArea > QWidget#qt_scrollarea_viewport { background: transparent; border: none; }\n"
        "QScrollBar:vertical { background: transparent; width: 8px; }\n"
        "QScrollBar::handle:vertical { background: #436A89; border-radius: 4px; min-height: 20px; }\n"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 689, 297);
    auto *textLayout = new QVBoxLayout(contents);
    textLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    textLayout->setSpacing(0);
    textLayout->setContentsMargins(20, 20, 20, 20);
    auto *text = new QLabel(statementText(), contents);
    text->setObjectName(QStringLiteral("disclaimerLabel"));
    text->setStyleSheet(QStringLiteral("QLabel{color: white; font-size: 16px;}"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    textLayout->addWidget(text);
    scroll->setWidget(contents);
    column->addWidget(scroll);

    auto *buttons = new QWidget(content);
    buttons->setObjectName(QStringLiteral("widget_2"));
    buttons->setStyleSheet(QStringLiteral(
        "QPushButton { outline: none; font-size: 14px;; color: rgb(124, 180, 203); image: "
        "url(:/imgs/dialog/button_bg_icon.png); }\nQPushButton:hover { color: white; }\nQPushButton:default { "
        "color: white; image: url(:/imgs/dialog/button_bg_default_icon.png);  }"));
    auto *row = new QHBoxLayout(buttons);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *agree = new QPushButton(tr("同意并继续"), buttons);
    agree->setObjectName(QStringLiteral("agreepButton"));
    agree->setFixedSize(95, 35);
    agree->setCursor(Qt::PointingHandCursor);
    // The picture is the button; nothing of a frame shows around it.
    agree->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    row->addWidget(agree, 0, Qt::AlignHCenter);
    column->addWidget(buttons);
    QMetaObject::connectSlotsByName(this);
}

QString DisclaimerDialog::statementTitle()
{
    return tr("《KLV图纸资料使用免责与合规声明》");
}

// The installation supplies the statement's text through the translations of this source text; until then
// every section says plainly that its text is missing.
QString DisclaimerDialog::statementText()
{
    return tr("【占位文本：正式声明由运营方提供，替换本段及以下各节。】\n"
              "本声明是用户协议的组成部分。\n\n"
              "一、资料的来源与性质\n【占位：待提供】\n\n"
              "二、资料免费提供，不作销售\n【占位：待提供】\n\n"
              "三、传播限制与文件的技术保护\n【占位：待提供】\n\n"
              "四、用户的使用责任\n【占位：待提供】\n\n"
              "五、他人权利与通知删除\n【占位：待提供】\n\n"
              "六、责任免除\n【占位：待提供】\n\n"
              "七、关于本平台的特别提示\n【占位：待提供】\n\n"
              "八、适用法律与管辖法院\n【占位：待提供】");
}

void DisclaimerDialog::on_agreepButton_clicked()
{
    request(
        [](CKolServer &server, QString &) {
            server.agreementModify();
            return true;
        },
        nullptr, Refusal::Silent);
    accept();
}
