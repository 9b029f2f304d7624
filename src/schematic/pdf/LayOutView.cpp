#include "schematic/pdf/LayOutView.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/Documents.h"
#include "datafiles/DrawingInfo.h"
#include "schematic/pdf/AesFileDecryptor.h"

#include <QDebug>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QSet>
#include <QWheelEvent>

namespace {

bool isSeparator(QChar c)
{
    static const QString separators = QStringLiteral(" \r\n(),/:*.");
    return separators.contains(c);
}

QString wordMessage(const PdfWordRect &word, bool located)
{
    const QString kind = word.isNet ? LayOutView::tr("原理图图中 网络 %1") : LayOutView::tr("原理图图中 器件 %1");
    return kind.arg(word.name) + (located ? LayOutView::tr(" 发起定位") : QString());
}

// The plain bytes of the manual at a position of the manual list, recording the view in its entry; null when
// there is no such entry or no key.
std::optional<QByteArray> readManual(int position, QObject *view)
{
    if (position < 0 || size_t(position) >= g_manualDocuments.size())
        return std::nullopt;
    DrawingInfo &entry = g_manualDocuments[size_t(position)];
    entry.documentView = view;
    const auto path = dataFilePath(entry.displayName + QStringLiteral(".pdfx"));
    if (!path)
        return std::nullopt;
    qDebug().noquote() << *path;
    const QByteArray key = AesFileDecryptor::documentKey();
    if (key.isEmpty())
        return std::nullopt;
    return AesFileDecryptor::decryptFile(*path, key);
}

} // namespace

LayOutView::LayOutView(QWidget *parent) : PdfDocumentView(parent)
{ }

LayOutView::~LayOutView()
{
    qDebug() << "~LayOutView";
}

bool LayOutView::loadData(int index, bool schematic)
{
    QString traceName = QStringLiteral("LayOutView::loadData");
    FunctionTrace trace(traceName);
    m_index = index;
    m_schematic = schematic;
    QByteArray bytes;
    if (index > 0) {
        std::optional<QByteArray> read = readDrawingDocument(index, schematic);
        if (!read)
            return false;
        bytes = std::move(*read);
    } else {
        std::optional<QByteArray> manual = readManual(-index, this);
        if (!manual)
            return false;
        bytes = std::move(*manual);
    }
    bool opened = false;
    {
        FunctionTrace loading(QStringLiteral("LayOutView::loadSchematic"));
        opened = openDocument(std::move(bytes));
    }
    if (opened) {
        pdfLoadSuccessSlot();
        CKolFunction::sendErrorLog(
            QStringLiteral("(void) QtConcurrent::run(LayOutView::threadPdfDatases, this);//3--20260326"));
    }
    return opened;
}

bool LayOutView::loadPicture(const QString &fileName)
{
    m_pictureShown = true;
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_picture = QImage();
    CKolFileRW::openPngJpg(fileName, &m_picture);
    m_pixmap = QPixmap::fromImage(m_picture);
    viewport()->update();
    return !m_picture.isNull();
}

void LayOutView::pdfLoadSuccessSlot()
{
    QStringList partNames;
    QStringList netNames;
    if (m_index > 0 && size_t(m_index) < CKolFunction::nodeInfos.size()) {
        partNames = CKolFunction::nodeInfos[size_t(m_index)].partNames;
        netNames = CKolFunction::nodeInfos[size_t(m_index)].netNames;
    }
    startTextPass(QStringLiteral("LayOutView::threadPdfDatases1"),
        [this, partNames, netNames] { buildWordIndex(partNames, netNames); });
}

QList<LayOutView::Word> LayOutView::findWords(
    const QString &text, const QStringList &partNames, const QStringList &netNames)
{
    qsizetype minimum = 100;
    for (const QString &name : partNames)
        minimum = std::min(minimum, name.size());
    const QSet<QString> parts(partNames.cbegin(), partNames.cend());
    const QSet<QString> nets(netNames.cbegin(), netNames.cend());
    QList<Word> words;
    qsizetype start = 0;
    // The end of the text ends a token as a separator does.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i]))
            continue;
        const QString token = text.mid(start, i - start);
        if (token.size() >= minimum && (parts.contains(token) || nets.contains(token)))
            words.append(Word {token, start, nets.contains(token)});
        start = i + 1;
    }
    return words;
}

