/*
 * Tests instrument discovery over multicast DNS at three levels: a discoverer that talks to a
 * simulated responder over loopback, the message reader given fixed bytes, and a browser handed
 * packets directly. In the first group the fixture directs discovery to the responder's port
 * before a test creates its discoverer, and Seen records the signals. Answers arrive through the
 * event loop, so those tests wait for a state instead of checking at once. Message builds packets
 * for the browser test, where no waiting is needed.
 */
#include "instruments/link/MdnsDiscoverer.h"
#include "instruments/link/mdns/DnsMessage.h"
#include "instruments/link/mdns/MdnsBrowser.h"

#include "support/Eventually.h"

#include "MdnsResponder.h"
#include "PortList.h"

#include <QRandomGenerator>
#include <QUdpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QByteArray ServiceType = "_http._tcp.local";

// Logs the signals in order of arrival: an instrument whose address changes appears in found a
// second time. The context object is the receiver of both connections, so they end when it is
// destroyed.
struct Seen
{
    QObject context;
    QList<QPair<QString, QString>> found;
    QStringList lost;

    explicit Seen(MdnsDiscoverer &browser)
    {
        QObject::connect(&browser, &MdnsDiscoverer::deviceFound, &context, [this](const WiFiDeviceInfo &info) {
            found.append({info.name, info.ip});
        });
        QObject::connect(
            &browser, &MdnsDiscoverer::deviceLost, &context, [this](const QString &name) { lost.append(name); });
    }
};

class Mdns : public ::testing::Test
{
protected:
    // The responder member already exists when SetUp runs, so its port is known. A discoverer must
    // be created after this, in the test body.
    void SetUp() override { PortList::pointMdnsAt(responder.port()); }

    MdnsResponder responder;
};

using Found = QList<QPair<QString, QString>>;

} // namespace

TEST_F(Mdns, FindsResolvesFollowsAndLosesAnInstrument)
{
    responder.addService({"YORVENT-0001", "yorvent-0001.local"});
    // The type ends in a dot here and has none in the other tests; both forms must work.
    MdnsDiscoverer browser(QString::fromLatin1(ServiceType) + ".");
    Seen seen(browser);
    ASSERT_EVENTUALLY(seen.found == (Found {{"YORVENT-0001", "127.0.0.1"}}));

    responder.addService({"PELLAN-0002", "pellan.local", QHostAddress("127.0.0.2")});
    ASSERT_EVENTUALLY(seen.found.size() == 2);
    EXPECT_EQ(seen.found.last(), (QPair<QString, QString> {"PELLAN-0002", "127.0.0.2"}));

    responder.setAddress("YORVENT-0001", QHostAddress("127.0.0.3"));
    ASSERT_EVENTUALLY(seen.found.size() == 3);
    EXPECT_EQ(seen.found.last(), (QPair<QString, QString> {"YORVENT-0001", "127.0.0.3"}));
    responder.setAddress("YORVENT-0001", QHostAddress("127.0.0.3")); // the same address is no news

    responder.removeService("PELLAN-0002");
    ASSERT_EVENTUALLY(seen.lost == QStringList {"PELLAN-0002"});
    // Checked after the loss has arrived, so that the repeated address, sent earlier, has had its
    // chance to add a wrong fourth entry.
    EXPECT_EQ(seen.found.size(), 3);
}

TEST_F(Mdns, AsksForWhatAnAnnouncementLeavesOut)
{
    responder.setTerse(true);
    responder.addService({"NUVELL-7", "nuvell-7.local"});
    MdnsDiscoverer browser(QString::fromLatin1(ServiceType));
    Seen seen(browser);
    ASSERT_EVENTUALLY(seen.found == (Found {{"NUVELL-7", "127.0.0.1"}}));
}

TEST_F(Mdns, AnInstanceWhoseAnnouncementRunsOutIsLost)
{
    responder.addService({"TARVOSK-1", "tarvosk.local", QHostAddress::LocalHost, 6666, 1});
    MdnsDiscoverer browser(QString::fromLatin1(ServiceType));
    Seen seen(browser);
    ASSERT_EVENTUALLY(seen.found.size() == 1);
    responder.removeService("TARVOSK-1"); // its goodbye is lost on the way: nobody hears it
    ASSERT_EVENTUALLY(seen.lost == QStringList {"TARVOSK-1"});
}

TEST_F(Mdns, RandomAndHostilePacketsChangeNothing)
{
    responder.addService({"YORVENT-0001", "yorvent-0001.local"});
    MdnsDiscoverer browser(QString::fromLatin1(ServiceType));
    Seen seen(browser);
    ASSERT_EVENTUALLY(seen.found.size() == 1);

    QUdpSocket attacker;
    const quint16 target = browser.localPort();
    // A fixed seed gives the same packets on each run.
    QRandomGenerator random(5);
    // A response header with a name whose pointer points at itself, and one whose count claims too much.
    const QByteArray loop = QByteArray::fromHex("000084000000000100000000C00C000C0001000000780002C00C");
    // Twelve header bytes only, with 65535 in each of the four counts and no record behind them.
    const QByteArray counts = QByteArray::fromHex("00008400FFFFFFFFFFFFFFFF");
    attacker.writeDatagram(loop, QHostAddress::LocalHost, target);
    attacker.writeDatagram(counts, QHostAddress::LocalHost, target);
    for (int i = 0; i < 500; ++i) {
        // The upper bound is exclusive: 0 to 599 bytes, so an empty datagram is possible too.
        QByteArray datagram(random.bounded(0, 600), '\0');
        for (char &byte : datagram)
            byte = char(random.bounded(256));
        // Byte 2 carries the response bit. Setting it on odd rounds gets those packets past the
        // check for a response and into the reading of records.
        if (i % 2 && datagram.size() > 3)
            datagram[2] = char(0x84); // passes for a response
        attacker.writeDatagram(datagram, QHostAddress::LocalHost, target);
    }
    // A real instrument announced after the noise shows that the discoverer still listens, and the
    // empty lost list that the first one was kept.
    responder.addService({"PELLAN-0002", "pellan.local"});
    ASSERT_EVENTUALLY(seen.found.size() == 2);
    EXPECT_TRUE(seen.lost.isEmpty());
}

