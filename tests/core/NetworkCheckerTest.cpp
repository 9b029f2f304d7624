#include "core/network/NetworkChecker.h"

#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "support/HttpsServer.h"

#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

namespace {

// A probe site whose answer each test sets.
class NetworkCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        probe.server().Get("/", [this](const httplib::Request &, httplib::Response &response) {
            ++requests;
            response.status = status.load();
        });
        probe.start();
        probe.trust("[hosts]\nnetworkProbe=" + probe.baseUrl().toUtf8() + "\n");
        Deployment::reload();
        CKolFunction::loginInfo.isLogin = true;
    }

    // The value of the next signal.
    bool probeOnce(NetworkChecker &checker)
    {
        QSignalSpy spy(&checker, &NetworkChecker::networkStatusChanged);
        checker.checkInternet();
        EXPECT_TRUE(spy.wait(20000));
        return spy.value(0).value(0).toBool();
    }

    HttpsServer probe;
    std::atomic<int> status {200};
    std::atomic<int> requests {0};
};

} // namespace

TEST_F(NetworkCheckerTest, StatusDecidesOnlyWhileSomeoneIsLoggedIn)
{
    NetworkChecker checker;
    const struct
    {
        int status;
        bool online;
    } cases[] = {{200, true}, {302, true}, {399, true}, {404, false}, {500, false}};
    for (const auto &c : cases) {
        status = c.status;
        EXPECT_EQ(probeOnce(checker), c.online) << c.status;
    }
    CKolFunction::loginInfo.isLogin = false;
    EXPECT_TRUE(probeOnce(checker)); // status 500 still
}

TEST_F(NetworkCheckerTest, NoPathOutMeansOffline)
{
    NetworkChecker checker;
    probe.stop();
    EXPECT_FALSE(probeOnce(checker));
    CKolFunction::loginInfo.isLogin = false;
    EXPECT_TRUE(probeOnce(checker));
}

TEST_F(NetworkCheckerTest, FirstProbeGoesOutAtStart)
{
    NetworkChecker checker;
    QSignalSpy spy(&checker, &NetworkChecker::networkStatusChanged);
    checker.start(24 * 3600 * 1000);
    ASSERT_TRUE(spy.wait(20000));
    EXPECT_TRUE(spy.value(0).value(0).toBool());
    EXPECT_EQ(requests, 1);
}

TEST(NetworkCheckerOverlap, TwoProbesOutstandingGiveTwoSignals)
{
    // The site holds each answer until both probes have arrived.
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    HttpsServer probe;
    probe.server().Get("/", [&](const httplib::Request &, httplib::Response &) {
        std::unique_lock lock(mutex);
        ++waiting;
        arrived.notify_all();
        arrived.wait_for(lock, std::chrono::seconds(20), [&] { return waiting >= 2; });
    });
    probe.start();
    probe.trust("[hosts]\nnetworkProbe=" + probe.baseUrl().toUtf8() + "\n");
    Deployment::reload();
    CKolFunction::loginInfo.isLogin = true;

    NetworkChecker checker;
    QSignalSpy spy(&checker, &NetworkChecker::networkStatusChanged);
    checker.checkInternet();
    checker.checkInternet();
    while (spy.size() < 2 && spy.wait(20000)) { }
    ASSERT_EQ(spy.size(), 2);
    EXPECT_TRUE(spy.value(0).value(0).toBool());
    EXPECT_TRUE(spy.value(1).value(0).toBool());
    EXPECT_EQ(waiting, 2);
}
