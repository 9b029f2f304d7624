#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The tests of one process share its application folder and its application object: each starts on an empty
// folder, without what Duru or an earlier test left there.
class FreshStart : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        QDir folder(TestEnvironment::applicationFolder());
        folder.removeRecursively();
        folder.mkpath(QStringLiteral("."));
        // A finished screenshot asks the application to exit, which would end every later modal loop at once:
        // an event loop that runs and ends takes that request away.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

} // namespace
