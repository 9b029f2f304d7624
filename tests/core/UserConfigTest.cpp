/*
 * Checks that the user's settings survive the way to the XML file and back. XmlConfigure reads the
 * file into a UserConfig and writes one out, while UserConfigStore keeps file versions on top of
 * it. Besides returning an object, a read changes the global g_serverAddrList: it sets the pings
 * and orders the servers by their place in the file, and a write lists the servers from there. The
 * fixture therefore rebuilds the list before each test.
 */
#include "core/config/UserConfig.h"
#include "core/config/ServerAddress.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class UserConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir::setCurrent(TestEnvironment::applicationFolder());
        g_serverAddrList.clear();
        // This order is the default priority, which the tests expect wherever a file names no
        // servers. The -1 is written out as 4294967295, the same 32 bits taken as unsigned.
        for (const char *name : {"server_hk", "server_iri", "server_usa", "server_china"})
            g_serverAddrList.append({name, 0, {}, {}, {}, 1080, -1, 0});
    }

    static QByteArray fileText()
    {
        QFile file(XmlConfigure::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QByteArray &text)
    {
        QFile file(XmlConfigure::filePath());
        // A failed ASSERT leaves only this helper, and the test that called it goes on. The file
        // is closed when the function returns, so a read that follows sees the whole text.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    static QStringList serverOrder()
    {
        QStringList names;
        for (const ST_SERVER_ADDR_INFO &server : std::as_const(g_serverAddrList))
            names.append(server.name);
        return names;
    }

    // The caller owns the object that XmlConfigure::read() hands over as a bare pointer. Reading
    // also reorders g_serverAddrList, even when the result is dropped.
    static std::unique_ptr<UserConfig> read() { return std::unique_ptr<UserConfig>(XmlConfigure().read()); }
};

} // namespace

TEST_F(UserConfigTest, FirstSaveWritesAWholeFile)
{
    UserConfigStore store(new XmlConfigure);
    store.setFileVersion("KOLV_WESTRA.bin", "2024-05-01");
    store.save();

    // The whole text is compared, so element order, indentation and the short form of empty
    // elements are fixed as well.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<config>\n"
                                "    <userName/>\n"
                                "    <userPwd/>\n"
                                "    <AdDontPopup>false</AdDontPopup>\n"
                                "    <FirstReplaceLink>false</FirstReplaceLink>\n"
                                "    <SecondReplaceLink>false</SecondReplaceLink>\n"
                                "    <rememberPwd>false</rememberPwd>\n"
                                "    <autoLogin>false</autoLogin>\n"
                                "    <skin/>\n"
                                "    <language/>\n"
                                "    <file>\n"
                                "        <item>\n"
                                "            <name>KOLV_WESTRA.bin</name>\n"
                                "            <ver>2024-05-01</ver>\n"
                                "        </item>\n"
                                "    </file>\n"
                                "    <server>\n"
                                "        <item>\n"
                                "            <key>server_hk</key>\n"
                                "            <pingMs>4294967295</pingMs>\n"
                                "        </item>\n"
                                "        <item>\n"
                                "            <key>server_iri</key>\n"
                                "            <pingMs>4294967295</pingMs>\n"
                                "        </item>\n"
                                "        <item>\n"
                                "            <key>server_usa</key>\n"
                                "            <pingMs>4294967295</pingMs>\n"
                                "        </item>\n"
                                "        <item>\n"
                                "            <key>server_china</key>\n"
                                "            <pingMs>4294967295</pingMs>\n"
                                "        </item>\n"
                                "    </server>\n"
                                "</config>\n";
    EXPECT_EQ(fileText(), expected);
    EXPECT_EQ(store.fileVersion("KOLV_WESTRA.bin"), "2024-05-01");
    EXPECT_EQ(store.fileVersion("other"), "");
}

