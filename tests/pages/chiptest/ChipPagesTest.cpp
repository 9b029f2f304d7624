#include "PageFixture.h"
#include "StandinFixture.h"
#include "ViewFixture.h"

#include "boardview/items/BoardItems.h"
#include "core/AppIdentity.h"
#include "core/base/Deployment.h"
#include "datafiles/BusData.h"
#include "instruments/link/CKolSerialPort.h"
#include "pages/chiptest/BasebandChipExchange.h"
#include "pages/chiptest/ChargeChipExchange.h"
#include "pages/chiptest/FunAreaChargeDetectPage.h"
#include "pages/chiptest/FunAreaChipDetectPage.h"
#include "pages/chiptest/HexTableModel.h"
#include "widgets/dialogs/GeneralProgressDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTranslator>

using namespace PageFixture;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString inApp(const QString &name)
{
    return TestEnvironment::applicationFolder() + u'/' + name;
}

struct ChargeBench
{
    explicit ChargeBench(ChipProgrammer::Settings settings = {})
        : programmer(plugIn<ChipProgrammer>("westra", settings))
    {
        PortList::write({{programmer->port.linkPath(), "KOLV_WESTRA_T01"}});
        tab.setIndex(-1);
    }
    ChipProgrammer &chip() { return programmer->instrument; }
    bool connected() { return connectFirst(&tab, tab.portBox(), "_refreshBtn", "_connectBtn"); }
    bool idle() const { return tab.exchange()->state() == ChargeChipExchange::State::Idle; }

    std::unique_ptr<OnPty<ChipProgrammer>> programmer;
    FunAreaChargeDetectPage tab;
};

// The connect button's texts in English, where they differ in width; in place while it lives.
class EnglishButtonTexts : public QTranslator
{
public:
    EnglishButtonTexts() { QCoreApplication::installTranslator(this); }
    ~EnglishButtonTexts() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> texts {{"连接", "Connect"}, {"断开", "Disconnect"}};
        return texts.value(QString::fromUtf8(source));
    }
};

} // namespace

TEST(ChargeChipTab, ConnectingMovesNoButtonOfItsRow)
{
    EnglishButtonTexts english;
    ChargeBench bench;
    bench.tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bench.tab));
    auto *refresh = bench.tab.findChild<QWidget *>("_refreshBtn");
    auto *connect = bench.tab.findChild<QPushButton *>("_connectBtn");
    ASSERT_TRUE(refresh && connect);
    QCoreApplication::processEvents();
    const QRect refreshBefore = refresh->geometry();
    const QRect connectBefore = connect->geometry();
    ASSERT_TRUE(bench.connected());
    ASSERT_EVENTUALLY(connect->text() == QStringLiteral("Disconnect"));
    QCoreApplication::processEvents();
    EXPECT_EQ(refresh->geometry(), refreshBefore);
    EXPECT_EQ(connect->geometry(), connectBefore);
}

