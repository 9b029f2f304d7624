/*
 * Saves and loads the list of device models through UserConfigStore, and checks both the
 * enciphered file on disk and the XML inside it. The models travel through the global
 * g_deviceInfoList: a test fills it, saveDeviceConfig writes it out, the test clears it, and
 * loadDeviceConfig appends what it reads. The fixture does not reset that list, so a test that
 * uses it has to assign or clear it first. Two tests delete parts of the ORVELL folder, which is
 * why the folders are made again before each test.
 */
#include "core/config/DeviceConfig.h"
#include "core/cipher/CipherServices.h"
#include "core/config/UserConfig.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The tests decipher what the store wrote and encipher what it is to read with this key, so it has
// to equal the store's own. With a different key, the cases meant to fail for their content would
// fail for their key instead.
const QString InstrumentKey = QStringLiteral("qwrotenvh58kdamu");

class DeviceConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir::setCurrent(TestEnvironment::applicationFolder());
        // Saving does not create its folder, as the last test shows, and QFile does not either, so
        // the folder has to stand before a test saves or calls writeFile.
        QDir(TestEnvironment::applicationFolder()).mkpath("ORVELL/temporary");
        store = std::make_unique<UserConfigStore>(new XmlConfigure);
    }

    // Sets the seven fields the file keeps and three it does not (KOL_Drawing_Card, hasLivePage,
    // keyHeartbeat). Those three get values other than the empty ones expected after loading, so a
    // round trip shows that they were dropped.
    static Device_info model(const QString &name, const QString &usb)
    {
        Device_info d;
        d.Ver_Name = name;
        d.USB_Name = usb;
        d.Bin_Name = usb + ".bin";
        d.version = "V2.1";
        d.Cust_Screen = "1";
        // The text equals the name of another field. It has to come back unchanged as text, while
        // the number keyHeartbeat comes back as 0.
        d.Device_Speed = "keyHeartbeat";
        d.Assist_Wifi = true;
        d.KOL_Drawing_Card = "card";
        d.hasLivePage = true;
        d.keyHeartbeat = 1;
        return d;
    }

    // A missing file and an empty one both give an empty array, so a test that cares about the
    // difference has to ask for the file itself.
    static QByteArray fileBytes()
    {
        QFile file(deviceConfigPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A failed ASSERT leaves only this helper, which therefore has to return void. The bytes reach
    // the disk at the latest when the file object goes out of scope, before the caller loads them.
    static void writeFile(const QByteArray &bytes)
    {
        QFile file(deviceConfigPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<UserConfigStore> store;
};

} // namespace

TEST_F(DeviceConfigTest, FileLivesInTheInstrumentDataFolder)
{
    EXPECT_EQ(dataDirPath(), TestEnvironment::applicationFolder() + "/ORVELL");
    EXPECT_EQ(
        deviceConfigPath(), TestEnvironment::applicationFolder() + "/ORVELL/temporary/device_temporary_config.xml");
    // Without the ORVELL folder the data path falls back to the application folder. The same call
    // gave another answer three lines earlier, so the path must be worked out anew and not
    // remembered.
    QDir(TestEnvironment::applicationFolder() + "/ORVELL").removeRecursively();
    EXPECT_EQ(dataDirPath(), TestEnvironment::applicationFolder());
}

TEST_F(DeviceConfigTest, ModelsComeBackInOrderWithTheirSevenFields)
{
    g_deviceInfoList = {model("KOLV_WESTRA", "WESTRA"), model("ORVELL_OSTRAVEL", "OSTRAVEL")};
    store->saveDeviceConfig();
    const QByteArray stored = fileBytes();
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(QByteArray::fromBase64(stored, QByteArray::AbortOnBase64DecodingErrors).size() % 16, 0)
        << "Base64 of whole cipher blocks, nothing else";

    g_deviceInfoList.clear();
    store->loadDeviceConfig();
    ASSERT_EQ(g_deviceInfoList.size(), 2);
    const Device_info &first = g_deviceInfoList[0];
    EXPECT_EQ(first.Ver_Name, "KOLV_WESTRA");
    EXPECT_EQ(first.USB_Name, "WESTRA");
    EXPECT_EQ(first.Bin_Name, "WESTRA.bin");
    EXPECT_EQ(first.version, "V2.1");
    EXPECT_EQ(first.Cust_Screen, "1");
    EXPECT_EQ(first.Device_Speed, "keyHeartbeat");
    EXPECT_TRUE(first.Assist_Wifi);
    EXPECT_TRUE(first.KOL_Drawing_Card.isEmpty()) << "not kept in the file";
    EXPECT_FALSE(first.hasLivePage);
    EXPECT_EQ(first.keyHeartbeat, 0);
    EXPECT_EQ(g_deviceInfoList[1].Ver_Name, "ORVELL_OSTRAVEL");

    // The list is not cleared this time: the two models in the file join the two already loaded,
    // which makes four.
    store->loadDeviceConfig();
    EXPECT_EQ(g_deviceInfoList.size(), 4) << "loading appends";
}

TEST_F(DeviceConfigTest, DocumentNamesEachModelByItsVersionName)
{
    Device_info plain;
    plain.Ver_Name = "KOLV_FENNIK";
    Device_info odd;
    odd.Ver_Name = "2 meter<x>";
    Device_info nameless;
    nameless.USB_Name = "none";
    // The nameless model stands in the middle, so leaving it out must not disturb the model after
    // it.
    const QByteArray xml = deviceConfigXml({plain, nameless, odd});
    // The third name starts with a digit and holds a space and brackets, so it cannot be an
    // element name and its model is written under "model" instead. The comparison covers the text
    // up to that element. Empty strings become self-closing elements.
    EXPECT_EQ(xml.left(xml.indexOf("<model>")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<deviceConfig>\n"
        "    <KOLV_FENNIK>\n"
        "        <Ver_Name>KOLV_FENNIK</Ver_Name>\n"
        "        <USB_Name/>\n"
        "        <Bin_Name/>\n"
        "        <version/>\n"
        "        <Cust_Screen/>\n"
        "        <Device_Speed/>\n"
        "        <Assist_Wifi>false</Assist_Wifi>\n"
        "    </KOLV_FENNIK>\n"
        "    ");
    const auto models = parseDeviceConfigXml(xml);
    ASSERT_TRUE(models);
    ASSERT_EQ(models->size(), 2) << "a model without version name is not written";
    EXPECT_EQ((*models)[1].Ver_Name, "2 meter<x>") << "a name that is no XML name still loads";
}

TEST_F(DeviceConfigTest, OnlyANamelessModelWritesAnEmptyDocument)
{
    Device_info nameless;
    nameless.USB_Name = "x";
    g_deviceInfoList = {nameless};
    store->saveDeviceConfig();
    // One nameless model makes the list non-empty, so the file is written, unlike with an empty
    // list, but it holds nothing except the root element.
    const QByteArray plain = AesUtil::instance()->decryptBase64(QString::fromLatin1(fileBytes()), InstrumentKey);
    EXPECT_TRUE(plain.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<deviceConfig/>\n"));
    g_deviceInfoList.clear();
    store->loadDeviceConfig();
    EXPECT_TRUE(g_deviceInfoList.isEmpty());
}

TEST_F(DeviceConfigTest, AnEmptyListLeavesThePreviousFile)
{
    // Any write by the save would replace this word, so finding it afterwards proves that the file
    // was left alone.
    writeFile("previous");
    g_deviceInfoList.clear();
    store->saveDeviceConfig();
    EXPECT_EQ(fileBytes(), "previous");
}

TEST_F(DeviceConfigTest, UnreadableFilesLoadNothing)
{
    const auto enciphered
        = [](const QByteArray &xml, const QString &key) { return AesUtil::instance()->encryptToBase64(xml, key); };
    // A valid document, so that in the case with the other key nothing but the key is wrong.
    const QByteArray good = deviceConfigXml({model("KOLV_WESTRA", "WESTRA")});
    const struct
    {
        const char *why;
        QByteArray content;
    } cases[] = {
        {"not Base64", "**** not base64 ****"},
        {"another key", enciphered(good, "0123456789abcdef")},
        {"another root",
            enciphered("<config><KOLV_WESTRA><Ver_Name>a</Ver_Name></KOLV_WESTRA></config>", InstrumentKey)},
        {"no XML", enciphered("plain words", InstrumentKey)},
        {"empty", ""},
    };
    for (const auto &c : cases) {
        writeFile(c.content);
        // Loading appends, so a model left from an earlier case would make the next one fail for
        // the wrong reason.
        g_deviceInfoList.clear();
        store->loadDeviceConfig();
        EXPECT_TRUE(g_deviceInfoList.isEmpty()) << c.why;
    }
    // The list is still empty from the last case, so a missing file also has to add nothing.
    QFile::remove(deviceConfigPath());
    store->loadDeviceConfig();
    EXPECT_TRUE(g_deviceInfoList.isEmpty());

    // The unknown element Colour is passed over and does not spoil the model around it.
    writeFile(enciphered("<deviceConfig><M><Ver_Name>M</Ver_Name><Colour>red</Colour><Assist_Wifi>True</Assist_Wifi>"
                         "</M></deviceConfig>",
        InstrumentKey));
    store->loadDeviceConfig();
    ASSERT_EQ(g_deviceInfoList.size(), 1);
    EXPECT_EQ(g_deviceInfoList[0].Ver_Name, "M");
    EXPECT_FALSE(g_deviceInfoList[0].Assist_Wifi) << "only exactly \"true\"";
}

TEST_F(DeviceConfigTest, SaveWithoutItsFolderWritesNothing)
{
    // Only the inner folder goes. ORVELL stays, so deviceConfigPath still names the same place and
    // the save fails for want of the folder alone.
    QDir(dataDirPath() + "/temporary").removeRecursively();
    g_deviceInfoList = {model("KOLV_WESTRA", "WESTRA")};
    store->saveDeviceConfig();
    EXPECT_FALSE(QFile::exists(deviceConfigPath()));
}
