#include "sample/writers/PdfOutline.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A text string in UTF-16BE with its byte-order mark, so that Chinese titles show.
QByteArray pdfText(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

struct Document
{
    int root = 0;
    int info = 0;
    int size = 0;
    qint64 previousXref = 0;
    QByteArray catalogBody; // between << and >>
    QList<int> pages;
};

std::optional<Document> parse(const QByteArray &pdf)
{
    Document doc;
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (trailer < 0 || start < 0)
        return std::nullopt;
    const QString tail = QString::fromLatin1(pdf.mid(trailer));
    const auto number = [&](const char *pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(tail);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    doc.root = number(R"(/Root\s+(\d+)\s+0\s+R)");
    doc.info = number(R"(/Info\s+(\d+)\s+0\s+R)");
    doc.size = number(R"(/Size\s+(\d+))");
    doc.previousXref = QString::fromLatin1(pdf.mid(start + 9)).trimmed().split(QLatin1Char('\n')).value(0).toLongLong();
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch catalog
        = QRegularExpression(QStringLiteral(R"((?:^|\n)%1 0 obj\s*<<(.*?)>>\s*endobj)").arg(doc.root),
            QRegularExpression::DotMatchesEverythingOption)
              .match(text);
    if (!doc.root || !doc.size || !catalog.hasMatch())
        return std::nullopt;
    doc.catalogBody = catalog.captured(1).toLatin1();
    const QRegularExpressionMatch pagesRef
        = QRegularExpression(QStringLiteral(R"(/Pages\s+(\d+)\s+0\s+R)")).match(QString::fromLatin1(doc.catalogBody));
    if (!pagesRef.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch kids = QRegularExpression(
        QStringLiteral(R"((?:^|\n)%1 0 obj\s*<<.*?/Kids\s*\[([^\]]*)\])").arg(pagesRef.captured(1)),
        QRegularExpression::DotMatchesEverythingOption)
                                             .match(text);
    if (!kids.hasMatch())
        return std::nullopt;
    QRegularExpressionMatchIterator refs
        = QRegularExpression(QStringLiteral(R"((\d+)\s+0\s+R)")).globalMatch(kids.captured(1));
    while (refs.hasNext())
        doc.pages.append(refs.next().captured(1).toInt());
    return doc;
}

} // namespace

QByteArray addPdfBookmarks(const QByteArray &pdf, const QList<PdfBookmark> &bookmarks)
{
    const auto doc = parse(pdf);
    if (!doc || bookmarks.isEmpty())
        return {};
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    QList<QPair<int, qint64>> offsets;
    int next = doc->size;
    const int outlines = next++;
    const auto write = [&](int object, const QByteArray &body) {
        offsets.append({object, out.size()});
        out += QByteArray::number(object) + " 0 obj\n<<" + body + ">>\nendobj\n";
    };
    // Numbers every item first, so that siblings and children can refer to each other.
    std::function<QList<int>(const QList<PdfBookmark> &)> number = [&](const QList<PdfBookmark> &items) {
        QList<int> ids;
        for (qsizetype i = 0; i < items.size(); ++i)
            ids.append(next++);
        return ids;
    };
    std::function<int(const QList<PdfBookmark> &, int)> writeItems = [&](const QList<PdfBookmark> &items, int parent) {
        const QList<int> ids = number(items);
        int count = 0;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const PdfBookmark &item = items[i];
            const int page = doc->pages.value(qBound(0, item.page, int(doc->pages.size()) - 1));
            QByteArray body = " /Title " + pdfText(item.title) + " /Parent " + QByteArray::number(parent) + " 0 R";
            body += " /Dest [" + QByteArray::number(page) + " 0 R /XYZ 0 " + QByteArray::number(item.top, 'f', 1)
                + " 0]";
            if (i > 0)
                body += " /Prev " + QByteArray::number(ids[i - 1]) + " 0 R";
            if (i + 1 < items.size())
                body += " /Next " + QByteArray::number(ids[i + 1]) + " 0 R";
            if (!item.children.isEmpty()) {
                const int first = next;
                const int children = writeItems(item.children, ids[i]);
                body += " /First " + QByteArray::number(first) + " 0 R /Last "
                    + QByteArray::number(first + int(item.children.size()) - 1) + " 0 R /Count "
                    + QByteArray::number(-children);
            }
            write(ids[i], body);
            ++count;
        }
        return count;
    };
    const int firstTop = next;
    const int top = writeItems(bookmarks, outlines);
    write(outlines,
        " /Type /Outlines /First " + QByteArray::number(firstTop) + " 0 R /Last "
            + QByteArray::number(firstTop + int(bookmarks.size()) - 1) + " 0 R /Count " + QByteArray::number(top));
    write(doc->root, doc->catalogBody + " /Outlines " + QByteArray::number(outlines) + " 0 R /PageMode /UseOutlines ");
    std::sort(offsets.begin(), offsets.end());
    const qint64 xref = out.size();
    out += "xref\n0 1\n0000000000 65535 f \n";
    for (const auto &[object, offset] : offsets) {
        out += QByteArray::number(object) + " 1\n";
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    out += "trailer\n<< /Size " + QByteArray::number(next) + " /Root " + QByteArray::number(doc->root) + " 0 R";
    if (doc->info)
        out += " /Info " + QByteArray::number(doc->info) + " 0 R";
    out += " /Prev " + QByteArray::number(doc->previousXref) + " >>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return out;
}