TEST(ChargeChipTab, AChipIsReadVerifiedSavedReopenedAndWrittenBackByteForByte)
{
    ChargeBench bench;
    ASSERT_TRUE(bench.connected());
    // No firmware file: no question, straight to the charge-chip function.
    ASSERT_EVENTUALLY(bench.chip().words().contains("KOL_charge_chip_detect"));
    const QByteArray original = bench.chip().chargeChip();

    ModalBoxAnswerer answerer;
    answerer.accept();
    click(&bench.tab, "_readChipBtn");
    ASSERT_TRUE(waitLong([&] { return bench.tab.hasImage(); }));
    EXPECT_EQ(bench.tab.model()->bytes(), original);
    EXPECT_EQ(bench.tab.model()->rowCount(), 65536);
    ASSERT_EVENTUALLY(answerer.boxes().size() == 1);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("码片读取成功，校验通过！"));

    const QString saved = inApp("chip.bin");
    chooseFile(answerer, saved).accept();
    click(&bench.tab, "_saveFileBtn");
    EXPECT_EQ(readFile(saved), original);
    EXPECT_TRUE(answerer.boxes().last().texts.contains("文件保存成功"));

    // Another image in the view, then the saved one opened again and written to an erased chip.
    chooseFile(answerer, inApp("other.bin"));
    QFile other(inApp("other.bin"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("four");
    other.close();
    click(&bench.tab, "_openFileBtn");
    EXPECT_EQ(bench.tab.model()->bytes(), "four");
    chooseFile(answerer, saved);
    click(&bench.tab, "_openFileBtn");
    EXPECT_EQ(bench.tab.model()->bytes(), original);

    bench.chip().setChargeChip(QByteArray(ChipProgrammer::ChargeChipSize, char(0xFF)));
    answerer.accept();
    click(&bench.tab, "_writeChipBtn");
    ASSERT_TRUE(waitLong([&] { return answerer.boxes().size() == 6; }));
    EXPECT_TRUE(answerer.boxes().last().texts.contains("码片写入完成，校验通过！"))
        << answerer.boxes().last().texts.join(',').toStdString();
    EXPECT_EQ(bench.chip().chargeChip(), original);
    EXPECT_TRUE(bench.idle());
}

TEST(ChargeChipTab, AWrongCrcOrAnUnplugLeavesTheShownImage)
{
    ChargeBench bench({.wrongReadCrc = true, .unplugAfter = 300000});
    ASSERT_TRUE(bench.connected());
    ASSERT_EVENTUALLY(bench.chip().words().contains("KOL_charge_chip_detect"));
    ModalBoxAnswerer answerer;

    // The cable comes out in the middle of the dump: the read ends with a warning, and the reconnected
    // instrument's answers are words again.
    const int detections = int(bench.chip().words().count("KOL_charge_chip_detect"));
    answerer.accept();
    click(&bench.tab, "_readChipBtn");
    ASSERT_EVENTUALLY(bench.chip().words().count("KOL_charge_chip_detect") == detections + 1);
    EXPECT_TRUE(bench.idle());
    EXPECT_FALSE(bench.tab.findChild<GeneralProgressDlg *>()->isVisible());
    EXPECT_FALSE(bench.tab.hasImage());
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("设备异常断开，码片读取失败"));

    answerer.accept();
    click(&bench.tab, "_readChipBtn");
    ASSERT_TRUE(waitLong([&] { return answerer.boxes().size() == 2; }));
    EXPECT_TRUE(answerer.boxes()[1].texts.contains("码片读取失败：CRC校验不一致，数据可能损坏。"));
    EXPECT_FALSE(bench.tab.hasImage());
    EXPECT_EQ(bench.tab.model()->bytes(), QByteArray(ChipProgrammer::ChargeChipSize, char(0xFF)));

    // A write cut off the same way ends too; the chip keeps what it had.
    bench.chip().settings().unplugAfter = 5000;
    chooseFile(answerer, inApp("small.bin"));
    QFile small(inApp("small.bin"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(ChipProgrammer::pattern(20000, 2));
    small.close();
    click(&bench.tab, "_openFileBtn");
    const QByteArray before = bench.chip().chargeChip();
    answerer.accept();
    click(&bench.tab, "_writeChipBtn");
    ASSERT_EVENTUALLY(bench.chip().words().count("KOL_charge_chip_detect") == detections + 2);
    EXPECT_TRUE(bench.idle());
    EXPECT_EQ(bench.chip().chargeChip(), before);
    EXPECT_TRUE(answerer.boxes().last().texts.contains("设备异常断开，码片写入失败"));
}

TEST(ChargeChipTab, EveryWriteEndsWithItsResultOrATimeOutAfterWhichThePageWorks)
{
    ChargeBench bench;
    ASSERT_TRUE(bench.connected());
    ASSERT_EVENTUALLY(bench.chip().words().contains("KOL_charge_chip_detect"));
    ModalBoxAnswerer answerer;
    // A whole number of chunks (the library's images are), a short last one, a single short one.
    for (const qsizetype size : {qsizetype(16384), qsizetype(2500), qsizetype(300)}) {
        SCOPED_TRACE(size);
        const QByteArray image = ChipProgrammer::pattern(size, quint32(size));
        chooseFile(answerer, inApp("image.bin"));
        QFile file(inApp("image.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        click(&bench.tab, "_openFileBtn");
        const qsizetype boxes = answerer.boxes().size();
        answerer.accept();
        click(&bench.tab, "_writeChipBtn");
        ASSERT_TRUE(waitLong([&] { return answerer.boxes().size() == boxes + 1; }));
        EXPECT_TRUE(answerer.boxes().last().texts.contains("码片写入完成，校验通过！"))
            << answerer.boxes().last().texts.join(',').toStdString();
        EXPECT_TRUE(bench.chip().chargeChip().left(size) == image) << "the chip holds the image";
        EXPECT_TRUE(bench.idle());
        EXPECT_FALSE(bench.tab.findChild<GeneralProgressDlg *>()->isVisible());
    }

    // An instrument that stops answering: the write ends with a message, and the next read goes through.
    bench.tab.exchange()->setReplyTimeout(300);
    auto &programmer = *bench.programmer;
    QObject::disconnect(&programmer.instrument, &ChipProgrammer::send, &programmer.port, &PtyPort::write);
    answerer.accept();
    click(&bench.tab, "_writeChipBtn");
    ASSERT_EVENTUALLY(bench.idle());
    EXPECT_TRUE(answerer.boxes().last().texts.contains("设备无应答，码片写入失败"));
    EXPECT_FALSE(bench.tab.findChild<GeneralProgressDlg *>()->isVisible());
    QObject::connect(&programmer.instrument, &ChipProgrammer::send, &programmer.port, &PtyPort::write);
    bench.tab.exchange()->setReplyTimeout(ChargeChipExchange::ReplyTimeoutMs);
    answerer.accept();
    click(&bench.tab, "_readChipBtn");
    ASSERT_TRUE(waitLong([&] { return answerer.boxes().last().texts.contains("码片读取成功，校验通过！"); }));
    EXPECT_EQ(bench.tab.model()->bytes(), bench.chip().chargeChip());
}

class ChargeLibrary : public StandinFixture
{ };

TEST_F(ChargeLibrary, APickedImageIsDownloadedAndWritten)
{
    const QString name = FunAreaChargeDetectPage::iPadFiles()[1];
    const QByteArray image = ChipProgrammer::pattern(300000, 6);
    writeContent(name, image);
    ChargeBench bench;
    auto *family = bench.tab.findChild<QComboBox *>("deviceComboBox");
    auto *files = bench.tab.findChild<QComboBox *>("fileComboBox");
    family->setCurrentIndex(0);
    ASSERT_EQ(files->count(), 19);

    // A name the service does not have gives no image, and leaves nothing chosen to write.
    ModalBoxAnswerer answerer;
    const auto download = [](QWidget *) {}; // the download dialog closes by itself
    answerer.act(download).accept();
    files->setCurrentIndex(0);
    emit files->activated(0);
    EXPECT_TRUE(answerer.boxes().last().texts.contains("文件下载失败或已取消"));
    EXPECT_EQ(files->currentIndex(), -1);
    EXPECT_FALSE(bench.tab.hasImage());

    answerer.act(download);
    files->setCurrentIndex(1);
    emit files->activated(1);
    ASSERT_TRUE(bench.tab.hasImage());
    EXPECT_EQ(bench.tab.model()->bytes(), image);
    EXPECT_EQ(readFile(inApp(g_dataFolder + u'/' + name)), image);

    ASSERT_TRUE(bench.connected());
    ASSERT_EVENTUALLY(bench.chip().words().contains("KOL_charge_chip_detect"));
    answerer.accept();
    click(&bench.tab, "writeIPadBtn");
    ASSERT_TRUE(waitLong([&] { return answerer.boxes().size() == 4; }));
    EXPECT_TRUE(answerer.boxes().last().texts.contains("码片写入完成，校验通过！"));
    EXPECT_EQ(bench.chip().chargeChip().left(image.size()), image);
}

TEST(ChargeChipTab, TestPointsOfTheBoardsModel)
{
    ViewFixture fixture(sampleBoard());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.view->lastScale() > 0; }, 30000));
    FunAreaChargeDetectPage::initTestPointTable();
    g_chargeTestPointTable[QStringLiteral("iphxne15Plus")].clk = QStringLiteral("U1.3");
    ModalBoxAnswerer answerer;
    struct Case
    {
        QString name;
        QString clk;
    };
    for (const Case &c : {Case {"BOARD_iphxne15Plus_main", "U1.3"}, Case {"BOARD_iphxne16", ""},
             Case {"BOARD_IPHXNE15PLUS", ""}, Case {"BOARD", ""}}) {
        fixture.drawing().nameKey = c.name;
        FunAreaChargeDetectPage tab;
        tab.setIndex(fixture.index);
        EXPECT_EQ(tab.testPoints().clk, c.clk) << c.name.toStdString();
        fixture.drawing().highlightedItems.clear();
        if (c.clk.isEmpty())
            answerer.accept();
        click(&tab, "CLKBtn");
        EXPECT_EQ(fixture.drawing().highlightedItems.size(), c.clk.isEmpty() ? 0 : 1) << c.name.toStdString();
    }
    EXPECT_TRUE(answerer.boxes().last().texts.contains("当前数据中没有 CLK 检测点信息"));
}

TEST(BasebandPage, AChipReplyInPiecesIsReadSavedAndWritten)
{
    auto programmer = plugIn<ChipProgrammer>("yorvent", {.text = {.model = "YORVENT"}, .basebandPieces = 3});
    PortList::write({{programmer->port.linkPath(), "KOLV_YORVENT_T01"}});
    FunAreaChipDetectPage page;
    page.setIndex(-1);
    ASSERT_TRUE(connectFirst(&page, page.portBox(), "refreshBtn", "connectBtn"));
    ChipProgrammer &chip = programmer->instrument;
    ASSERT_EVENTUALLY(chip.words().contains("KOL_chip_detect")) << "the boot tool gets no version check";

    click(&page, "readChipBtn");
    ASSERT_EVENTUALLY(page.exchange()->hasImage());
    EXPECT_EQ(page.exchange()->image(), chip.basebandChip());
    EXPECT_EQ(page.model()->bytes(), chip.basebandChip());

    ModalBoxAnswerer answerer;
    const QString saved = inApp("eeprom.bin");
    chooseFile(answerer, saved);
    click(&page, "saveFileBtn");
    EXPECT_EQ(readFile(saved), chip.basebandChip());

    // A file of another length is refused; the saved one opens and is written to a blank chip.
    QFile wrong(inApp("wrong.bin"));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write(QByteArray(1025, 'x'));
    wrong.close();
    chooseFile(answerer, inApp("wrong.bin")).accept();
    click(&page, "openFileBtn");
    EXPECT_TRUE(answerer.boxes().last().texts.contains("文件格式有误"));
    chooseFile(answerer, saved);
    click(&page, "openFileBtn");
    const QByteArray image = readFile(saved);
    chip.setBasebandChip(QByteArray(1024, '\0'));
    answerer.accept();
    click(&page, "writeChipBtn");
    ASSERT_EVENTUALLY(answerer.boxes().size() == 5);
    EXPECT_TRUE(answerer.boxes().last().texts.contains("码片写入成功"));
    EXPECT_EQ(chip.basebandChip(), image);
}

TEST(BasebandPage, BusEntriesOfTheModelLocateTheirPartsAndStepThroughTheirPoints)
{
    ViewFixture fixture(sampleBoard());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.view->lastScale() > 0; }, 30000));
    auto entry = [](const QString &model, const QString &name, const QString &sda, const QString &parts) {
        auto *record = new CKolBusData;
        record->busText1 = sda;
        record->pointText = parts;
        g_busAllRecords.append(record);
        auto *named = new CKolBusDataName {model, {}, name, {record}};
        g_busEeprom.official.append(named);
    };
    entry("MODEL-1", "U4300 EEPROM", "U1.3,R7.1", "R7-1~U1-0~X9");
    entry("MODEL-2", "U4400 EEPROM", "U1.1", "U1-0~");
    g_busEeprom.official.append(new CKolBusDataName {"MODEL-1", {}, "empty", {}});
    g_busOther.official.append(new CKolBusDataName {"x", {}, "x", {new CKolBusData}}); // the package counts as loaded

    FunAreaChipDetectPage page;
    page.setIndex(fixture.index);
    page.showHandle(true);
    auto *buses = page.findChild<QComboBox *>("signalDataComboBox");
    ASSERT_EQ(buses->count(), 1);
    EXPECT_EQ(buses->itemText(0), "U4300 EEPROM(官方)");
    EXPECT_EQ(buses->currentIndex(), -1);

    ModalBoxAnswerer answerer;
    answerer.accept();
    click(&page, "SDABtn");
    EXPECT_TRUE(answerer.boxes().last().texts.contains("请先选择总线"));

    buses->setCurrentIndex(0);
    EXPECT_EQ(page.findChild<QPushButton *>("SDABtn")->text(), "SDA(2)");
    EXPECT_EQ(fixture.drawing().partItems[1]->highlightState, 1) << "R7 of the device list located";
    const QList<QGraphicsItem *> expected[] = {{fixture.drawing().padItems[2]}, {fixture.drawing().padItems[3]}};
    for (int i = 0; i < 3; ++i) {
        click(&page, "SDABtn");
        EXPECT_EQ(fixture.drawing().highlightedItems, expected[i % 2]) << i;
    }
    answerer.accept();
    click(&page, "_1_8VBtn");
    EXPECT_TRUE(answerer.boxes().last().texts.contains("该机型V1.8/3.3检测点无需飞线"));
}

