#include "widgets/webview/WebEngineView.h"

#include "core/base/Log.h"
#include "core/network/WebAddress.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#if defined(__SANITIZE_ADDRESS__)
// Qt WebEngine's browser engine frees some of its objects with another size than it made them with; the address
// sanitizer's check of that would end every program that shows a web page, so it is off where one can.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace {

struct ActionText
{
    QWebEnginePage::WebAction action;
    const char *text;
};

const ActionText actionTexts[] = {
    {QWebEnginePage::Back, QT_TRANSLATE_NOOP("WebEngineView", "后退")},
    {QWebEnginePage::Forward, QT_TRANSLATE_NOOP("WebEngineView", "前进")},
    {QWebEnginePage::Reload, QT_TRANSLATE_NOOP("WebEngineView", "刷新")},
    {QWebEnginePage::SavePage, QT_TRANSLATE_NOOP("WebEngineView", "保存页面")},
    {QWebEnginePage::ViewSource, QT_TRANSLATE_NOOP("WebEngineView", "查看源码")},
    {QWebEnginePage::Undo, QT_TRANSLATE_NOOP("WebEngineView", "撤退")},
    {QWebEnginePage::Redo, QT_TRANSLATE_NOOP("WebEngineView", "重做")},
    {QWebEnginePage::Cut, QT_TRANSLATE_NOOP("WebEngineView", "剪切")},
    {QWebEnginePage::Copy, QT_TRANSLATE_NOOP("WebEngineView", "复制")},
    {QWebEnginePage::Paste, QT_TRANSLATE_NOOP("WebEngineView", "粘贴")},
    {QWebEnginePage::PasteAndMatchStyle, QT_TRANSLATE_NOOP("WebEngineView", "按样式粘贴")},
    {QWebEnginePage::SelectAll, QT_TRANSLATE_NOOP("WebEngineView", "全选")},
};

// A page that asks the view before it follows a link; the browser asks it also before it would hand an address
// of another scheme to the system's opener.
class GuardedPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return WebEngineView::mayNavigateTo(url);
    }
};

} // namespace

bool WebEngineView::mayNavigateTo(const QUrl &address)
{
    static const QStringList shownByTheBrowser = {QStringLiteral("about"), QStringLiteral("data"),
        QStringLiteral("blob"), QStringLiteral("qrc"), QStringLiteral("file")};
    if (CKolFunction::isWebAddress(address) || shownByTheBrowser.contains(address.scheme().toLower()))
        return true;
    CKolFunction::sendErrorLog(QStringLiteral("not a web address, not opened: ") + address.toDisplayString());
    return false;
}

WebEngineView::WebEngineView(QWidget *parent) : QWebEngineView(parent)
{
    setPage(new GuardedPage(this));
    for (const ActionText &entry : actionTexts)
        pageAction(entry.action)->setText(tr(entry.text));

    const QString source = scrollBarScript();
    if (source.isEmpty())
        return;
    QWebEngineScript script;
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::MainWorld);
    page()->scripts().insert(script);
    page()->runJavaScript(source, QWebEngineScript::ApplicationWorld);
}

QString WebEngineView::scrollBarScript()
{
    QFile file(QStringLiteral(":/css/scrollbarstyle.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString style = QString::fromUtf8(file.readAll()).simplified();
    // The style goes into a single-quoted script string.
    style.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return QStringLiteral("(function() {    css = document.createElement('style');    css.type = 'text/css';    "
                          "css.id = '%1';    document.head.appendChild(css);    css.innerText = '%2';})()\n")
        .arg(QStringLiteral("scrollbarStyle"), style);
}

void WebEngineView::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
