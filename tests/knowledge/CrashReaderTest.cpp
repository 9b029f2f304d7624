/*
 * Runs the thread that copies panic reports off a phone, with a folder in the phone's place. A
 * test puts files into the folder, attaches the phone and starts the reader, which polls,
 * identifies the phone and copies its reports below the working directory. The results come back
 * as queued signals gathered in Reports, and as counters in the shared phone state, which is read
 * and changed under its guard. Holds placed in the middle of a copy let the tests stop a reader or
 * start a second one at a known moment.
 */
#include "fixture/FolderPhone.h"
#include "support/Eventually.h"

#include "core/WindowState.h"
#include "knowledge/crash/CrashAnalysisThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a reader reported, received on the test's thread.
struct Reports : QObject
{
    // Queued connections run the lambdas in the thread of this object, the test's, so the lists
    // need no lock. They grow only while that thread handles its events.
    explicit Reports(CrashAnalysisThread *reader)
    {
        connect(
            reader, &CrashAnalysisThread::deviceDisconnected, this, [this] { events << "disconnected"; },
            Qt::QueuedConnection);
        connect(
            reader, &CrashAnalysisThread::deviceConnected, this,
            [this](const DeviceInfo &info) { events << "connected " + info.serialNumber; }, Qt::QueuedConnection);
        connect(
            reader, &CrashAnalysisThread::sendCrashRecor, this,
            [this](int count, const QString &serial, const QStringList &names) {
                // The event and the names are added in one call, so a test that has seen the event
                // also has its names.
                events << QStringLiteral("reports %1 %2").arg(serial).arg(count);
                copied += names;
            },
            Qt::QueuedConnection);
    }
    QStringList events;
    QStringList copied;
};

struct CrashReader : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        previous = QDir::currentPath();
        // The working directory is one level below the temporary folder. A serial number such as
        // "../outside" would then lead to "outside" within that folder, where a test can look for
        // it and where it is removed with the rest.
        QDir().mkpath(work.filePath(QStringLiteral("cwd")));
        QDir::setCurrent(work.filePath(QStringLiteral("cwd")));
        phone = FolderPhone::install();
        phone->area = work.filePath(QStringLiteral("area"));
        phone->info.udid = QStringLiteral("00008030-001A");
        phone->info.serialNumber = QStringLiteral("F2LXK0QJN1");
        phone->info.uniqueChipId = 77;
        setCurrentFunAreaPageName(QStringLiteral("crashAnalysisPage"));
    }
    void TearDown() override
    {
        setCurrentFunAreaPageName({});
        QDir::setCurrent(previous);
        FolderPhone::uninstall();
    }

    // The path is relative to the phone's area, and missing folders on the way are created. The
    // default content is for tests that look only at names and counts.
    void put(const QString &path, const QByteArray &bytes = "panicString report")
    {
        const QString full = phone->area + u'/' + path;
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void set(const std::function<void(FolderPhone::State &)> &change)
    {
        const QMutexLocker lock(&phone->guard);
        change(*phone);
    }
    // Takes a pointer to a member, so one function reads whichever counter a test names, under the
    // lock that the reader thread also uses.
    int read(int FolderPhone::State::*counter)
    {
        const QMutexLocker lock(&phone->guard);
        return (*phone).*counter;
    }
    std::unique_ptr<CrashAnalysisThread> start()
    {
        auto reader = std::make_unique<CrashAnalysisThread>();
        // Short pauses keep the polling quick enough for the tests. They are set before the thread
        // starts, so it does not read them while they change.
        reader->setPauses({10, 10, 10, 10});
        reader->start();
        return reader;
    }
    QString local(const QString &name) const
    {
        return QDir::currentPath() + u'/' + phone->info.serialNumber + u'/' + name;
    }

    QTemporaryDir work;
    QString previous;
    std::shared_ptr<FolderPhone::State> phone;
};

} // namespace