TEST(PortBox, AnEntryOpensThePortItShowsWhateverAnotherPageListedSince)
{
    auto westra = plugIn<ChipProgrammer>("a", {});
    auto yorvent = plugIn<ChipProgrammer>("b", {.text = {.model = "YORVENT"}});
    PortList::write({{westra->port.linkPath(), "KOLV_WESTRA_A"}, {yorvent->port.linkPath(), "KOLV_YORVENT_B"}});
    FunAreaChipDetectPage page;
    page.setIndex(-1);
    click(&page, "refreshBtn");
    // The charge-chip tab has a box of the same name.
    auto *box = page.findChild<QWidget *>("baseBandPage")->findChild<QComboBox *>("deviceComboBox");
    ASSERT_EQ(box->count(), 2);
    box->setCurrentIndex(box->itemText(0).startsWith("WESTRA(") ? 0 : 1);

    // Another page lists the ports again and finds only the YORVENT: the entry still names its own port.
    PortList::write({{yorvent->port.linkPath(), "KOLV_YORVENT_B"}});
    SerialPortManager::availablePorts(true);
    QSignalSpy opens(page.portBox(), &PortBox::openSerialPortSignal);
    click(&page, "connectBtn");
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0][0].toString(), "KOLV_WESTRA_A");
    EXPECT_EQ(opens[0][1].toString(), QFileInfo(westra->port.linkPath()).fileName());
    EXPECT_EQ(box->currentText(), "WESTRA(" + opens[0][1].toString() + ")");
}

