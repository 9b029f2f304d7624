#include "StandinClient.h"

#include <QJsonArray>
#include <QUrl>

using Standin::Role;

TEST_F(StandinTest, DownloadsComeFromTheContentFolder)
{
    writeContent(QStringLiteral("主板 (A)@2.jmff"), "board");
    writeContent(QStringLiteral("help/manual/引擎.pdfx"), "document");
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("主板 (A)@2.jmff"), "()@"));
    const struct
    {
        Role role;
        QString path;
        int status;
        QByteArray body;
    } cases[] = {
        {Role::Accounts, "/api/v1/universal/file/common/" + name, 200, "board"},
        {Role::Cdn, "/api/v1/drawing_updates_cdn_controller/download?filename=" + name + "&v=3", 200, "board"},
        {Role::Storage, QStringLiteral("/help/manual/%E5%BC%95%E6%93%8E.pdfx"), 200, "document"},
        {Role::Accounts, QStringLiteral("/api/v1/universal/file/common/missing.jmff"), 404, {}},
        {Role::Accounts, QStringLiteral("/api/v1/universal/file/common/help%2Fmanual%2F%E5%BC%95%E6%93%8E.pdfx"), 404,
            {}},
        {Role::Cdn, QStringLiteral("/api/v1/drawing_updates_cdn_controller/download?filename=..&v="), 404, {}},
        // Each host serves only its own paths.
        {Role::Business, "/api/v1/universal/file/common/" + name, 404, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Answer answer = fetch(c.role, c.path);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
    }
}

