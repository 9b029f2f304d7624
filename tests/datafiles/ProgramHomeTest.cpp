#include "ProgramHome.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A home keeps the sample it holds from run to run, until the tool that writes the sample changes: then an
// engineer checking a change of the sample sees the new one without making a new home.
TEST(ProgramHome, AHomeGetsTheSampleAgainOnlyAfterTheSampleWriterChanged)
{
    QTemporaryDir home, bin;
    ASSERT_TRUE(home.isValid() && bin.isValid());
    QFile program(bin.filePath(QStringLiteral("KLV Drawing")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("program");
    program.close();
    ProgramHome::Options options;
    options.home = home.path();
    options.binFolder = bin.path();
    QString error;
    ASSERT_TRUE(ProgramHome::prepare(options, &error)) << qPrintable(error);

    const QString data = ProgramHome::programsFolder(home.path()) + QStringLiteral("/kolf/");
    const auto overwrite = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    };
    const auto size = [&] { return QFileInfo(data + QStringLiteral("IDS_IPHONE_12.jmsg")).size(); };
    ASSERT_GT(size(), 1);
    ASSERT_TRUE(overwrite(data + QStringLiteral("IDS_IPHONE_12.jmsg"), "x"));
    ASSERT_TRUE(ProgramHome::prepare(options, &error)) << qPrintable(error);
    EXPECT_EQ(size(), 1);

    ASSERT_TRUE(overwrite(data + QStringLiteral("sample-build"), "an older build"));
    ASSERT_TRUE(ProgramHome::prepare(options, &error)) << qPrintable(error);
    EXPECT_GT(size(), 1);
}