TEST_F(UserConfigTest, ReadAndWriteAgainGivesTheSameFile)
{
    // The elements stand in another order than a write gives them, with special cases mixed in: a
    // name listed twice, an item without a version, a key that differs in letter case and a ping
    // that is no number.
    writeFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
              "<!-- kept by hand -->\n"
              "<language>ru</language><skin>dark</skin><userName>维修师傅</userName>\n"
              "<userPwd>"
        + QString::fromUtf8("密码x").toUtf8().toBase64()
        + "</userPwd>\n"
          "<rememberPwd>true</rememberPwd><autoLogin>TRUE</autoLogin><AdDontPopup>true</AdDontPopup>\n"
          "<file><item><name>a.cfg</name><ver>1</ver></item><item><name>b.cfg</name><ver>7</ver></item>"
          "<item><name>a.cfg</name><ver>3</ver></item><item><name>lonely</name></item></file>\n"
          "<server><item><key>server_usa</key><pingMs>35</pingMs></item>"
          "<item><key>Server_hk</key><pingMs>1</pingMs></item>"
          "<item><key>server_hk</key><pingMs>4294967295</pingMs></item>"
          "<item><key>server_china</key><pingMs>fast</pingMs></item>"
          "<item><key>server_iri</key><pingMs>120</pingMs></item></server>\n"
          "</config>\n");
    const auto config = read();
    EXPECT_EQ(config->userName, QString::fromUtf8("维修师傅"));
    EXPECT_EQ(config->userPwd, QString::fromUtf8("密码x"));
    EXPECT_TRUE(config->rememberPwd);
    EXPECT_FALSE(config->autoLogin) << "only exactly \"true\" is true";
    EXPECT_TRUE(config->AdDontPopup);
    EXPECT_EQ(config->skin, "dark");
    EXPECT_EQ(config->language, "ru");
    EXPECT_EQ(config->fileVersions.value("a.cfg"), "3") << "the later item wins";
    EXPECT_EQ(config->fileVersions.value("b.cfg"), "7");
    // An item without a version is still entered, with an empty text; the default "absent" would
    // reveal a missing entry.
    EXPECT_EQ(config->fileVersions.value("lonely", "absent"), "");
    // The order follows the file: server_usa comes first there and moves up from third place. The
    // key "Server_hk" adds no server to the list.
    EXPECT_EQ(serverOrder(), (QStringList {"server_usa", "server_hk", "server_china", "server_iri"}));
    EXPECT_EQ(g_serverAddrList[0].pingMs, 35);
    EXPECT_EQ(g_serverAddrList[1].pingMs, -1);
    EXPECT_EQ(g_serverAddrList[2].pingMs, 0) << "a ping that is no number";

    XmlConfigure().write(config.get());
    const QByteArray first = fileText();
    const auto again = read();
    EXPECT_EQ(again->userPwd, config->userPwd);
    EXPECT_EQ(again->fileVersions, config->fileVersions);
    XmlConfigure().write(again.get());
    const QByteArray second = fileText();
    // Cuts out what lies between the file tags, as the order of the items there is not compared;
    // their contents were compared through fileVersions above.
    const auto withoutFiles
        = [](QByteArray text) { return text.left(text.indexOf("<file>")) + text.mid(text.indexOf("</file>")); };
    EXPECT_EQ(withoutFiles(second), withoutFiles(first));
    EXPECT_EQ(serverOrder(), (QStringList {"server_usa", "server_hk", "server_china", "server_iri"}));
}

TEST_F(UserConfigTest, ServersTheFileLeavesOutKeepTheirPriority)
{
    writeFile("<config><server><item><key>server_usa</key><pingMs>9</pingMs></item></server></config>");
    // Called just for its effect on the list. Servers of equal priority must keep their present
    // order, so the sorting has to be stable.
    read();
    EXPECT_EQ(serverOrder(), (QStringList {"server_hk", "server_iri", "server_usa", "server_china"}))
        << "the one named server gets priority 0, which the others hold already";
}

TEST_F(UserConfigTest, PasswordIsKeptOnlyWhenRemembered)
{
    // With no rememberPwd element the flag is false: the stored password is still read, but the
    // next write leaves it out.
    writeFile("<config><userPwd>" + QByteArray("secret").toBase64() + "</userPwd></config>");
    const auto config = read();
    EXPECT_EQ(config->userPwd, "secret");
    XmlConfigure().write(config.get());
    EXPECT_TRUE(fileText().contains("<userPwd/>"));
    EXPECT_FALSE(fileText().contains(QByteArray("secret").toBase64()));
}

TEST_F(UserConfigTest, UnusableFilesGiveTheDefaults)
{
    // The first text breaks off after a complete userName, so values read before an XML error must
    // not reach the result. The second is well formed but has another root element.
    for (const QByteArray &text : {QByteArray("<config><userName>a</userName>"),
             QByteArray("<settings><userName>a</userName></settings>"), QByteArray("not xml at all"), QByteArray()}) {
        writeFile(text);
        const auto config = read();
        EXPECT_TRUE(config->userName.isEmpty()) << text.constData();
        EXPECT_TRUE(config->fileVersions.isEmpty());
    }
    QFile::remove(XmlConfigure::filePath());
    EXPECT_FALSE(read()->rememberPwd);
    EXPECT_EQ(serverOrder(), (QStringList {"server_hk", "server_iri", "server_usa", "server_china"}));
}
