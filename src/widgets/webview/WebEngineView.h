#pragma once

#include <QWebEngineView>

// The program's embedded browser: page actions in the interface language, no context menu, the program's
// scroll-bar style in every page it loads, and no link of a served page handed to the system's opener.
class WebEngineView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit WebEngineView(QWidget *parent = nullptr);

    // The script that adds the scroll-bar style to a page; empty when the style cannot be read.
    static QString scrollBarScript();

    // Whether a page may go to an address: web addresses and what the browser shows by itself (blank, data,
    // blob, the program's own resources and files). Anything else (smb:, javascript:, a custom scheme) would
    // reach the system's opener; it is refused with a log line.
    static bool mayNavigateTo(const QUrl &address);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
