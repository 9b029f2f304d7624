/*
 * Queries an anti-counterfeit code and colours the answer by how often that code has been queried.
 * The constructor builds the form; pressing the query button clears the previous result, checks
 * the code's length and runs the call through request(). The count and the time of the first query
 * come back through local variables that the lambda fills, and showResult() turns them into one of
 * three texts.
 */
#include "account/AntiCounterQueryDlg.h"

#include "server/rest/CKolServer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AntiCounterQueryDlg::AntiCounterQueryDlg(QWidget *parent)
    : AccountDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
{
    setObjectName(QStringLiteral("AntiCounterQueryDlg"));
    setFixedSize(501, 282);
    setTitle(tr("防伪查询"));
    setStyleSheet(QStringLiteral(
        "QPushButton { border: none; }\n"
        "QPushButton#queryBtn { font-size: 15px; color: white; image: url(:/imgs/dialog/button_bg_04_icon.png); }\n"
        "QLineEdit { border: 1px solid rgb(1, 241, 239); border-radius: 3px; background-color: rgb(28, 60, 85); "
        "color: white; font-size: 15px; }\n"
        "QLabel { color: white; }\n"
        "QLabel#titleLabel { font-size: 18px; }\n"
        "QLabel#infoLabel, QLabel#hintLabel { font-size: 15px; }\n"));

    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 38, 0, 0);
    auto *layer = new QWidget(this);
    layer->setObjectName(QStringLiteral("layerWidget"));
    outer->addWidget(layer, 0, Qt::AlignHCenter);
    auto *column = new QVBoxLayout(layer);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);

    auto *welcome = new QLabel(tr("欢迎使用KLV图纸防伪码查询系统"), layer);
    welcome->setObjectName(QStringLiteral("titleLabel"));
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setWordWrap(true);
    auto *info
        = new QLabel(tr("每枚防伪码，仅第一次查询可以判断是否为正品，请留意首次查询结果。请刮开涂层，输入18位防伪码，"
                        "不含空格："),
            layer);
    info->setObjectName(QStringLiteral("infoLabel"));
    // A word-wrapped label may shrink to a narrow column; this minimum keeps the text wide within
    // the dialog's 501 pixels.
    info->setMinimumWidth(420);
    info->setWordWrap(true);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    m_code = new QLineEdit(layer);
    m_code->setObjectName(QStringLiteral("antiCounterCodeLineEdit"));
    m_code->setFixedSize(250, 26);
    m_code->setPlaceholderText(tr("请输入防伪码"));
    auto *query = new QPushButton(tr("查询"), layer);
    query->setObjectName(QStringLiteral("queryBtn"));
    query->setFixedSize(73, 26);
    query->setCursor(Qt::PointingHandCursor);
    query->setDefault(true);
    query->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_code);
    row->addWidget(query);

    m_result = new QLabel(layer);
    m_result->setObjectName(QStringLiteral("hintLabel"));
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_result->setWordWrap(true);
    // The result can contain a time string from the server. As plain text it is shown literally,
    // and the \n in the message still breaks the line.
    m_result->setTextFormat(Qt::PlainText);

    column->addWidget(welcome);
    column->addWidget(info);
    column->addLayout(row);
    column->addWidget(m_result);
    QMetaObject::connectSlotsByName(this);
    m_code->setFocus();
}

void AntiCounterQueryDlg::on_queryBtn_clicked()
{
    // request() would refuse a second call as well, but only after the result had been cleared and
    // the length check had possibly opened a box.
    if (isBusy())
        return;
    m_result->clear();
    const QString code = m_code->text();
    // The length is taken as typed, without trimming: 18 digits and one space make 19 and are
    // turned away. Whether the characters are digits is not checked here.
    if (!passesChecks({{code.size() != CodeLength, tr("请输入18位防伪码")}}))
        return;
    int count = CKolServer::NoAnswer;
    QString firstQueryTime;
    // Only a query that no answer reached is an error; a refused code is a result.
    if (request([&](CKolServer &server, QString &message) {
            count = server.securityCheckQuery(code, firstQueryTime, message);
            return count != CKolServer::NoAnswer;
        }))
        showResult(count, firstQueryTime);
}

void AntiCounterQueryDlg::showResult(int count, const QString &firstQueryTime)
{
    // A count of 1 gives the green text, 3 gives the white one naming the third query and the time
    // of the first, and anything below 1 the red one. NoAnswer does not get this far, because the
    // caller filters it out.
    if (count == 1) {
        m_result->setStyleSheet(QStringLiteral("QLabel { color: #33CC33; }"));
        m_result->setText(tr("正品认证！此防伪码为首次查询！"));
    } else if (count >= 2) {
        m_result->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
        // Both values go in with a single arg() call, so a percent sign in the time string is not
        // taken for a placeholder.
        m_result->setText(tr("该防伪码已被查询过，本次是第%1次查询，谨防假冒！\n第1次查询时间：%2")
                              .arg(QString::number(count), firstQueryTime));
    } else {
        m_result->setStyleSheet(QStringLiteral("QLabel { color: #FF6666; }"));
        m_result->setText(tr("未知防伪码，请检查防伪码是否输入有误！"));
    }
}
