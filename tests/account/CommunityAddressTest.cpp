#include "AccountFixture.h"
#include "support/Contrast.h"

#include "account/CommunityPages.h"
#include "core/LoginInfo.h"
#include "datafiles/DrawingInfo.h"

#include <QPushButton>
#include <QUrlQuery>

namespace {

struct CommunityAddressTest : AccountFixture
{
    QUrl forum(const QString &path) const
    {
        QUrl url = server->baseUrl(Standin::Role::Forum);
        url.setPath(path);
        return url;
    }

    // Decodes fully, so %26 comes back as &. A key that is absent and a key without a value both
    // give an empty string.
    static QString item(const QUrl &url, const char *key)
    {
        return QUrlQuery(url).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
};

} // namespace

TEST_F(CommunityAddressTest, TheForumAddressesCarryTheLoginWithEveryValueEncoded)
{
    EXPECT_EQ(CommunityAddress::home(), forum("/"));
    const QUrl visitor = CommunityAddress::section(CommunityAddress::Section::Index, QString());
    EXPECT_EQ(visitor.adjusted(QUrl::RemoveQuery), forum("/index/user/auth"));
    // The fixture leaves the authorization empty; all three keys still appear, in this order, with
    // nothing after the last two.
    EXPECT_EQ(visitor.query(), "path=index&model=&token=") << "an address built while logged out";

    // Both values hold characters with a meaning of their own in an address. A bare & would split
    // a value into further items and a bare # would end the query before the token, so the count
    // of three is checked first.
    CKolFunction::loginInfo.authorization = QStringLiteral("ab+c/d=e&f%g h");
    const QString model = QStringLiteral("A2337 & 100%#二");
    const QUrl address = CommunityAddress::section(CommunityAddress::Section::Ask, model);
    const QList<std::pair<QString, QString>> items = QUrlQuery(address).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 3) << address.toString().toStdString();
    EXPECT_EQ(items.at(0), (std::pair<QString, QString> {"path", "ask"}));
    EXPECT_EQ(items.at(1), (std::pair<QString, QString> {"model", model}));
    EXPECT_EQ(items.at(2), (std::pair<QString, QString> {"token", CKolFunction::loginInfo.authorization}));
}

TEST_F(CommunityAddressTest, ADrawingsPageShowsItsModelsCasesAndThenItsQuestions)
{
    DrawingInfo drawing;
    drawing.parentNameKey = QStringLiteral("A2337");
    CKolFunction::nodeInfos.push_back(drawing);
    FunAreaCommunityPage page;
    // The drawing was added at the end, so its index is the size less one, whatever the list held
    // before.
    page.setIndex(int(CKolFunction::nodeInfos.size()) - 1);
    EXPECT_EQ(item(page.requestedUrl(), "path"), "case");
    EXPECT_EQ(item(page.requestedUrl(), "model"), "A2337");
    EXPECT_EQ(page.view(), nullptr) << "the view waits for the page to be shown";
    auto *cases = child<QPushButton>(&page, "caseBtn");
    auto *questions = child<QPushButton>(&page, "askBtn");
    EXPECT_TRUE(cases->isChecked());

    // The page is never shown in this test: the requested address has to follow the buttons
    // without a web view.
    questions->click();
    EXPECT_EQ(item(page.requestedUrl(), "path"), "ask");
    EXPECT_TRUE(questions->isChecked());
    cases->click();
    EXPECT_EQ(item(page.requestedUrl(), "path"), "case");
    // Both captions read, the shown section's and the other's.
    page.layout()->activate();
    for (QPushButton *button : {cases, questions})
        EXPECT_GE(shownContrast(&page, button), 4.5) << button->objectName().toStdString();

    // A manual's tab has no drawing.
    FunAreaCommunityPage manual;
    manual.setIndex(-1);
    EXPECT_EQ(item(manual.requestedUrl(), "model"), "");
}
