#include "ShellFixture.h"

#include "core/base/DataPath.h"
#include "shell/MainWidget.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"

#include <QFile>
#include <QSettings>
#include <QTreeWidget>

#include <gtest/gtest.h>

// A catalogue package that is gone or damaged leaves the tree empty: the user hears of it, and the version
// last downloaded is forgotten, so that the update after the log-in fetches the package again.
TEST_F(ShellFixture, AMissingOrDamagedCatalogueIsSaidAndFetchedAgain)
{
    const QString package = *dataFilePath(QStringLiteral("lang2MM4.jar"));
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        QFile::remove(package);
        if (damaged) {
            QFile file(package);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4000, 'x'));
        }
        QSettings().setValue(QStringLiteral("lang2MM4.jar"), QStringLiteral("5"));
        ModalBoxAnswerer boxes;
        boxes.accept();
        makeBareWindow();
        EXPECT_EQ(window->contentsTree()->topLevelItemCount(), 0);
        EXPECT_EVENTUALLY(boxes.messages().size() == 1);
        EXPECT_EQ(
            boxes.messages().value(0), QStringLiteral("图纸目录缺失或已损坏，登录后将重新下载，下次启动时显示。"));
        EXPECT_FALSE(QSettings().contains(QStringLiteral("lang2MM4.jar")));
        window.reset();
    }
}
