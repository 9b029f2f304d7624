/*
 * Opens the windows of the account area one after the other, in the dark and the light theme and
 * as phone and vehicle edition, and saves a screenshot of each. entries() lists a name and a
 * factory for every window; the test sets the global theme and program name first and calls the
 * factory afterwards, so that the window is built under them. Dialogs also go through
 * expectLaidOut, which finds widgets outside the window and labels cut off. SetUp logs in once,
 * and the windows share that session and the server's content.
 */
#include "DisplayFixture.h"

#include "account/AccountChanges.h"
#include "account/AntiCounterQueryDlg.h"
#include "account/DisclaimerDialog.h"
#include "account/LoginDlg.h"
#include "account/PasswordRecovery.h"
#include "account/PersonalCenterPage.h"
#include "account/RegisterDlg.h"
#include "account/SubmitFeedbackDialog.h"
#include "account/TechSupportDlg.h"
#include "account/TslBatteryPage.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace {

struct GalleryTest : AccountDisplayTest
{
    void SetUp() override
    {
        AccountDisplayTest::SetUp();
        // A skip in the base's SetUp leaves only that function. Without this check the set-up
        // would go on with a server that was never started.
        if (IsSkipped())
            return;
        // The authenticity entry below queries this very code, so its picture shows the answer to
        // a known one.
        server->setFixture({{"authenticityCodes", QJsonArray {QStringLiteral("KLV123456789012345")}}});
        ASSERT_TRUE(logIn());
    }

    // Tells whether a scroll area lies between the widget and the window. The walk begins at the
    // parent, so a scroll area's content counts as inside while the scroll area itself does not
    // and is still checked.
    static bool insideScrollArea(const QWidget *widget, const QWidget *window)
    {
        for (const QWidget *parent = widget->parentWidget(); parent && parent != window;
             parent = parent->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea *>(parent))
                return true;
        }
        return false;
    }

    // Every widget of a dialog lies inside it, and every one-line label has room for its text.
    static void expectLaidOut(const QWidget *window, const QString &name)
    {
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            // Hidden widgets have no place to judge, windows of their own have other coordinates,
            // and scrolled content may rightly reach beyond the edge.
            if (!widget->isVisibleTo(window) || widget->isWindow() || insideScrollArea(widget, window))
                continue;
            // geometry() would be relative to the direct parent; mapping to the window makes
            // nested widgets comparable with its rect.
            const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(window->rect().contains(placed))
                << name.toStdString() << ": " << widget->metaObject()->className() << " "
                << widget->objectName().toStdString() << " at " << placed.x() << "," << placed.y() << " "
                << placed.width() << "x" << placed.height();
            const auto *label = qobject_cast<const QLabel *>(widget);
            // A label that wraps or scales its content fits itself to the width, so a measured
            // line says nothing about it.
            if (!label || label->wordWrap() || label->text().isEmpty() || label->hasScaledContents())
                continue;
            int widest = 0;
            // Each line is measured on its own, as the label sets them below one another: a text
            // of 80 and 120 pixels needs 120, not 200.
            for (const QString &line : label->text().split(u'\n'))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            EXPECT_LE(widest, label->contentsRect().width())
                << name.toStdString() << ": the text of " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << "\" does not fit";
        }
    }

    // Phone entries are left out of the vehicle run and Vehicle entries out of the phone run; Both
    // appear in each.
    enum class Editions { Phone, Both, Vehicle };
    struct Entry
    {
        const char *name;
        // Makes a new window that the caller owns and deletes.
        std::function<QWidget *()> make;
        // With these defaults an entry of name and factory alone is a dialog of the phone edition.
        Editions editions = Editions::Phone;
        // False for the whole pages, which are pictured without the layout check.
        bool dialog = true;
    };

    // Saves a plain picture in the application folder and returns its path, since reports take
    // their pictures as files. A second call with the same name overwrites the first file.
    QString picture(const char *name, Qt::GlobalColor color)
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(color);
        const QString path = Platform::applicationFolder() + u'/' + QLatin1String(name);
        image.save(path);
        return path;
    }

    QList<Entry> entries()
    {
        // The factories only run when make is called, so building this list opens no window and
        // sends no request.
        return {
            {"login", [] { return new LoginDlg; }, Editions::Both},
            {"register", [] { return new RegisterDlg(false); }},
            {"recovery", [] { return new GetBackPwdDlg; }},
            {"reset", [] { return new ResetPwdDlg(QStringLiteral("13800138000")); }},
            {"success",
                [] { return new SuccessHintDlg(QStringLiteral("您已成功注册！"), QStringLiteral("立即登录")); }},
            {"password", [] { return new ModifyPwdDialog; }},
            {"username", [] { return new ChangeUsernameDlg; }},
            {"support-chinese", [] { return new TechSupportDlg(1); }, Editions::Both},
            {"support-english", [] { return new TechSupportDlg(0); }},
            {"disclaimer", [] { return new DisclaimerDialog; }},
            {"authenticity",
                [] {
                    auto *dialog = new AntiCounterQueryDlg;
                    type(dialog, "antiCounterCodeLineEdit", QStringLiteral("KLV123456789012345"));
                    // The query is sent before the dialog is shown, so that the result and not the
                    // empty form is pictured.
                    click(dialog, "queryBtn");
                    return dialog;
                }},
            {"report",
                [this] {
                    auto *dialog = new SubmitFeedbackDialog(-1, QStringLiteral("U1101-PP_VDD_MAIN : "));
                    dialog->addImage(picture("a.png", Qt::darkCyan));
                    dialog->addImage(picture("b.png", Qt::darkYellow));
                    return dialog;
                }},
            {"note-report", [] { return new SubmitFeedbackDialog(7, QString()); }},
            {"personal-centre",
                [this] {
                    // The drawing updates with their notes and, in the phone edition, the schedule.
                    const QByteArray notes
                        = qCompress(QByteArray("[2026-05-14]\n新增A2337主板点位图\n修正A2338电源网络\n")).mid(4);
                    // qCompress puts four bytes with the length before the zlib data; mid(4) has
                    // taken them off, so the server holds a bare zlib stream. Both files are
                    // written because this entry is opened in both editions.
                    writeContent(QStringLiteral("kolPcbCN.log"), notes);
                    writeContent(QStringLiteral("kolPcbCNcar.log"), notes);
                    QDir().mkpath(Platform::applicationFolder() + QStringLiteral("/kolf"));
                    QFile schedule(Platform::applicationFolder() + QStringLiteral("/kolf/KOLVPCBschedule.csv"));
                    if (schedule.open(QIODevice::WriteOnly))
                        schedule.write("型号,预计上线\nA2337,2026-06\nA2338,2026-07\n");
                    // Closing flushes the schedule to disk before the page is made.
                    schedule.close();
                    auto *page = new PersonalCenterPage;
                    page->resize(1400, 800);
                    page->successLoginRefresh();
                    auto *shown = page->findChild<QTextEdit *>(QStringLiteral("drawingUpdateTextEdit"));
                    // The notes are fetched and unpacked after the refresh has returned; without
                    // the wait the picture could show an empty field.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->toPlainText().isEmpty(); }, 30000));
                    return page;
                },
                Editions::Both, false},
            {"feedback",
                [this] {
                    QString message;
                    CKolServer client;
                    // A report is submitted first, so that the list has one of the user's own to
                    // show once it is narrowed to them.
                    client.submitProblemFeedback(
                        QStringLiteral("屏幕不亮，已更换背光"), {picture("c.png", Qt::red)}, message);
                    auto *page = new PersonalCenterPage;
                    page->resize(1400, 600);
                    page->successLoginRefresh();
                    click(page, "feedbackTabBtn");
                    click(page, "onlyShowMeBtn");
                    return page;
                },
                Editions::Phone, false},
            {"battery",
                [] {
                    auto *page = new PersonalCenterPage;
                    page->resize(1400, 800);
                    click(page, "tslBatteryBtn");
                    return page;
                },
                Editions::Vehicle, false},
        };
    }
};

} // namespace