// Of the six files four are copied. The Jetsam file does not match by name, and the cut one holds
// 22 bytes where 999 are announced. notes.txt is taken because its folder's name matches.
TEST_F(CrashReader, CopiesThePanicReportsOfEveryFolderIntoOneFolderOfTheSerialNumber)
{
    put("panic-full-2024-01.ips", "top");
    put("Retired/panic-full-2024-02.ips.synced", "synced");
    put("Retired/panic-full-2024-01.ips", "same name, older folder");
    put("panic-full-old/notes.txt", "in a folder whose name holds the filter");
    put("JetsamEvent-2024.ips");
    put("panic-full-cut.ips", "shorter than announced");
    phone->announcedSizes.insert(QStringLiteral("panic-full-cut.ips"), 999);
    set([](FolderPhone::State &s) { s.attached = true; });
    auto reader = start();
    Reports reports(reader.get());
    ASSERT_EVENTUALLY(reports.events.size() >= 3);
    EXPECT_EQ(reports.events.mid(0, 3), QStringList({"disconnected", "connected F2LXK0QJN1", "reports F2LXK0QJN1 4"}));
    QStringList names;
    for (const QString &path : std::as_const(reports.copied))
        names << QFileInfo(path).fileName();
    // The order of copying depends on how the folders are listed, so the names are sorted first.
    // The ending ".synced" is dropped, and the second file of the same name gets " (2)" before its
    // extension.
    names.sort();
    EXPECT_EQ(names,
        QStringList({"notes.txt", "panic-full-2024-01 (2).ips", "panic-full-2024-01.ips", "panic-full-2024-02.ips"}));
    QFile second(local(QStringLiteral("panic-full-2024-01 (2).ips")));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray content = second.readAll();
    // Either of the two files may have come second, so both contents are right; what counts is
    // that neither replaced the other.
    EXPECT_TRUE(content == "top" || content == "same name, older folder");
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("panic-full-cut.ips")))) << "nothing half copied is kept";
}

TEST_F(CrashReader, AFolderThatHoldsItselfIsFollowedOnlySoDeep)
{
    put("panic-full-1.ips");
    // The link leads back to the area, so the same report appears again at each level. With a
    // depth limit of 2 it would be found at the top, in loop and in loop/loop, which makes 3
    // copies: the limit plus one.
    ASSERT_TRUE(QFile::link(phone->area, phone->area + QStringLiteral("/loop")));
    set([](FolderPhone::State &s) { s.attached = true; });
    auto reader = start();
    Reports reports(reader.get());
    ASSERT_EVENTUALLY(reports.events.size() >= 3);
    EXPECT_EQ(reports.copied.size(), CrashAnalysisThread::MaxFolderDepth + 1);
}

TEST_F(CrashReader, APhoneIsServedOnceAndOnlyAfterItsOwnHandshake)
{
    put("panic-full-1.ips");
    set([](FolderPhone::State &s) {
        s.attached = true;
        s.refuses = true;
    });
    auto reader = start();
    Reports reports(reader.get());
    // The count of identifications has to keep rising while the phone refuses, and no copy may
    // start before it agrees.
    ASSERT_EVENTUALLY(read(&FolderPhone::State::identifications) >= 3) << "a refusing phone is asked again";
    EXPECT_FALSE(reports.events.join(u' ').contains(QLatin1String("reports")));
    EXPECT_EQ(read(&FolderPhone::State::copyRuns), 0);

    set([](FolderPhone::State &s) { s.refuses = false; });
    ASSERT_EVENTUALLY(reports.events.contains(QStringLiteral("reports F2LXK0QJN1 1")));
    const int identified = read(&FolderPhone::State::identifications);
    const int polls = read(&FolderPhone::State::polls);
    // Five more polls give the reader the chance to identify or copy the phone again. Without this
    // wait the unchanged counts would say little.
    ASSERT_EVENTUALLY(read(&FolderPhone::State::polls) > polls + 5);
    EXPECT_EQ(read(&FolderPhone::State::identifications), identified) << "the phone served stays served";
    EXPECT_EQ(read(&FolderPhone::State::copyRuns), 1);
}

