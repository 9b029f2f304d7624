/*
 * Shows a picture that explains the query, chosen by edition and language. The constructor looks
 * for it in the data folder, downloads it if it is absent, then scales it into the label.
 */
#include "shell/dialogs/QueryExplainDialog.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/Log.h"
#include "platform/AppFolder.h"
#include "server/updates/CKolDlgUpdateFile.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int PictureWidth = 450;

} // namespace

QueryExplainDialog::QueryExplainDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_03_icon.png"), Drag::TitleBand, parent)
    , m_picture(new QLabel(this))
{
    const FunctionTrace trace(QStringLiteral("QueryExplainDialog::QueryExplainDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("QueryExplainDialog"));
    // Fixed before the picture is placed, because the geometry below is computed from width().
    setFixedSize(500, 432);
    const bool vehicle = CKolFunction::getEdition() == CKolFunction::VehicleEdition;
    setTitle(vehicle ? tr("板号查询说明") : tr("机型查询说明"));

    const QString name = pictureName();
    const QString path = Platform::applicationFolder() + u'/' + g_dataFolder + u'/' + name;
    // Only existence is tested, so a file already there is not fetched again here.
    if (!QFile::exists(path)) {
        ZebUpgradeFile file;
        file.fileName = name;
        file.folder = g_dataFolder;
        const QList<ZebUpgradeFile> files {file};
        // It downloads while it is constructed; a failure leaves the dialog without a picture.
        CKolDlgUpdateFile download(&files, QStringLiteral("false"), false, false, QString(), false);
    }

    // Null if the file is absent or cannot be decoded; the label then gets height 0.
    QPixmap picture(path);
    if (!picture.isNull())
        picture = picture.scaledToWidth(PictureWidth, Qt::SmoothTransformation);
    m_picture->setObjectName(QStringLiteral("pictureLabel"));
    m_picture->setPixmap(picture);
    // Centred: (500 - 450) / 2 puts the left edge at 25. A 900 by 700 picture becomes 450 by 350
    // and ends at 400 of the 432 pixels.
    m_picture->setGeometry((width() - PictureWidth) / 2, 50, PictureWidth, picture.height());
}

QString QueryExplainDialog::pictureName()
{
    // Every language value other than 1 gets the English picture.
    const bool chinese = CKolFunction::loginInfo.language == 1;
    if (CKolFunction::getEdition() == CKolFunction::VehicleEdition)
        return chinese ? QStringLiteral("mbcn_car.jpg") : QStringLiteral("mben_car.jpg");
    return chinese ? QStringLiteral("mbcn.png") : QStringLiteral("mben.png");
}
