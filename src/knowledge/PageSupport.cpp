/*
 * Serves the knowledge pages with lookups by drawing index, usage counts and helpers for views and
 * texts. The lookups go through drawing and turn a null entry into a null or empty result, so
 * callers need not check the index first.
 */
#include "knowledge/PageSupport.h"

#include "boardview/items/PCBLayer.h"
#include "core/Preferences.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/CKolServer.h"
#include "widgets/Theme.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace Knowledge {

DrawingInfo *drawing(int drawingIndex)
{
    return drawingAt(drawingIndex);
}

InteractiveView *boardView(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->view : nullptr;
}

QString modelName(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->parentNameKey : QString();
}

QStringList partNames(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->partNames : QStringList();
}

QStringList netNames(int drawingIndex)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    return entry ? entry->netNames : QStringList();
}

void countUse(int type, const QString &feature, int drawingIndex, UsageName name)
{
    const DrawingInfo *entry = drawing(drawingIndex);
    if (!entry)
        return;
    UsageStatRecord record = usageOfDrawing(*entry, type, feature);
    // The record starts out with the drawing's own name; only pcbName changes for the model node.
    if (name != UsageName::DrawingName)
        record.pcbName = entry->parentCode;
    CKolServer::sendUsageInBackground(record);
}

void styleAsItemWidget(QAbstractItemView *view)
{
    // The class name becomes the style sheet's type selector, for example QTableView, so the rules
    // also reach classes derived from it but not the view's other children.
    const char *type = view->metaObject()->className();
    view->setStyleSheet(
        QStringLiteral("%1{color:%2;background:transparent;gridline-color:%3;font-size:14px;}"
                       "%1::item:selected{color:white;background:%4;}"
                       "QHeaderView{background:transparent;}QHeaderView::section{background:"
                       "transparent;color:%2;border:1px solid %5;border-left:none;}")
            .arg(QLatin1String(type), g_darkTheme ? QStringLiteral("white") : QStringLiteral("#333333"),
                g_darkTheme ? QStringLiteral("#5c5b5e") : QStringLiteral("#898989"), captionBlue(), accentInk()));
}

void appendParagraph(QTextEdit *view, const QString &text)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block; a further one would leave a blank line at the top.
    if (!view->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
}

QString plainMessage(const QString &text)
{
    // Converting escapes the markup, so "<b>5V</b>" shows its tags; a text such as "5V" passes
    // unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

// As a child of the view the appender is deleted with it, so m_view stays valid for the timer.
StreamAppender::StreamAppender(QTextEdit *view) : QObject(view), m_view(view)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, &StreamAppender::flush);
}

void StreamAppender::append(const QString &piece)
{
    m_waiting += piece;
    // A running timer is not restarted: a steady stream still appears every 40 ms instead of being
    // put off by each new piece.
    if (!m_timer.isActive())
        m_timer.start();
}

void StreamAppender::flush()
{
    m_timer.stop();
    if (m_waiting.isEmpty())
        return;
    // The text goes in at the view's own cursor, which the user may have moved or used to select
    // text; the second move scrolls to the new end.
    m_view->moveCursor(QTextCursor::End);
    m_view->insertPlainText(m_waiting);
    m_view->moveCursor(QTextCursor::End);
    m_waiting.clear();
}

void StreamAppender::drop()
{
    m_timer.stop();
    m_waiting.clear();
}

void later(QObject *page, std::function<void()> work)
{
    // Queued even on the same thread; if the page is destroyed first, the work is dropped.
    QMetaObject::invokeMethod(page, std::move(work), Qt::QueuedConnection);
}

bool isSpacePress(const QEvent *event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Space;
}

} // namespace Knowledge
