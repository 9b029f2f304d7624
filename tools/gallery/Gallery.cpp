/*
 * Turns live widgets into PNG files: add() shows one off screen, saves its picture with a 12-pixel
 * border in the surface colour and keeps a copy, and writeSheet() packs the kept copies into rows
 * on one sheet. Writing the sheet empties the list, so the next one starts afresh. A QApplication
 * has to exist first.
 */
#include "Gallery.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>

Gallery::Gallery(QString folder) : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
}

void Gallery::add(const QString &name, QWidget *widget, const QColor &surface)
{
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    // A translucent widget keeps its palette, because filling its window colour would hide its
    // see-through parts.
    if (!widget->testAttribute(Qt::WA_TranslucentBackground)) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, surface);
        widget->setPalette(palette);
    }
    widget->show();
    QApplication::processEvents();
    const QImage grabbed = widget->grab().toImage();
    delete widget;

    QImage image(grabbed.size() + QSize(24, 24), QImage::Format_ARGB32);
    image.fill(surface);
    QPainter painter(&image);
    painter.drawImage(12, 12, grabbed);
    painter.end();
    image.save(QDir(m_folder).filePath(name + QStringLiteral(".png")));
    m_shots.append({name, image});
}

bool Gallery::writeSheet(const QString &name)
{
    constexpr int sheetWidth = 1600, gap = 8, caption = 16;
    int x = 0, y = 0, rowHeight = 0;
    QList<QPoint> places;
    for (const Shot &shot : m_shots) {
        // A picture wider than the sheet still starts its row at 0 and is cut at the right edge.
        if (x > 0 && x + shot.image.width() > sheetWidth) {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places << QPoint(x, y);
        x += shot.image.width() + gap;
        rowHeight = std::max(rowHeight, shot.image.height() + caption);
    }
    QImage sheet(sheetWidth, y + rowHeight, QImage::Format_ARGB32);
    sheet.fill(QColor(90, 96, 106));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (qsizetype i = 0; i < m_shots.size(); ++i) {
        painter.drawText(places[i] + QPoint(2, 12), m_shots[i].name);
        painter.drawImage(places[i] + QPoint(0, caption), m_shots[i].image);
    }
    painter.end();
    m_shots.clear();
    return sheet.save(QDir(m_folder).filePath(name + QStringLiteral(".png")));
}