TEST(PortBox, ABoxListsNoPortAnotherBoxHoldsAndNamesThePageThatTookItSince)
{
    auto westra = plugIn<ChipProgrammer>("a", {});
    auto yorvent = plugIn<ChipProgrammer>("b", {.text = {.model = "YORVENT"}});
    PortList::write({{westra->port.linkPath(), "KOLV_WESTRA_A"}, {yorvent->port.linkPath(), "KOLV_YORVENT_B"}});
    FunAreaChipDetectPage page;
    page.setIndex(-1);
    FunAreaChargeDetectPage &charge = *page.chargePage();
    charge.portBox()->createLink();
    const auto listed = [](const QWidget *tab, const char *name) {
        const auto *box = tab->findChild<QComboBox *>(QLatin1String(name));
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all.append(box->itemText(i).section(u'(', 0, 0));
        return all;
    };
    // Listed by the charge-chip tab before the baseband tab takes the programmer.
    click(&charge, "_refreshBtn");
    ASSERT_EQ(listed(&charge, "_deviceComboBox"), (QStringList {"WESTRA", "YORVENT"}));
    ASSERT_TRUE(connectFirst(&page, page.portBox(), "refreshBtn", "connectBtn"));
    ASSERT_TRUE(page.portBox()->chosenPort().serialNumber == "KOLV_WESTRA_A");

    ModalBoxAnswerer answerer;
    answerer.accept();
    QSignalSpy opens(charge.portBox(), &PortBox::openSerialPortSignal);
    click(&charge, "_connectBtn");
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("该设备已在“基带码片”连接，请先在那里断开"))
        << answerer.boxes()[0].texts.join(',').toStdString();
    EXPECT_TRUE(opens.isEmpty());

    // Listed again, the held programmer is left out; the baseband tab's own search still offers it.
    click(&charge, "_refreshBtn");
    EXPECT_EQ(listed(&charge, "_deviceComboBox"), QStringList {"YORVENT"});
    click(&page, "refreshBtn");
    EXPECT_EQ(listed(page.findChild<QWidget *>("baseBandPage"), "deviceComboBox"), (QStringList {"WESTRA", "YORVENT"}));
}