// A manual that the content folder holds at its top is also served at its place in the help menu.
TEST_F(StandinTest, AManualOfTheHelpMenuIsServedAtItsPlaceInTheMenu)
{
    writeContent(QStringLiteral("Model 3 电源.pdfx"), "manual");
    writeContent(QStringLiteral("other.pdfx"), "other");
    Standin::Config fed;
    fed.fixture
        = {{"helpMenu", QJsonObject {{QStringLiteral("特斯拉\\Model 3 电源"), QJsonArray {"Model 3 电源.pdfx"}}}}};
    startServer(fed);
    const auto encoded = [](const QString &path) { return QString::fromLatin1(QUrl::toPercentEncoding(path, "/")); };
    const struct
    {
        QString path;
        int status;
        QByteArray body;
    } cases[] = {
        {encoded(QStringLiteral("/特斯拉/Model 3 电源/Model 3 电源.pdfx")), 200, "manual"},
        {encoded(QStringLiteral("/Model 3 电源.pdfx")), 200, "manual"},
        // Only the documents the menu lists, in their own folder.
        {encoded(QStringLiteral("/特斯拉/Model 3 电源/other.pdfx")), 404, {}},
        {encoded(QStringLiteral("/特斯拉/Model 3 电源.pdfx")), 404, {}},
        {encoded(QStringLiteral("/特斯拉/other/Model 3 电源.pdfx")), 404, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Answer answer = fetch(Role::Storage, c.path);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
    }
}

TEST_F(StandinTest, ProbeAndForumPagesAnswer)
{
    QNetworkRequest probe = request(Role::Storage, QStringLiteral("/"));
    const Answer head = finish(manager.head(probe));
    EXPECT_EQ(head.status, 200);

    const QString authorization = login(QStringLiteral("13800138000"), "standin");
    const QString section = QStringLiteral("/index/user/auth?path=case&model=%3Cb%3EA2111&token=") + authorization;
    const QString page = QString::fromUtf8(fetch(Role::Forum, section).body);
    EXPECT_TRUE(page.contains(QStringLiteral("维修案例")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;b&gt;A2111")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(
        QString::fromUtf8(fetch(Role::Forum, QStringLiteral("/index/user/auth?path=case&model=A&token=x")).body)
            .contains(QStringLiteral("维修案例")));
}

// A section lists the fixture's posts of the drawing's model in that section, and says so when there are none.
TEST_F(StandinTest, ForumSectionListsTheModelsPosts)
{
    Standin::Config fed;
    const auto post = [](const char *model, const char *section, const char *title) {
        return QJsonObject {
            {"model", model}, {"section", section}, {"title", title}, {"text", "<i>U2000</i>"}, {"author", "wang"}};
    };
    fed.fixture = {{"forum",
        QJsonArray {post("A2111", "case", "no boot"), post("A2111", "ask", "flash?"), post("B", "case", "other")}}};
    startServer(fed);
    const QString authorization = login(QStringLiteral("13800138000"), "standin");
    const auto section = [&](const char *path, const char *model) {
        return QString::fromUtf8(fetch(
            Role::Forum, QStringLiteral("/index/user/auth?path=%1&model=%2&token=%3").arg(path, model, authorization))
                                     .body);
    };
    const QString cases = section("case", "A2111");
    EXPECT_TRUE(cases.contains(QStringLiteral("no boot")));
    EXPECT_TRUE(cases.contains(QStringLiteral("&lt;i&gt;U2000&lt;/i&gt;")));
    EXPECT_FALSE(cases.contains(QStringLiteral("flash?")));
    EXPECT_FALSE(cases.contains(QStringLiteral("other")));
    EXPECT_TRUE(section("ask", "A2111").contains(QStringLiteral("flash?")));
    EXPECT_TRUE(section("ask", "B").contains(QStringLiteral("暂无内容")));
}

// What the maker keeps (word bank, part specifications, instrument options, configuration files)
// comes from the fixture, with relative addresses on this run's storage host.
TEST_F(StandinTest, FixtureFeedsTheCatalogueCalls)
{
    Standin::Config fed;
    QJsonArray parts;
    for (int i = 0; i < 5; ++i)
        parts.append(QJsonObject {{"deviceType", 0}, {"resistance", "10K"}, {"userType", i % 2}, {"deviceName", i}});
    parts.append(QJsonObject {{"deviceType", 1}, {"capacityValue", "1uF"}});
    fed.fixture = {
        {"wordBank",
            QJsonArray {QJsonObject {
                {"model", "A2111"}, {"series", "iPhone"}, {"url", "bank/A2111.zip"}, {"wordVersion", "V1@V2"}}}},
        {"partSpecs", parts},
        {"deviceOptions", QJsonArray {QJsonObject {{"Ver_Name", "KOLV_HASKOR"}, {"USB_Name", "HASKOR"}}}},
        {"configFiles",
            QJsonArray {QJsonObject {{"fileName", "Updater"}, {"url", "/Updater.zip"}, {"version", "2"}},
                QJsonObject {{"fileName", "ORVELL_Dev_Pic"}, {"url", "/pic.zip"}}}},
    };
    startServer(fed);
    const QString authorization = login(QStringLiteral("13800138000"), "standin");

    const QJsonObject bank = postJson(Role::Accounts, QStringLiteral("/api/v1/word/bank/query"),
        QJsonObject {{"model", "A2111"}}, session(authorization))
                                 .json();
    EXPECT_EQ(bank.value("data")["url"],
        QJsonValue(server->baseUrl(Role::Storage).toString() + QStringLiteral("/bank/A2111.zip")));
    EXPECT_EQ(postJson(Role::Accounts, QStringLiteral("/api/v1/word/bank/query"), QJsonObject {{"model", "none"}},
                  session(authorization))
                  .json()
                  .value("errorCode"),
        QJsonValue("1012"));

    const QJsonObject page
        = postJson(Role::Business, QStringLiteral("/api/v1/drawing_device_specs_controller/query_specs_list"),
            QJsonObject {{"deviceType", 0}, {"resistance", "10k"}, {"size", 2}, {"page", 3}})
              .json()
              .value("data")
              .toObject();
    EXPECT_EQ(page.value("total"), QJsonValue(5));
    EXPECT_EQ(page.value("last_page"), QJsonValue(3));
    EXPECT_EQ(page.value("user0Data").toArray().size(), 1); // the fifth entry, an official one
    EXPECT_EQ(page.value("user0Data")[0]["deviceName"], QJsonValue(4));

    const QJsonObject options
        = finish(post(Role::Business, QStringLiteral("/api/v1/orvell_option_controller/query"), {}, "application/json"))
              .json();
    EXPECT_EQ(options.value("data")[0]["USB_Name"], QJsonValue("HASKOR"));
    const QJsonArray files = postJson(Role::Business, QStringLiteral("/api/v1/orvell_config_file_new_controller/query"),
        QJsonObject {{"fileName", QJsonArray {"Updater"}}})
                                 .json()
                                 .value("data")
                                 .toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0]["url"], QJsonValue(server->baseUrl(Role::Storage).toString() + QStringLiteral("/Updater.zip")));
}
