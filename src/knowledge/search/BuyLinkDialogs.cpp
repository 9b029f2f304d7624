/*
 * Builds the shop dialogs from a handful of values per dialog and opens the browser when a card's
 * buy button is pressed. Each derived constructor hands its names, paths and sizes to the shared
 * base, builds its two cards and only then connects the slots by name, since that lookup finds the
 * buttons by their object names. A click composes the address from the card's path, the logged-in
 * account and the drawing's model. The suffix 1 or 2 is what ties a card's widgets, its slot and
 * its path together.
 */
#include "knowledge/search/BuyLinkDialogs.h"

#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "core/network/WebAddress.h"
#include "knowledge/PageSupport.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The selectors match the object names that buildCard composes from its suffix; a label under
// another name silently loses its look.
const char *const formRules = "QLabel#title1Label, QLabel#title2Label { color: white; font-size: 18px; border-image: "
                              "url(:/imgs/dialog/title_icon.png); }\n"
                              "QLabel#content1Label, QLabel#content2Label { color: white; font-size: 14px; }\n"
                              "QPushButton { border: none; }";

// The text is escaped before it enters the markup, so a < in a translation shows as a character.
// The paragraph is there to carry the line height.
QString description(const QString &text)
{
    return QStringLiteral("<p style=\"line-height:24px;\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

BuyLinkDialog::BuyLinkDialog(const Shops &shops, int drawingIndex, QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_02_icon.png"), Drag::TitleBand, parent)
    , m_shops(shops)
    , m_drawingIndex(drawingIndex)
{
    setObjectName(QLatin1String(shops.objectName));
    // The titles are filed under the context of the dialog that names them.
    setTitle(QCoreApplication::translate(shops.objectName, shops.title));
    resize(501, 372);
    setStyleSheet(QLatin1String(formRules));
}

void BuyLinkDialog::buildCard(const char *suffix, int top, int contentLeft, const QString &name, const QString &text)
{
    auto *title = new QLabel(name, this);
    title->setObjectName(QStringLiteral("title%1Label").arg(QLatin1String(suffix)));
    title->setGeometry(22, top, 196, 26);
    title->setAlignment(Qt::AlignCenter);
    title->setTextFormat(Qt::PlainText);
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("btn%1").arg(QLatin1String(suffix)));
    button->setGeometry(345, top, 130, 27);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(QStringLiteral(":/imgs/dialog/go_buy_icon.png")));
    button->setIconSize(QSize(130, 27));
    auto *content = new QLabel(description(text), this);
    content->setObjectName(QStringLiteral("content%1Label").arg(QLatin1String(suffix)));
    // The text starts 46 below the title: a card at 80 with a height of 81 ends at 207, clear of
    // the lower card at 220.
    content->setGeometry(contentLeft, top + 46, 450, m_shops.contentHeight);
    content->setTextFormat(Qt::RichText);
    content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content->setWordWrap(true);
    // The lower card is built even when it is not shown, so btn1 exists for the connection by
    // name.
    if (QLatin1String(suffix) == QLatin1String("1") && !m_shops.lowerShown) {
        title->hide();
        button->hide();
        content->hide();
    }
}

QUrl BuyLinkDialog::address(int button) const
{
    // Any value other than 1 means the upper card.
    const QString path = QLatin1String(button == 1 ? m_shops.lowerPath : m_shops.upperPath);
    // Both values travel percent-encoded: an account or a model name must not change the address.
    const QString query = QStringLiteral("?userId=%1&model=%2")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(CKolFunction::loginInfo.userId)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(Knowledge::modelName(m_drawingIndex))));
    // A model called A&B gets here as A%26B, so its ampersand does not start another parameter.
    return QUrl(Deployment::url(Deployment::Hosts::LinksUploads).toString() + path + query, QUrl::TolerantMode);
}

void BuyLinkDialog::on_btn1_clicked()
{
    CKolFunction::openWebAddress(address(1));
}

void BuyLinkDialog::on_btn2_clicked()
{
    CKolFunction::openWebAddress(address(2));
}

PartBuyLinkDialog::PartBuyLinkDialog(int drawingIndex, QWidget *parent)
    : BuyLinkDialog(
        {"PartBuyLinkDialog", QT_TR_NOOP("器件购买"), "/api/v1/drawing_external_links_controller/taobaoUrl1",
            "/api/v1/drawing_external_links_controller/taobaoUrl2", false, 81},
        drawingIndex, parent)
{
    buildCard("2", 80, 22, tr("器件商城"), tr("电阻、电容、电感、晶振、座子与各类芯片，按型号与规格选购维修用器件。"));
    buildCard("1", 220, 22, tr("器件商城"), tr("维修常用器件。"));
    // Has to follow both cards: a button made later would get no click handler. The slots are the
    // base's, found through the inherited meta-object.
    QMetaObject::connectSlotsByName(this);
}

HardDiskBuyLinkDialog::HardDiskBuyLinkDialog(int drawingIndex, QWidget *parent)
    : BuyLinkDialog(
        {"HardDiskBuyLinkDialog", QT_TR_NOOP("硬盘购买"), "/api/v1/drawing_external_links_controller/taobaoUrl3",
            "/api/v1/drawing_external_links_controller/taobaoUrl4", true, 71},
        drawingIndex, parent)
{
    buildCard("2", 80, 20, tr("硬盘商城"), tr("手机硬盘与字库芯片，按容量、类型与厂商选购。"));
    buildCard("1", 220, 22, tr("存储芯片商城"), tr("内存与存储芯片，已写好数据的硬盘与空白硬盘。"));
    QMetaObject::connectSlotsByName(this);
}
