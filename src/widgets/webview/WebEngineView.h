#pragma once

#include <QWebEngineView>

// The program's embedded browser: page actions in the interface language, no context menu, and the
// program's scroll-bar style in every page it loads.
class WebEngineView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit WebEngineView(QWidget *parent = nullptr);

    // The script that adds the scroll-bar style to a page; empty when the style cannot be read.
    static QString scrollBarScript();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
