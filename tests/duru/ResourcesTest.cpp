/*
 * Checks what the program carries with it besides code: pictures, help pages and translations,
 * found by their resource names, and the texts that come of them. The first test only asks whether
 * the names exist. The other two run a table of languages; each round installs translators on the
 * application, which all lookups share, reads some texts, and takes the translators out again so
 * that none answers for the next language.
 */
#include "duru/DuruMain.h"
#include "duru/bar/HelpWidget.h"
#include "duru/board/Controls.h"

#include "ui_ControlWidget.h"

#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(DuruResources, EveryNamedPictureAndPageIsThere)
{
    QStringList names {":/image/eraserCursor.png", ":/image/solid_line.png", ":/image/dashed_line.png",
        ":/image/dotted_line.png", ":/image/LOGO.png", ":/image/pc_screenshot_color_hover.png",
        ":/image/pc_screenshot_color_hover_white.png", ":/image/pc_screenshot_textsize_click.png",
        ":/image/pc_screenshot_textsize_normal.png", ":/html/help.html", ":/html/help_HK.html", ":/html/help_US.html",
        ":/i18n_en.qm", ":/i18n_zh_TW.qm"};
    for (const char *button : {"rectangle", "circle", "arrow", "straight", "pen", "eraser", "text", "recall", "redo",
             "save", "cancel", "markOk", "fill", "bold", "italic"}) {
        // "rectangle" with "hover" gives ":/image/pc_screenshot_rectangle_hover.png".
        for (const char *state : {"hover", "click"})
            names << QStringLiteral(":/image/pc_screenshot_%1_%2.png").arg(button, state);
    }
    names << ":/image/pc_screenshot_recall_disabled_click.png"
          << ":/image/pc_screenshot_redo_disabled_click.png";
    // These pictures do not share one pair of states (quit has normal and hover, help has hover
    // and click), so each name is written out.
    const QStringList bar {"screenshot_hover", "screenshot_click", "needle_hover", "needle_click", "help_hover",
        "help_click", "cleanHistoryScreenshot_hover", "cleanHistoryScreenshot_click", "needleGroup_normal",
        "needleGroup_click", "quickDraw_normal", "quickDraw_click", "quit_normal", "quit_hover", "needleShow_hover",
        "needleHide_hover"};
    for (const QString &picture : bar)
        names << QStringLiteral(":/image/flowicon/flow_%1.png").arg(picture);
    // An expectation, not an assertion, so that one run names every picture that is absent.
    for (const QString &name : names)
        EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

TEST(DuruResources, TheHelpPageAndTheTextsFollowTheLanguage)
{
    const struct
    {
        int language;
        const char *page;
        // Null for language 1, whose expected text is the one in the source: no translator is
        // installed then.
        const char *translation;
        const char *finishTip;
    } cases[] = {
        {1, "qrc:/html/help.html", nullptr, "复制到剪切板 (Ctrl/Command+C)"},
        {2, "qrc:/html/help_US.html", ":/i18n_en.qm", "Copy to clipboard (Ctrl/Command+C)"},
        {3, "qrc:/html/help_HK.html", ":/i18n_zh_TW.qm", "複製到剪貼簿 (Ctrl/Command+C)"},
    };
    for (const auto &c : cases) {
        QTranslator translator;
        if (c.translation) {
            ASSERT_TRUE(translator.load(QString::fromLatin1(c.translation)));
            QCoreApplication::installTranslator(&translator);
        }
        HelpWidget help(nullptr);
        help.loadPage(c.language);
        EXPECT_EQ(help.page(), QUrl(QString::fromLatin1(c.page)));
        // Built anew in each round, after the translator is installed, so that its texts are
        // looked up in that language.
        ControlWidget toolbar(nullptr);
        EXPECT_EQ(toolbar.getUi()->markOk->toolTip(), QString::fromUtf8(c.finishTip)) << c.language;
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(DuruResources, QtsOwnDialogsSpeakDurusLanguage)
{
    const struct
    {
        int language;
        const char *yes; // the question boxes' button
        const char *lookIn; // the save dialog's folder box
    } cases[] = {
        {1, "是(&Y)", "查找范围："},
        {3, "是(&Y)", "尋找於："},
        {2, "&Yes", "Look in:"},
    };
    for (const auto &c : cases) {
        QTranslator own;
        QTranslator qt;
        installTranslations(own, qt, c.language);
        // For language 2 the expected texts are the looked-up keys themselves. Coming last, that
        // round would show a Chinese translator still installed from the rounds before.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes)) << c.language;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn)) << c.language;
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
    }
}
