/*
 * Opens the shell dialogs in the dark and the light theme, checks their layout and takes a
 * screenshot of each. The fixture prepares the colours and the help pictures, a table pairs each
 * dialog with the edition it needs and a function that builds it, and the one test walks that
 * table once per theme. Theme, layer colours and edition are globals, so they are set before a
 * dialog is built. The layout check runs on the shown dialog, before the screenshot.
 */
#include "support/DisplayTest.h"

#include "shell/dialogs/CustomisationDialogs.h"
#include "shell/dialogs/QueryExplainDialog.h"
#include "shell/dialogs/SettingsDialog.h"

#include "core/AppIdentity.h"
#include "core/ColorScheme.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/DataPath.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSettings>

#include <functional>

namespace {

class ShellDialogsDisplay : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        // A skip in the base class returns only from the base SetUp, so the rest has to be left
        // out here by hand.
        if (IsSkipped())
            return;
        CKolFunction::buildColorElements();
        QSettings store;
        CKolFunction::readCustomColors(store);
        CKolFunction::SetAllLayersColor();
        writeHelpPictures();
    }

    // Help pictures in the data folder, so that the help dialog opens without a download.
    static void writeHelpPictures()
    {
        QDir().mkpath(dataFolder());
        for (const char *name : {"mbcn.png", "mbcn_car.jpg"}) {
            // At the dialog's 450 pixels of width the picture becomes 640 * 450 / 900 = 320 high
            // and, placed 50 from the top, ends at 370, inside a dialog 432 high.
            QImage image(900, 640, QImage::Format_RGB32);
            image.fill(QColor(236, 240, 244));
            QPainter painter(&image);
            painter.setPen(QPen(QColor(33, 123, 253), 6));
            painter.drawRect(40, 40, 820, 560);
            QFont font = painter.font();
            font.setPixelSize(48);
            painter.setFont(font);
            painter.drawText(image.rect(), Qt::AlignCenter, QLatin1String(name));
            painter.end();
            image.save(dataFolder() + u'/' + QLatin1String(name));
        }
    }

    // Every widget lies inside the dialog, and every one-line text has room in its widget.
    static void expectLaidOut(const QWidget *dialog, const QString &name)
    {
        for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
            // Hidden widgets are left out, among them the pages a stacked widget does not show; so
            // the settings dialog needs an entry for each page.
            if (!widget->isVisibleTo(dialog) || widget->isWindow())
                continue;
            const QRect placed(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(dialog->rect().contains(placed))
                << name.toStdString() << ": " << widget->objectName().toStdString() << " lies outside";
            QString text;
            int room = 0;
            // A label with word wrap matches neither branch, so its text stays empty and is not
            // measured.
            if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->wordWrap()) {
                text = label->text();
                room = label->contentsRect().width();
            } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
                text = button->text();
                // Check boxes and radio buttons give up 20 pixels for their indicator, so one 100
                // wide has 80 left for its text; a push button has its full width.
                room = button->width() - (qobject_cast<const QPushButton *>(widget) ? 0 : 20);
            }
            if (text.isEmpty())
                continue;
            EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), room)
                << name.toStdString() << ": \"" << text.toStdString() << "\" does not fit";
        }
    }

    struct Entry
    {
        const char *name;
        const char *appName;
        // Called only after theme and edition are set; a dialog built along with the table would
        // have read the old ones.
        std::function<QWidget *()> make;
    };

    static void clickChild(QWidget *dialog, const char *name)
    {
        if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name)))
            button->click();
    }
};

} // namespace

TEST_F(ShellDialogsDisplay, EveryDialogInBothThemes)
{
    const Entry entries[] = {
        {"query", "KLV Drawing", [] { return new QueryExplainDialog; }},
        {"query-vehicle", "KLV CAR", [] { return new QueryExplainDialog; }},
        {"customise", "KLV Drawing", [] { return CustomisationDialog::create(); }},
        {"customise-vehicle", "KLV CAR", [] { return CustomisationDialog::create(); }},
        {"settings-general", "KLV Drawing", [] { return new SettingsDialog; }},
        {"settings-colours", "KLV Drawing",
            [] {
                auto *dialog = new SettingsDialog;
                clickChild(dialog, "themeSettingsBtn");
                dialog->findChild<QComboBox *>(QStringLiteral("colorSchemeComboBox"))
                    ->setCurrentIndex(CustomColorScheme);
                return dialog;
            }},
        {"settings-middle-frame", "KLV Drawing",
            [] {
                auto *dialog = new SettingsDialog;
                clickChild(dialog, "middleFrameSettingsBtn");
                return dialog;
            }},
    };
    CKolFunction::loginInfo.language = 1;
    for (const bool dark : {true, false}) {
        g_darkTheme = dark;
        CKolFunction::SetAllLayersColor();
        for (const Entry &entry : entries) {
            g_appName = QLatin1String(entry.appName);
            const QString name = QStringLiteral("%1-%2").arg(QLatin1String(entry.name), dark ? "dark" : "light");
            // A QPointer, so that a dialog which deletes itself leaves null behind and the delete
            // below does nothing.
            QPointer<QWidget> dialog = entry.make();
            dialog->move(40, 40);
            ASSERT_TRUE(showAndWait(dialog)) << name.toStdString();
            expectLaidOut(dialog, name);
            screenshot(name, dialog);
            delete dialog;
        }
    }
}
