#pragma once

#include <QList>
#include <QString>

class QTreeWidget;

// What the main window asks of its catalogue tree. Items carry the node type in Qt::UserRole and the drawing
// number (or the manual document's position) in Qt::UserRole + 1.
namespace CatalogueColumn {

inline constexpr int TypeRole = 0x0100;
inline constexpr int IndexRole = 0x0101;
inline constexpr int DrawingType = 2;
inline constexpr int ManualDocumentType = -1;

QTreeWidget *makeTree(QWidget *parent);
// Reads the catalogues, once, while the splash window shows; false when the drawing catalogue is missing or
// cannot be read.
bool load(QTreeWidget *tree, int language);
// Rebuilds the items of the category of g_contentsMode.
void rebuild(QTreeWidget *tree);
void refreshRecentlyUsed(QTreeWidget *tree);

// One drawing that the last build listed, in listing order.
struct ListedDrawing
{
    QString name;
    int type = DrawingType;
    int index = -1;
};
QList<ListedDrawing> listedDrawings(const QTreeWidget *tree);

} // namespace CatalogueColumn
