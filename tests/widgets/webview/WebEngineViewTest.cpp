/*
 * Checks the web view wrapper from outside: the wording of its page actions, the scroll bar script
 * its page carries, its handling of context menu events and the addresses it lets a page open.
 * Each test that needs a view builds its own, so no state passes between tests.
 */
#include "widgets/webview/WebEngineView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

#include <gtest/gtest.h>

TEST(WebEngineView, PageActionsSpeakTheInterfaceLanguage)
{
    WebEngineView view;
    const struct
    {
        QWebEnginePage::WebAction action;
        const char *text;
    } cases[] = {{QWebEnginePage::Back, "后退"}, {QWebEnginePage::Reload, "刷新"}, {QWebEnginePage::Undo, "撤退"},
        {QWebEnginePage::PasteAndMatchStyle, "按样式粘贴"}, {QWebEnginePage::SelectAll, "全选"}};
    // Comparing a QString with a char pointer decodes the pointer as UTF-8, so the Chinese
    // literals need this source to be compiled as UTF-8.
    for (const auto &c : cases)
        EXPECT_EQ(view.pageAction(c.action)->text(), c.text);
}

TEST(WebEngineView, EveryPageGetsTheScrollBarStyle)
{
    const QString script = WebEngineView::scrollBarScript();
    EXPECT_TRUE(script.startsWith("(function() {    css = document.createElement('style');"));
    EXPECT_TRUE(script.contains("css.id = 'scrollbarStyle';"));
    EXPECT_TRUE(script.contains("::-webkit-scrollbar { width: 12px; height: 12px;"));
    EXPECT_TRUE(script.endsWith("';})()\n"));
    EXPECT_EQ(script.count(u'\n'), 1); // the style's own line breaks are collapsed

    WebEngineView view;
    const QList<QWebEngineScript> scripts = view.page()->scripts().toList();
    // Stops the test when the list is empty, since first() below needs an element.
    ASSERT_EQ(scripts.size(), 1);
    EXPECT_EQ(scripts.first().sourceCode(), script);
    EXPECT_EQ(scripts.first().worldId(), quint32(QWebEngineScript::MainWorld));
}

TEST(WebEngineView, OpensNoContextMenu)
{
    WebEngineView view;
    view.resize(300, 200);
    view.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), view.mapToGlobal(QPoint(20, 20)));
    // sendEvent delivers before it returns, so the accepted flag and the open windows can be
    // checked at once.
    QApplication::sendEvent(&view, &event);
    EXPECT_TRUE(event.isAccepted());
    // The cast gives null for windows that are not menus, so the visible view itself passes.
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu *>(window) && window->isVisible());
}

TEST(WebEngineView, ServedLinksReachNoOtherProgram)
{
    const struct
    {
        const char *address;
        bool followed;
    } cases[] = {{"https://127.0.0.1:4443/forum?id=7", true}, {"http://example.org/a", true}, {"about:blank", true},
        {"data:text/html,<p>x</p>", true}, {"qrc:/css/scrollbarstyle.css", true}, {"smb://host/share/run.exe", false},
        {"mailto:someone@example.org", false}, {"klv-tool:open", false}, {"http:///no-host", false}};
    for (const auto &c : cases)
        EXPECT_EQ(WebEngineView::mayNavigateTo(QUrl(QString::fromLatin1(c.address))), c.followed) << c.address;
}
