/*
 * Checks that openWebAddress passes http and https addresses with a host to the system's opener
 * and refuses the other kinds with a log line. An Opener takes the place of the desktop, so a test
 * run starts no browser.
 */
#include "core/network/WebAddress.h"

#include "LogCapture.h"

#include <QDesktopServices>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// Takes what the system's opener would be handed, for every scheme of the table.
class Opener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &address) { opened.append(address); }
};

} // namespace

TEST(WebAddress, OpensOnlyWebAddressesAndLogsTheRefusals)
{
    const struct
    {
        const char *address;
        bool opened;
    } cases[] = {
        {"https://shop.test/a?b=1", true},
        {"HTTP://shop.test/", true},
        {"smb://host/share/run.exe", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://host/a", false},
        {"http:///no-host", false},
        {"", false},
    };
    Opener opener;
    // The refused schemes get the handler too, so that a wrongly opened address is recorded
    // instead of reaching the system. The slot is found by its name.
    for (const char *scheme : {"http", "https", "smb", "file", "javascript", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opener, "open");
    LogCapture log;
    for (const auto &c : cases) {
        opener.opened.clear();
        const QUrl address(QString::fromLatin1(c.address));
        EXPECT_EQ(CKolFunction::openWebAddress(address), c.opened) << c.address;
        EXPECT_EQ(opener.opened, c.opened ? QList<QUrl> {address} : QList<QUrl> {}) << c.address;
        if (!c.opened) {
            EXPECT_TRUE(log.next().contains("not a web address")) << c.address;
        }
    }
    // Handlers hold for the whole process and point to the local opener, so they go before it
    // does.
    for (const char *scheme : {"http", "https", "smb", "file", "javascript", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

#include "WebAddressTest.moc"
