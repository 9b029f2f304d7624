#include "StandinFixture.h"
#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "core/base/Log.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "server/rest/Http.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUdpSocket>

LogLines::LogLines()
{
    // The reader moves before its thread starts. Calls sent to it afterwards run on that thread,
    // so the socket created there also gets its notifications there.
    m_reader.moveToThread(&m_thread);
    m_thread.start();
    // Blocking, because the sender below needs the port, which is known after the bind. Called
    // from m_thread itself, this would wait for itself for ever.
    QMetaObject::invokeMethod(
        &m_reader,
        [this] {
            m_viewer = new QUdpSocket(&m_reader);
            m_viewer->bind(QHostAddress::LocalHost, 0);
            // Room for a burst while the reader waits for its turn on a busy machine. Set once the
            // socket exists: before the bind there is no socket to take it, and it is dropped.
            m_viewer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
            QObject::connect(m_viewer, &QUdpSocket::readyRead, m_viewer, [this] { read(); });
        },
        Qt::BlockingQueuedConnection);
    m_sender = std::make_unique<UdpSender>(nullptr, m_viewer->localPort());
    g_udpSender = m_sender.get();
}

LogLines::~LogLines()
{
    // Cleared while the sender still exists: the member is destroyed after this body, and the
    // global must not point to it then.
    g_udpSender = nullptr;
    // The socket is deleted on the thread it belongs to, while that thread's event loop still
    // turns. After quit() nothing would run the call and the blocking wait would not return.
    QMetaObject::invokeMethod(
        &m_reader, [this] { delete m_viewer; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void LogLines::read()
{
    // One readyRead can stand for several datagrams, so the loop empties the socket.
    while (m_viewer->hasPendingDatagrams()) {
        QByteArray datagram(m_viewer->pendingDatagramSize(), '\0');
        m_viewer->readDatagram(datagram.data(), datagram.size());
        const QMutexLocker lock(&m_mutex);
        m_lines.append(QString::fromUtf8(datagram));
    }
}

QStringList LogLines::lines()
{
    const QMutexLocker lock(&m_mutex);
    return m_lines;
}

const QString StandinFixture::SamplePassword = QStringLiteral("s&mple=p+ss%2 w");

void StandinFixture::SetUp()
{
    // A failed assertion leaves SetUp at once but TearDown still runs, which is why TearDown tests
    // its pointers before using them.
    ASSERT_TRUE(content.isValid());
    log = std::make_unique<LogLines>();
    debug = std::make_unique<DebugOutput>();
    startServer();
}

// Polls every 10 ms on the calling thread, so it needs a wait that keeps the event loop turning.
// The timer stops before act runs: an event loop inside act cannot start it a second time.
void StandinFixture::whenHeld(std::function<void()> act)
{
    QTimer *watch = m_heldWatches.emplace_back(std::make_unique<QTimer>()).get();
    QObject::connect(watch, &QTimer::timeout, [this, watch, act = std::move(act)] {
        if (server->heldReplies() == 0)
            return;
        watch->stop();
        act();
    });
    watch->start(10);
}

void StandinFixture::TearDown()
{
    // The watches read the server, so they go before it does.
    m_heldWatches.clear();
    if (log && debug) {
        const LoginInfo &info = CKolFunction::loginInfo;
        QStringList secrets;
        // Looked for plain and percent-encoded: the sample password would show in a query as
        // s%26mple%3Dp%2Bss%252%20w.
        for (const QString &password : {SamplePassword, info.password}) {
            if (!password.isEmpty())
                secrets << password << QString::fromLatin1(password.toLatin1().toPercentEncoding());
        }
        for (const QString &session : {info.authorization, QString::fromLatin1(info.token)}) {
            if (!session.isEmpty())
                secrets << session;
        }
        expectNoSecretIn(secrets);
    }
    if (server)
        server->stop();
    // A request the test left running in the background still logs as it ends: it ends before the log's
    // sender goes, and before the next test's server takes its place.
    Http::backgroundPool()->waitForDone();
    debug.reset();
    log.reset();
}

void StandinFixture::startServer(Standin::Config config)
{
    if (server)
        server->stop();
    config.contentFolder = content.path();
    config.sampleAccount.password = SamplePassword.toLatin1();
    server = std::make_unique<Standin::Server>(config);
    QString error;
    ASSERT_TRUE(server->start(&error)) << error.toStdString();
    writeDeployment();
    g_serverNo = 1; // direct
}

// Replaces the whole file and reloads it, so lines from an earlier call do not last. The further
// lines follow the [tls] section, or [hosts] when trusted is false; settings of another section
// must bring their own header.
void StandinFixture::writeDeployment(const QByteArray &further, bool trusted)
{
    const QString ca = Platform::applicationFolder() + QStringLiteral("/standin-ca.pem");
    QFile caFile(ca);
    ASSERT_TRUE(caFile.open(QIODevice::WriteOnly));
    caFile.write(server->caCertificatePem());
    caFile.close();
    using Standin::Role;
    const auto url = [&](Role role) { return server->baseUrl(role).toString().toUtf8(); };
    QByteArray ini = "[hosts]\naccounts=" + url(Role::Accounts) + "\nbusiness=" + url(Role::Business)
        + "\nfiles=" + url(Role::Files) + "\nupdatesCdn=" + url(Role::Cdn) + "\nobjectStorage=" + url(Role::Storage)
        + "\nlanAi=" + url(Role::LanAi) + "\noutsideAi=" + url(Role::OutsideAi) + "\nforumPhone=" + url(Role::Forum)
        + "\nforumVehicle=" + url(Role::Forum) + "\n";
    if (trusted)
        ini += "[tls]\nextraCaCertificate=" + ca.toUtf8() + "\n";
    QFile file(Deployment::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini + further);
    file.close();
    Deployment::reload();
}

void StandinFixture::writeContent(const QString &name, const QByteArray &bytes)
{
    const QString path = content.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool StandinFixture::logIn()
{
    QString message;
    CKolServer server;
    return server.onlyLoginAccount(QStringLiteral("13800138000"), SamplePassword, {}, message);
}

void StandinFixture::expectNoSecretIn(const QStringList &secrets)
{
    // Datagrams arrive in order: once this one is in, every earlier line is too.
    const QString marker = QStringLiteral("end of the lines of this test");
    CKolFunction::sendLog(marker);
    ASSERT_EVENTUALLY(log->lines().contains(marker));
    const QStringList lines = log->lines() + debug->lines();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString &secret : secrets) {
        // An empty text is contained in every line and would fail the check for each of them.
        ASSERT_FALSE(secret.isEmpty());
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(secret)) << "\"" << secret.toStdString() << "\" in: " << line.toStdString();
    }
}
