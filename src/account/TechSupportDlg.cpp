/*
 * Fills a fixed-size dialog with QR pictures and captions taken from constant tables. The language
 * number given to the constructor picks the background and one of two body builders, and the
 * Chinese builder then picks its table by the application name. Both builders make their labels
 * with the same two helpers, as children of the dialog.
 */
#include "account/TechSupportDlg.h"

#include "core/AppIdentity.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The contacts stand in fixed texts in every interface language. The installation replaces the pictures and
// names the people (see the README); these captions name the roles.
struct Contact
{
    int x;
    const char *picture;
    const char *caption;
};

// Pictures are 120 pixels wide, so steps of 150 in x leave gaps of 30; the last column ends at 460
// in a window 501 wide.
const Contact phoneContacts[] = {
    {40, ":/imgs/top_form/QR_CN1.png", "售后客服\n(技术支持)"},
    {190, ":/imgs/top_form/QR_CN2.png", "维修客服\n(技术支持)"},
    {340, ":/imgs/top_form/QR_CN3.png", "抖音账号"},
};

const Contact vehicleContacts[] = {
    {190, ":/imgs/top_form/QR_CN2car1.png", "汽车客服\n(技术支持)"},
    {340, ":/imgs/top_form/QR_CN3car.png", "抖音账号"},
};

// The x is not read here: the English body centres its labels with a layout.
const Contact englishContact {0, ":/imgs/top_form/QR_EN3.png", "Support team\nSales & Tech Support"};

QLabel *picture(QWidget *parent, const Contact &contact)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("pictureLabel"));
    label->setFixedSize(120, 120);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(QLatin1String(contact.picture)));
    return label;
}

QLabel *caption(QWidget *parent, const Contact &contact)
{
    auto *label = new QLabel(QString::fromUtf8(contact.caption), parent);
    label->setObjectName(QStringLiteral("captionLabel"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TechSupportDlg::TechSupportDlg(int language, QWidget *parent)
    : FramelessDialog(language == 1 ? QStringLiteral(":/imgs/dialog/form_bg_01_icon.png")
                                    : QStringLiteral(":/imgs/dialog/form_bg_04_icon.png"),
        Drag::TitleBand, parent)
    , m_language(language)
{
    setObjectName(QStringLiteral("TechSupportDlg"));
    setStyleSheet(QStringLiteral("QPushButton { border: none; }QLabel { font-size: 16px; color: white; }"));
    setTitle(tr("技术支持"));
    if (m_language == 1)
        buildChineseBody();
    else
        buildEnglishBody();
}

void TechSupportDlg::buildChineseBody()
{
    setFixedSize(501, 282);
    const bool vehicle = g_appName == QLatin1String("KLV CAR");
    // A generic lambda, because the two tables differ in length and so in type; each call loops
    // over the whole array.
    const auto build = [this](const auto &contacts) {
        for (const Contact &contact : contacts) {
            picture(this, contact)->move(contact.x, 70);
            QLabel *text = caption(this, contact);
            // The picture spans 70 to 190 in height, so the caption starts right at its lower edge
            // and ends at 260 of 282.
            text->setGeometry(contact.x, 190, 120, 70);
        }
    };
    if (vehicle)
        build(vehicleContacts);
    else
        build(phoneContacts);
}

void TechSupportDlg::buildEnglishBody()
{
    setFixedSize(298, 273);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 70, 0, 30);
    layout->addWidget(picture(this, englishContact), 0, Qt::AlignHCenter);
    layout->addWidget(caption(this, englishContact), 0, Qt::AlignHCenter);
}