TEST(PortBox, ConnectingOnAListEmptiedByAnotherBoxNamesThatBoxsPage)
{
    // The only programmer, taken by the baseband tab: the charge-chip tab lists nothing.
    auto westra = plugIn<ChipProgrammer>("a", {});
    PortList::write({{westra->port.linkPath(), "KOLV_WESTRA_A"}});
    FunAreaChipDetectPage page;
    page.setIndex(-1);
    FunAreaChargeDetectPage &charge = *page.chargePage();
    ASSERT_TRUE(connectFirst(&page, page.portBox(), "refreshBtn", "connectBtn"));
    click(&charge, "_refreshBtn");
    ASSERT_EQ(charge.findChild<QComboBox *>("_deviceComboBox")->count(), 0);

    const auto warningOnConnect = [&charge] {
        ModalBoxAnswerer answerer;
        answerer.accept();
        click(&charge, "_connectBtn");
        return answerer.boxes().size() == 1 ? answerer.boxes()[0].texts.join(',') : QString();
    };
    EXPECT_TRUE(warningOnConnect().contains("该设备已在“基带码片”连接，请先在那里断开"));

    // Once the baseband tab lets it go and nothing is listed, there is no instrument to name.
    click(&page, "connectBtn");
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.portBox()->state() == PortBox::Disconnected; }, 10000));
    const QString nothing = warningOnConnect();
    EXPECT_TRUE(nothing.contains("设备未连接")) << nothing.toStdString();
    EXPECT_FALSE(nothing.contains("基带码片")) << nothing.toStdString();

    // A page of another kind that opened it on a link of its own is named the same way, while it holds it.
    CKolSerialPort other(QStringLiteral("signal link"));
    other.setHolder(QStringLiteral("信号检测"));
    ASSERT_TRUE(other.openSerialPort("KOLV_WESTRA_A", QFileInfo(westra->port.linkPath()).fileName(), 115200));
    click(&charge, "_refreshBtn");
    ASSERT_EQ(charge.findChild<QComboBox *>("_deviceComboBox")->count(), 0);
    EXPECT_TRUE(warningOnConnect().contains("该设备已在“信号检测”连接，请先在那里断开"));
    other.closeSerialPort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SerialPorts::OpenPorts::holds(westra->port.linkPath()); }, 10000));
    EXPECT_TRUE(SerialPorts::OpenPorts::holderOf(westra->port.linkPath()).isEmpty());
}