TEST_F(CrashReader, ASerialNumberThatNamesNoPlainFolderCopiesNothing)
{
    put("panic-full-1.ips");
    set([](FolderPhone::State &s) {
        s.attached = true;
        s.info.serialNumber = QStringLiteral("../outside");
    });
    auto reader = start();
    Reports reports(reader.get());
    // The phone is still reported as connected; it is the copying that is refused, because the
    // serial number would become the folder's name.
    ASSERT_EVENTUALLY(reports.events.contains(QStringLiteral("connected ../outside")));
    const int polls = read(&FolderPhone::State::polls);
    ASSERT_EVENTUALLY(read(&FolderPhone::State::polls) > polls + 3);
    EXPECT_EQ(read(&FolderPhone::State::copyRuns), 0);
    EXPECT_FALSE(QDir(work.filePath(QStringLiteral("outside"))).exists());
}

TEST_F(CrashReader, AReaderStoppedInTheMiddleOfACopyEndsAtOnceAndKeepsNoHalfReport)
{
    // The report is long and the hold comes after one read, so the reader is stopped with a part
    // of the file already fetched.
    put("panic-full-1.ips", QByteArray(10000, 'x'));
    set([](FolderPhone::State &s) {
        s.attached = true;
        s.readsBeforeHold = 1;
    });
    auto reader = start();
    ASSERT_EVENTUALLY([&] {
        const QMutexLocker lock(&phone->guard);
        return phone->held;
    }());
    QElapsedTimer joined;
    joined.start();
    // Destroying the reader waits for its thread. The held read has to give way at once, and the
    // unfinished file must be gone when the destructor returns.
    reader.reset();
    EXPECT_LT(joined.elapsed(), 2000);
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("panic-full-1.ips"))));
}

TEST_F(CrashReader, TwoReadersNeverCopyOnePhoneAtOnce)
{
    put("panic-full-1.ips", QByteArray(10000, 'x'));
    set([](FolderPhone::State &s) {
        s.attached = true;
        // The first reader halts at its first read and so keeps the phone in use while the second
        // one starts.
        s.readsBeforeHold = 0;
    });
    auto first = start();
    ASSERT_EVENTUALLY(read(&FolderPhone::State::copyRuns) == 1);
    auto second = start();
    Reports reports(second.get());
    // The first reader is stuck in its read, so further polls come from the second. It sees the
    // phone and yet must not begin a copy.
    const int polls = read(&FolderPhone::State::polls);
    ASSERT_EVENTUALLY(read(&FolderPhone::State::polls) > polls + 5);
    EXPECT_EQ(read(&FolderPhone::State::copyRuns), 1);
    set([](FolderPhone::State &s) {
        // The first reader is let go, and the -1 removes the hold so that the second does not stop
        // in turn. It then makes a copy of its own, the second run.
        s.released = true;
        s.readsBeforeHold = -1;
    });
    ASSERT_EVENTUALLY(read(&FolderPhone::State::copyRuns) == 2);
    ASSERT_EVENTUALLY(reports.events.contains(QStringLiteral("reports F2LXK0QJN1 1")));
}

TEST_F(CrashReader, WithoutThePhoneLibrariesTheReaderEndsAtOnce)
{
    set([](FolderPhone::State &s) { s.libraries = false; });
    // Built without start(), so that isReady() can be asked before the thread runs. The libraries
    // are switched off beforehand, since the reader is asked right after it is made.
    auto reader = std::make_unique<CrashAnalysisThread>();
    EXPECT_FALSE(reader->isReady());
    reader->start();
    EXPECT_TRUE(reader->wait(5000));
    EXPECT_EQ(read(&FolderPhone::State::polls), 0);
}

TEST(PhoneLibrary, TheLibrariesOfThisMachineBindOrTheReaderStaysIdle)
{
    // Whether or not the system has the phone libraries, binding them neither fails hard nor polls a phone.
    std::unique_ptr<PhoneAccess> access = phoneLibraryAccess();
    // A phone is asked for only if the libraries bind; otherwise there is nothing more to check
    // and the test passes.
    if (access->initialize()) {
        EXPECT_FALSE(access->attachedPhone().has_value()) << "no phone is attached to a test machine";
    }
}