TEST(DnsMessage, ReadsCompressedNamesAndRefusesBrokenOnes)
{
    // Question-free response: PTR _http._tcp.local -> lab._http._tcp.local (compressed), A lab.local.
    const QByteArray good = QByteArray::fromHex("000084000000000200000000"
                                                "055F68747470045F746370056C6F63616C00"
                                                "000C000100000078"
                                                "0006036C6162C00C"
                                                "036C6162C017000180010000007800047F000001");
    // C00C points to offset 12, just behind the header, where _http._tcp.local starts; C017 points
    // to offset 23, its last label. So "lab" with C00C becomes lab._http._tcp.local. and "lab"
    // with C017 becomes lab.local. The second record's class is 8001, the Internet class with the
    // cache-flush bit, which must not hide the record.
    const auto records = Dns::readResponse(good);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2);
    EXPECT_EQ(records->at(0).target, "lab._http._tcp.local.");
    EXPECT_EQ(records->at(1).name, "lab.local.");
    EXPECT_EQ(records->at(1).address, QHostAddress("127.0.0.1"));
    // The type is compared without regard to case, while the instance keeps its own spelling.
    EXPECT_EQ(Dns::instanceOf("Lab._HTTP._tcp.local.", "_http._tcp.local."), "Lab");

    // Even a cut exactly between the two records is refused, because the header still counts two.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(Dns::readResponse(good.left(cut))) << cut;
    QByteArray query = good;
    query[2] = 0;
    EXPECT_FALSE(Dns::readResponse(query)) << "a query is no response";
    QByteArray forward = good;
    // Turns the pointer C00C into C10C, offset 268 in a message of 66 bytes.
    forward[good.indexOf(QByteArray::fromHex("C00C"))] = char(0xC1); // points past the end
    EXPECT_FALSE(Dns::readResponse(forward));
}

namespace {

// A response of uncompressed records, as a host of the network might send it.
struct Message
{
    QList<QByteArray> records;

    // Writes each label behind its length and closes with a zero byte: pellan.local becomes 6
    // pellan 5 local 0. The name must not end in a dot, as the empty last label would add a second
    // zero.
    static QByteArray name(const QByteArray &dotted)
    {
        QByteArray out;
        for (const QByteArray &label : dotted.split('.'))
            out += char(label.size()) + label;
        return out + '\0';
    }
    Message &add(const QByteArray &owner, quint16 type, const QByteArray &data)
    {
        // The ten fixed bytes between owner and data, all big-endian: type, class 1, a lifetime of
        // 120 seconds and the length of the data.
        QByteArray fixed(10, '\0');
        qToBigEndian<quint16>(type, fixed.data());
        qToBigEndian<quint16>(1, fixed.data() + 2);
        qToBigEndian<quint32>(120, fixed.data() + 4);
        qToBigEndian<quint16>(quint16(data.size()), fixed.data() + 8);
        records.append(name(owner) + fixed + data);
        return *this;
    }
    Message &ptr(const QByteArray &instance) { return add(ServiceType, Dns::PTR, name(instance + "." + ServiceType)); }
    Message &srv(const QByteArray &instance, const QByteArray &host)
    {
        // Priority and weight are zero, the port is 0x1A0A, which is 6666, and the host name
        // follows.
        return add(instance + "." + ServiceType, Dns::SRV, QByteArray::fromHex("000000001A0A") + name(host));
    }
    Message &a(const QByteArray &host, quint32 address)
    {
        QByteArray data(4, '\0');
        qToBigEndian(address, data.data());
        return add(host, Dns::A, data);
    }
    QByteArray bytes() const
    {
        QByteArray header = QByteArray::fromHex("000084000000");
        // The record count goes in as two bytes, high one first, so three records give 00 03. The
        // four zero bytes are the counts of the two sections left empty.
        header += char(records.size() >> 8) + QByteArray(1, char(records.size())) + QByteArray(4, '\0');
        return header + records.join();
    }
};

} // namespace

TEST(MdnsBrowser, KeepsABoundedCacheWhateverTheNetworkAnnounces)
{
    MdnsBrowser browser(QString::fromLatin1(ServiceType), QHostAddress::LocalHost, 9);
    QStringList found;
    QObject::connect(&browser, &MdnsBrowser::found, [&](const WiFiDeviceInfo &info) { found.append(info.name); });

    // The address may come before the service record that names its host.
    browser.take(Message().ptr("YORVENT-1").a("yorvent.local", 0x7F000001).srv("YORVENT-1", "yorvent.local").bytes());
    // No waiting: the signal comes during the call to take.
    EXPECT_EQ(found, QStringList {"YORVENT-1"});

    for (int i = 0; i < 3000; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Each round brings an instance without a service record and an address for a host that no
        // instance names. The instances must stop at the cap, and the addresses must not be kept
        // at all.
        browser.take(Message().ptr("flood-" + n).a("host-" + n + ".local", 0x0A000000 + i).bytes());
    }
    EXPECT_LE(browser.cachedInstances(), 256);
    EXPECT_EQ(browser.cachedHosts(), 1) << "only the hosts that instances name are kept";
}