TEST(ChipPages, APageKeepsItsWidthAsItsDeviceBoxFills)
{
    // A port named as a system names one.
    const QString path = QDir(TestEnvironment::applicationFolder())
                             .filePath(QStringLiteral("ttyACM%1").arg(QCoreApplication::applicationPid() % 100000));
    OnPty<ChipProgrammer> westra(path, {});
    PortList::write({{westra.port.linkPath(), "KOLV_WESTRA_W"}});
    FunAreaChipDetectPage page;
    page.setIndex(-1);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    FunAreaChargeDetectPage &charge = *page.chargePage();
    // Squeezed to the least width it takes, as beside the board it is.
    page.resize(page.minimumSizeHint().width(), 700);
    QCoreApplication::processEvents();
    const int empty = page.minimumSizeHint().width();
    const int chargeEmpty = charge.minimumSizeHint().width();
    click(&page, "refreshBtn");
    click(&charge, "_refreshBtn");
    ASSERT_EQ(page.findChild<QWidget *>("baseBandPage")->findChild<QComboBox *>("deviceComboBox")->count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.minimumSizeHint().width(), empty);
    EXPECT_EQ(charge.minimumSizeHint().width(), chargeEmpty);
}

TEST(ChargeChipTab, ALibraryPickWithoutAServiceGivesUp)
{
    // No service answers with versions: the pick asks a few times, then gives up and leaves nothing chosen.
    QFile ini(Deployment::filePath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[hosts]\naccounts=https://127.0.0.1:9\n");
    ini.close();
    Deployment::reload();
    FunAreaChargeDetectPage tab;
    auto *files = tab.findChild<QComboBox *>("fileComboBox");
    tab.findChild<QComboBox *>("deviceComboBox")->setCurrentIndex(1);
    ModalBoxAnswerer answerer;
    answerer.accept();
    files->setCurrentIndex(2);
    emit files->activated(2);
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_TRUE(answerer.boxes()[0].texts.contains("文件下载失败或已取消"));
    EXPECT_EQ(files->currentIndex(), -1);
    EXPECT_FALSE(tab.hasImage());
    QFile::remove(Deployment::filePath());
    Deployment::reload();
}

TEST(ChipPages, ASaveThatCannotBeMadeWarnsAndClaimsNothing)
{
    const QString image = inApp("image.bin");
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ChipProgrammer::pattern(1024, 7));
    file.close();
    const QString nowhere = inApp("no such folder/saved.bin");

    FunAreaChargeDetectPage charge;
    FunAreaChipDetectPage baseband;
    const std::pair<QWidget *, const char *> pages[] = {{&charge, "_"}, {&baseband, ""}};
    for (const auto &[page, prefix] : pages) {
        ModalBoxAnswerer answerer;
        chooseFile(answerer, image);
        click(page, QByteArray(prefix).append("openFileBtn").constData());
        chooseFile(answerer, nowhere).accept();
        click(page, QByteArray(prefix).append("saveFileBtn").constData());
        ASSERT_FALSE(answerer.boxes().isEmpty()) << prefix;
        EXPECT_EQ(answerer.boxes().last().texts.filter("文件").join(','), "文件创建失败") << prefix;
        EXPECT_FALSE(QFile::exists(nowhere));
    }
}
