/*
 * Checks the query help dialog from outside: which picture and title it takes for each edition and
 * language, how it lays the picture out, and where the picture comes from. The first test puts the
 * pictures into the data folder beforehand, so the dialog finds them there. The other two start an
 * HTTPS server inside the test process, point the accounts host at it and count the requests it
 * gets. The dialog takes its language from a global, so each test sets it before building a
 * dialog.
 */
#include "support/HttpsServer.h"
#include "support/TestEnvironment.h"

#include "shell/dialogs/QueryExplainDialog.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// A picture of that size whose file is well over the downloader's 200-byte floor.
QByteArray picture(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    // The uneven pattern keeps the compressed file large; a flat colour of the same size would
    // shrink to far less.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x ^ y) * 5) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString dataPath(const QString &name)
{
    return dataFolder() + u'/' + name;
}

// The common-file service of the accounts host, serving one picture or refusing.
struct HelpPictureService
{
    HelpPictureService()
    {
        https.server().Get(R"(/api/v1/universal/file/common/(.+))",
            [this](const httplib::Request &request, httplib::Response &response) {
                // The handler runs on a thread of the server while the test thread may be changing
                // the answer or reading the requests, so answer and received take the same mutex.
                std::lock_guard lock(mutex);
                requests << QString::fromStdString(request.matches[1]);
                response.status = status;
                if (status == 200)
                    response.set_content(body.toStdString(), "image/png");
            });
        https.start();
        // The hosts text needs the address of the started server, and Deployment is reloaded only
        // once that text has been handed over.
        https.trust("[hosts]\naccounts=" + https.baseUrl().toUtf8() + "\n");
        Deployment::reload();
    }

    void answer(int httpStatus, const QByteArray &content)
    {
        std::lock_guard lock(mutex);
        status = httpStatus;
        body = content;
    }

    QStringList received()
    {
        std::lock_guard lock(mutex);
        return requests;
    }

    HttpsServer https;
    std::mutex mutex;
    QStringList requests;
    int status = 200;
    QByteArray body = picture(QSize(900, 600), "PNG");
};

} // namespace

TEST(QueryExplainDialog, PictureAndTitleFollowTheEditionAndTheLanguage)
{
    // The picture depends on both values, and the languages other than 1 take the mben picture;
    // the title depends on the edition alone.
    const struct
    {
        const char *appName;
        int language;
        const char *file;
        QSize size;
        const char *title;
    } cases[] = {
        {"KLV Drawing", 1, "mbcn.png", {900, 600}, "机型查询说明"},
        {"KLV Drawing", 0, "mben.png", {900, 300}, "机型查询说明"},
        {"KLV Drawing", 2, "mben.png", {900, 300}, "机型查询说明"},
        {"KLV CAR", 1, "mbcn_car.jpg", {450, 90}, "板号查询说明"},
        {"KLV CAR", 2, "mben_car.jpg", {300, 400}, "板号查询说明"},
    };
    QDir().mkpath(dataFolder());
    for (const auto &c : cases) {
        QFile file(dataPath(QLatin1String(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture(c.size, QByteArray(c.file).endsWith(".jpg") ? "JPG" : "PNG"));
    }
    for (const auto &c : cases) {
        g_appName = QLatin1String(c.appName);
        CKolFunction::loginInfo.language = c.language;
        SCOPED_TRACE(c.file);
        EXPECT_EQ(QueryExplainDialog::pictureName(), QLatin1String(c.file));
        QPointer<QueryExplainDialog> dialog = new QueryExplainDialog;
        EXPECT_EQ(dialog->size(), QSize(500, 432));
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->titleLabel()->text(), QString::fromUtf8(c.title));
        // Scaled to 450 pixels wide, centred, 50 pixels from the top.
        const int height = c.size.height() * 450 / c.size.width();
        // The height is multiplied before the division, since in integers 600 / 900 would already
        // be 0: 600 * 450 / 900 gives 300, and 400 * 450 / 300 gives 600, which is taller than the
        // dialog itself.
        EXPECT_EQ(dialog->pictureLabel()->pixmap().size(), QSize(450, height));
        EXPECT_EQ(dialog->pictureLabel()->geometry(), QRect(25, 50, 450, height));
        dialog->show();
        dialog->closeButton()->click();
        // No event loop runs here, so the deletion the dialog put off is carried out by hand; the
        // QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()); // it deletes itself when closed
    }
}

TEST(QueryExplainDialog, AMissingPictureIsFetchedIntoTheDataFolderOnce)
{
    HelpPictureService service;
    CKolFunction::loginInfo.language = 1;
    for (int open = 0; open < 2; ++open) {
        std::unique_ptr<QueryExplainDialog> dialog(new QueryExplainDialog);
        EXPECT_EQ(dialog->pictureLabel()->pixmap().size(), QSize(450, 300)) << open;
    }
    // The second dialog finds the file the first one stored, so the server sees a single request.
    EXPECT_EQ(service.received(), QStringList {QStringLiteral("mbcn.png")});
    QFile stored(dataPath(QStringLiteral("mbcn.png")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), service.body);
}

TEST(QueryExplainDialog, AFailedFetchGivesTheDialogWithoutPicture)
{
    HelpPictureService service;
    CKolFunction::loginInfo.language = 0;
    for (const int status : {404, 200}) {
        // A reply below the downloader's floor is refused like a failure.
        service.answer(status, "short");
        std::unique_ptr<QueryExplainDialog> dialog(new QueryExplainDialog);
        EXPECT_TRUE(dialog->pictureLabel()->pixmap().isNull()) << status;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("机型查询说明"));
        EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("mben.png")))) << status;
    }
    // Nothing was stored after the 404, so the second dialog asks again: one request for each
    // status.
    EXPECT_EQ(service.received().size(), 2);
}
