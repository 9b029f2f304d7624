#include "schematic/pdf/PdfDocumentView.h"

#include "core/base/Log.h"

#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfSelection>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <memory>

// The page texts: read on the thread pool, or on the spot for a page that the pass has not reached yet.

void PdfDocumentView::startTextPass(const QString &traceName, std::function<void()> afterTexts)
{
    if (!m_loaded || m_textPass.isRunning())
        return;
    m_textTraceName = traceName;
    m_afterTexts = std::move(afterTexts);
    m_textPassWanted = true;
    if (m_painted)
        QTimer::singleShot(0, this, &PdfDocumentView::runTextPass);
}

void PdfDocumentView::startAfterFirstPages()
{
    // The document has one lock for all its users: the pages that the first paint asked for are rendered
    // before the text pass takes it.
    auto *renderer = findChild<QPdfPageRenderer *>();
    int shown = 0;
    for (int page = pageAt(QPoint(0, 0)); page >= 0 && page < pageCount(); ++page) {
        if (!pageGeometry(page).viewportRect.intersects(viewport()->rect()))
            break;
        ++shown;
    }
    if (!renderer || shown == 0) {
        QTimer::singleShot(0, this, &PdfDocumentView::runTextPass);
        return;
    }
    auto rendered = std::make_shared<int>(0);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(renderer, &QPdfPageRenderer::pageRendered, this, [this, rendered, connection, shown] {
        if (++*rendered < shown)
            return;
        disconnect(*connection);
        QTimer::singleShot(0, this, &PdfDocumentView::runTextPass);
    });
}

void PdfDocumentView::runTextPass()
{
    if (!m_textPassWanted || m_textPass.isRunning())
        return;
    m_textPassWanted = false;
    m_textPass = QtConcurrent::run(
        QThreadPool::globalInstance(), [this, afterTexts = m_afterTexts, traceName = m_textTraceName] {
            {
                FunctionTrace trace(traceName);
                for (int page = 0; page < pageCount() && !m_stop; ++page) {
                    pageTextRecord(page);
                    // The document has one lock for all its users; a pause lets the page renderer take it.
                    QThread::msleep(1);
                }
            }
            if (afterTexts && !m_stop)
                afterTexts();
            if (!m_stop)
                QMetaObject::invokeMethod(this, &PdfDocumentView::pageTextsFinished, Qt::QueuedConnection);
        });
}

QString PdfDocumentView::readPageText(int page) const
{
    return m_document->getAllText(page).text();
}

PdfPageText PdfDocumentView::pageTextRecord(int page)
{
    {
        const QMutexLocker lock(&m_textMutex);
        if (page < 0 || page >= m_pageTexts.size())
            return PdfPageText {page, {}, {}, {}};
        if (m_textRead[page])
            return m_pageTexts[page];
    }
    // Read outside the lock: the document serialises its own use, and a page read twice reads the same.
    const QString text = readPageText(page);
    const QMutexLocker lock(&m_textMutex);
    m_pageTexts[page].text = text;
    m_textRead[page] = true;
    return m_pageTexts[page];
}

QList<PdfWordRect> PdfDocumentView::pageWords(int page) const
{
    const QMutexLocker lock(&m_textMutex);
    return page >= 0 && page < m_pageTexts.size() ? m_pageTexts[page].words : QList<PdfWordRect>();
}

bool PdfDocumentView::pageTextsDone() const
{
    const QMutexLocker lock(&m_textMutex);
    return !m_textRead.contains(false);
}

void PdfDocumentView::storeWords(int page, const QStringList &tokens, const QList<PdfWordRect> &words)
{
    const QMutexLocker lock(&m_textMutex);
    if (page < 0 || page >= m_pageTexts.size())
        return;
    m_pageTexts[page].tokens = tokens;
    m_pageTexts[page].words = words;
}

QList<SearchItem> PdfDocumentView::findInPageTexts(const QString &text, bool lineBreaksAsSpaces)
{
    QList<SearchItem> hits;
    if (text.isEmpty() || !m_loaded)
        return hits;
    for (int page = 0; page < pageCount(); ++page) {
        const QString pageText = pageTextRecord(page).text;
        for (qsizetype at = pageText.indexOf(text); at >= 0; at = pageText.indexOf(text, at + 1)) {
            SearchItem hit;
            hit.page = page;
            hit.index = int(at);
            hit.text = text;
            const qsizetype from = std::max<qsizetype>(0, at - 5);
            hit.context = pageText.mid(from, text.size() + 10);
            if (lineBreaksAsSpaces)
                hit.context.replace(u'\r', u' ').replace(u'\n', u' ');
            hit.byIndex = true;
            hits.append(hit);
        }
    }
    return hits;
}
