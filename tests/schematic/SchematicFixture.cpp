#include "SchematicFixture.h"

#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "sample/writers/FileWriters.h"
#include "schematic/pdf/PdfDocumentView.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <gtest/gtest.h>

QByteArray makePdf(const SchematicSpec &spec)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72); // painter units are points
    writer.setPageSize(QPageSize(spec.pageSize, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int page = 0; page < spec.pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (const SchematicSpec::Box &box : spec.boxes) {
            if (box.page == page)
                painter.fillRect(box.rect, box.fill);
        }
        const QStringList lines
            = page < spec.lines.size() ? spec.lines[page] : QStringList {QStringLiteral("page %1").arg(page)};
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QPointF(20, 20 + 14 * i), lines[i]);
    }
    painter.end();
    return buffer.data();
}

int addDrawing(const QByteArray &pdf, const QList<SearchItem> &parts, const QList<SearchItem> &nets,
    const QList<KolSite> &sites, const QString &name)
{
    QDir().mkpath(dataFolder());
    EXPECT_TRUE(SampleWriters::writeDocument(dataFolder(), name, QStringLiteral("jmpf"), pdf, 0x11194D8C));
    if (CKolFunction::nodeInfos.empty())
        CKolFunction::nodeInfos.emplace_back(); // drawings count from 1, as in the catalogue
    DrawingInfo &record = CKolFunction::nodeInfos.emplace_back();
    record.nameKey = name;
    record.firstDocumentName = name;
    record.secondDocumentName = name;
    record.partRects = parts;
    record.netRects = nets;
    record.sites = sites;
    return int(CKolFunction::nodeInfos.size() - 1);
}

SearchItem locateItem(const QString &name, int page, const QRectF &rect)
{
    SearchItem item;
    item.text = name;
    item.page = page;
    item.rect = rect;
    return item;
}

QColor colourAt(const QImage &image, PdfDocumentView &view, int page, QPointF point)
{
    const QPointF device = pdfPageToDevice(view.pageGeometry(page), point);
    return image.pixelColor(device.toPoint());
}

QImage renderedViewport(PdfDocumentView &view, const QList<std::pair<int, QRectF>> &mustShow)
{
    // Pages render on a thread of their own; until a page arrives the view shows it blank.
    QImage image;
    const auto rendered = [&] {
        image = view.viewport()->grab().toImage();
        for (const auto &[page, rect] : mustShow) {
            const QColor c = colourAt(image, view, page, rect.center());
            if (c == Qt::white)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(rendered, 10000));
    return image;
}
