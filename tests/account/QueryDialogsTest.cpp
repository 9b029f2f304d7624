#include "AccountFixture.h"
#include "support/Contrast.h"

#include "account/AntiCounterQueryDlg.h"
#include "account/DisclaimerDialog.h"
#include "account/TechSupportDlg.h"
#include "core/AppIdentity.h"
#include "core/LoginInfo.h"

#include <QJsonArray>
#include <QTest>

namespace {

const QString Genuine = QStringLiteral("KLV123456789012345");
const QString QueryPath = QStringLiteral("/api/v1/anti_counterfeit_controller/query");

struct QueryDialogsTest : AccountFixture
{
    void SetUp() override
    {
        AccountFixture::SetUp();
        server->setFixture({{"authenticityCodes", QJsonArray {Genuine, QStringLiteral("KLV 23456789012345")}}});
        ASSERT_TRUE(logIn());
    }

    QString query(AntiCounterQueryDlg &dialog, const QString &code)
    {
        type(&dialog, "antiCounterCodeLineEdit", code);
        click(&dialog, "queryBtn");
        return text(&dialog, "hintLabel");
    }
};

} // namespace

TEST_F(QueryDialogsTest, OnlyTheFirstQueryOfACodeProvesItGenuine)
{
    AntiCounterQueryDlg dialog;
    auto *result = child<QLabel>(&dialog, "hintLabel");
    EXPECT_EQ(query(dialog, Genuine), "正品认证！此防伪码为首次查询！");
    EXPECT_GE(shownContrast(&dialog, result), 4.5) << "genuine";
    query(dialog, Genuine);
    const QString third = query(dialog, Genuine);
    EXPECT_TRUE(third.startsWith("该防伪码已被查询过，本次是第3次查询，谨防假冒！\n第1次查询时间："))
        << third.toStdString();
    EXPECT_GT(third.size(), QStringLiteral("该防伪码已被查询过，本次是第3次查询，谨防假冒！\n第1次查询时间：").size());
    EXPECT_GE(shownContrast(&dialog, result), 4.5) << "asked before";
    // A blank inside is sent as typed.
    EXPECT_EQ(query(dialog, QStringLiteral("KLV 23456789012345")), "正品认证！此防伪码为首次查询！");

    EXPECT_EQ(query(dialog, QStringLiteral("XXXXXXXXXXXXXXXXXX")), "未知防伪码，请检查防伪码是否输入有误！");
    EXPECT_GE(shownContrast(&dialog, result), 4.5) << "unknown";
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "a refused code is a result, not an error";
}

TEST_F(QueryDialogsTest, ACodeNeedsEighteenCharacters)
{
    AntiCounterQueryDlg dialog;
    query(dialog, Genuine);
    for (const char *code : {"KLV12345678901234", "KLV1234567890123456", ""}) {
        boxes.accept();
        EXPECT_TRUE(query(dialog, QString::fromLatin1(code)).isEmpty()) << code << ": the old result is gone";
        EXPECT_EQ(shownTexts().last(), "请输入18位防伪码");
    }
    EXPECT_EQ(server->requests(QueryPath).size(), 1);
}

TEST_F(QueryDialogsTest, AQueryWithoutAnAnswerShowsTheTransportsError)
{
    stopServer();
    AntiCounterQueryDlg dialog;
    boxes.accept();
    EXPECT_TRUE(query(dialog, Genuine).isEmpty());
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_FALSE(shownTexts().first().isEmpty());
    EXPECT_TRUE(child<QWidget>(&dialog, "queryBtn")->isEnabled());
}

TEST_F(QueryDialogsTest, KeysWaitForTheQuery)
{
    server->setFault(QueryPath, Standin::Fault::stall().once());
    AntiCounterQueryDlg dialog;
    whenHeld([&] {
        EXPECT_FALSE(dialog.closeButton()->isEnabled());
        EXPECT_FALSE(child<QWidget>(&dialog, "queryBtn")->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        server->release();
    });
    boxes.act([&](QWidget *) {
        type(&dialog, "antiCounterCodeLineEdit", Genuine);
        // Enter in the field queries through the default button.
        QTest::keyClick(child<QWidget>(&dialog, "antiCounterCodeLineEdit"), Qt::Key_Return);
        EXPECT_EQ(text(&dialog, "hintLabel"), "正品认证！此防伪码为首次查询！");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST_F(QueryDialogsTest, AgreeingToTheDisclaimerIsRecordedForTheAccount)
{
    EXPECT_EQ(CKolFunction::loginInfo.agreementStatus, 0);
    // Closing changes nothing.
    for (const auto answer : {&ModalBoxAnswerer::closeBox, &ModalBoxAnswerer::reject}) {
        (boxes.*answer)();
        DisclaimerDialog dialog;
        dialog.exec();
        EXPECT_EQ(CKolFunction::loginInfo.agreementStatus, 0);
    }
    DisclaimerDialog dialog;
    EXPECT_TRUE(text(&dialog, "disclaimerLabel").contains("一、"));
    boxes.clickButton("同意并继续");
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(CKolFunction::loginInfo.agreementStatus, 1);

    // The server keeps it: the next log-in says so.
    CKolFunction::loginInfo.agreementStatus = 0;
    ASSERT_TRUE(logIn());
    EXPECT_EQ(CKolFunction::loginInfo.agreementStatus, 1);
}

TEST_F(QueryDialogsTest, WithTheServerDownAgreeingClosesTheDisclaimerSilently)
{
    stopServer();
    DisclaimerDialog dialog;
    boxes.clickButton("同意并继续");
    dialog.exec();
    EXPECT_EQ(boxes.boxes().size(), 1) << "no message";
    EXPECT_EQ(CKolFunction::loginInfo.agreementStatus, 0);
}

TEST_F(QueryDialogsTest, TheSupportContactsFollowTheLanguageAndTheEdition)
{
    struct Case
    {
        int language;
        const char *appName;
        QSize size;
        QList<int> columns; // x of the pictures
    };
    const Case cases[] = {
        {1, "KLV Drawing", {501, 282}, {40, 190, 340}},
        {1, "KLV CAR", {501, 282}, {190, 340}},
        {0, "KLV CAR", {298, 273}, {89}},
        {2, "KLV Drawing", {298, 273}, {89}},
    };
    for (const Case &c : cases) {
        g_appName = QString::fromLatin1(c.appName);
        TechSupportDlg dialog(c.language);
        dialog.show();
        EXPECT_EQ(dialog.size(), c.size) << c.language << c.appName;
        EXPECT_EQ(dialog.closeButton()->geometry().right(), c.size.width() - 6) << "5 pixels from the edge";
        QList<int> columns;
        for (const QLabel *picture : dialog.findChildren<QLabel *>(QStringLiteral("pictureLabel"))) {
            EXPECT_FALSE(picture->pixmap().isNull());
            columns << picture->x();
        }
        EXPECT_EQ(columns, c.columns) << c.language << c.appName;
    }
}
