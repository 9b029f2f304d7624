#include "ShellFixture.h"

#include "core/base/DataPath.h"
#include "shell/MainWidget.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "widgets/SearchBox.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTextDocumentFragment>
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

namespace {

// The drawings that the search result tree lists, by their plain names.
QStringList searchHits(const MainWidget &window)
{
    QStringList hits;
    QTreeWidget *results = window.searchTree();
    for (int group = 0; group < results->topLevelItemCount(); ++group) {
        for (int i = 0; i < results->topLevelItem(group)->childCount(); ++i)
            hits << QTextDocumentFragment::fromHtml(results->topLevelItem(group)->child(i)->text(0)).toPlainText();
    }
    return hits;
}

// The catalogue's page shown: 0 its tree, 1 the search results.
int shownPage(const MainWidget &window)
{
    return window.findChild<QStackedWidget *>(QStringLiteral("contentsStackedWidget"))->currentIndex();
}

} // namespace

// A category chosen while a search is typed lists the hits of that category: a manual's tab lists no board of
// another, and the category the search was typed in gives the same hits again.
TEST_F(ShellFixture, ACategoryChosenDuringASearchListsItsOwnHits)
{
    useVehicleEdition();
    makeWindow();
    window->contentsSearchBox()->lineEdit()->setText(QStringLiteral("model"));
    const QStringList typed = searchHits(*window);
    ASSERT_FALSE(typed.isEmpty());
    const struct
    {
        const char *button;
        bool modelsListed;
    } rows[] = {{"teslaBtn", false}, {"maintenanceManualBtn", false}, {"madeInChinaBtn", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.button);
        window->findChild<QAbstractButton *>(QLatin1String(row.button))->click();
        EXPECT_EQ(shownPage(*window), 1);
        EXPECT_EQ(searchHits(*window), row.modelsListed ? typed : QStringList());
    }
    // Emptied, the search gives the chosen category's tree back.
    window->contentsSearchBox()->lineEdit()->clear();
    window->findChild<QAbstractButton *>(QStringLiteral("maintenanceManualBtn"))->click();
    EXPECT_EQ(shownPage(*window), 0);
}

// The window lowered to its least height after a category was chosen: the chosen category's button stays whole in
// the column's view, whichever it is.
TEST_F(ShellFixture, ALowerWindowKeepsTheChosenCategoryInView)
{
    useVehicleEdition();
    makeWindow();
    window->resize(1600, 900);
    window->show();
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("btnScrollArea"));
    ASSERT_TRUE(area);
    for (const char *name : {"maintenanceManualBtn", "teslaBtn", "madeInChinaBtn"}) {
        auto *button = window->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        window->resize(1600, 900);
        QCoreApplication::processEvents();
        button->click();
        window->resize(window->minimumSizeHint().width(), 1);
        ASSERT_EVENTUALLY(area->viewport()->height() < 3 * button->height()) << name;
        const auto placed = [&] { return QRect(button->mapTo(area->viewport(), QPoint()), button->size()); };
        EXPECT_EVENTUALLY(area->viewport()->rect().contains(placed())) << name;
    }
}