TEST_F(GalleryTest, EveryWindowInBothThemes)
{
    for (const bool dark : {true, false}) {
        // The theme and the program name are globals that have to be set before make builds the
        // window.
        g_darkTheme = dark;
        for (const char *appName : {"KLV Drawing", "KLV CAR"}) {
            g_appName = QLatin1String(appName);
            const bool vehicle = g_appName == QLatin1String("KLV CAR");
            for (const Entry &entry : entries()) {
                // For a Vehicle entry in the vehicle run the comparison is true != true, so it
                // stays; for a Phone entry it is true != false, so it is skipped. In the phone run
                // it is the other way round.
                if (entry.editions != Editions::Both && vehicle != (entry.editions == Editions::Vehicle))
                    continue;
                // Gives names such as "login-dark" and "login-light-vehicle", so no picture
                // overwrites another.
                const QString name = QStringLiteral("%1-%2%3").arg(QLatin1String(entry.name),
                    dark ? QStringLiteral("dark") : "light", vehicle ? QStringLiteral("-vehicle") : QString());
                // The pointer turns null should the window delete itself, and the delete below
                // then does nothing.
                QPointer<QWidget> window = entry.make();
                ASSERT_TRUE(Display::showAndWait(window)) << name.toStdString();
                if (entry.dialog)
                    expectLaidOut(window, name);
                Display::screenshot(name, window);
                delete window;
                // The data-file refresh of a log-in writes many log lines: they are read before the next window.
                QThreadPool::globalInstance()->waitForDone();
                log->lines();
            }
        }
    }
}