void LayOutView::buildWordIndex(const QStringList &partNames, const QStringList &netNames)
{
    FunctionTrace trace(QStringLiteral("LayOutView::threadPdfDatases"));
    if (partNames.isEmpty() && netNames.isEmpty())
        return;
    for (int page = 0; page < pageCount() && !stopping(); ++page) {
        QStringList tokens;
        QList<PdfWordRect> rects;
        for (const Word &word : findWords(pageTextRecord(page).text, partNames, netNames)) {
            tokens.append(word.name);
            const QRectF rect
                = document()->getSelectionAtIndex(page, int(word.position), int(word.name.size())).boundingRectangle();
            rects.append(PdfWordRect {page, word.isNet, word.name, rect});
        }
        storeWords(page, tokens, rects);
    }
}

void LayOutView::hoverAt(QPoint viewportPoint)
{
    const int page = pageAt(viewportPoint);
    std::optional<PdfWordRect> found;
    if (page >= 0) {
        const QPointF point = pdfDeviceToPage(pageGeometry(page), viewportPoint);
        for (const PdfWordRect &word : pageWords(page)) {
            if (word.rect.contains(point)) {
                found = word;
                break;
            }
        }
    }
    const auto same = [](const std::optional<PdfWordRect> &a, const std::optional<PdfWordRect> &b) {
        return a.has_value() == b.has_value() && (!a || (a->page == b->page && a->rect == b->rect));
    };
    if (same(found, m_hoveredWord))
        return;
    m_hoveredWord = found;
    viewport()->update();
    emit pdfMouseMoveSignals(found ? wordMessage(*found, false) : QString());
}

void LayOutView::clickAt(QPoint viewportPoint)
{
    static_cast<void>(viewportPoint);
    if (!m_hoveredWord)
        return;
    emit pdfMouseMoveSignals(wordMessage(*m_hoveredWord, true));
    emit pdfLocatePartNetSignals(m_hoveredWord->name, m_hoveredWord->isNet);
}

void LayOutView::paintEvent(QPaintEvent *event)
{
    if (!m_pictureShown) {
        PdfDocumentView::paintEvent(event);
        return;
    }
    QPdfView::paintEvent(event);
    QPainter painter(viewport());
    painter.drawImage(QRectF(viewport()->rect()), m_picture);
}

void LayOutView::stepZoom(double step, QPointF anchor)
{
    const double factor = shownZoomFactor() * step;
    if (factor <= MaxZoom)
        zoomAt(factor, anchor);
}

void LayOutView::wheelEvent(QWheelEvent *event)
{
    if (!isLoaded())
        return;
    FunctionTrace trace(QStringLiteral("LayOutView::wheelEvent"));
    qDebug() << shownZoomFactor();
    stepZoom(event->angleDelta().y() > 0 ? EnlargeStep : ReduceStep, event->position());
}

void LayOutView::zoomEnlarge()
{
    qDebug() << shownZoomFactor();
    stepZoom(EnlargeStep, QRectF(viewport()->rect()).center());
}

void LayOutView::zoomReduce()
{
    qDebug() << shownZoomFactor();
    stepZoom(ReduceStep, QRectF(viewport()->rect()).center());
}

void LayOutView::pdfSearchText(const QString &text, bool fuzzy)
{
    FunctionTrace trace(QStringLiteral("LayOutView::pdfSearchText") + QStringLiteral("while"));
    if (!isLoaded())
        return;
    searchItems.clear();
    FunctionTrace inner(QStringLiteral("LayOutView::pdfSearchText")
        + (fuzzy ? QStringLiteral("模糊搜索") : QStringLiteral("精确搜索")));
    if (fuzzy) {
        searchItems = findInPageTexts(text, true);
        return;
    }
    if (m_index <= 0 || size_t(m_index) >= CKolFunction::nodeInfos.size())
        return;
    searchItems = namedRects(CKolFunction::nodeInfos[size_t(m_index)], text);
}

void LayOutView::pdfSearchSlots(const QString &strText)
{
    FunctionTrace trace(QStringLiteral("LayOutView::pdfSearchSlots") + QStringLiteral("while"));
    if (!isLoaded())
        return;
    searchItems = findInPageTexts(strText, false);
}
