#pragma once

#include "catalogue/TreeWidget.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/Preferences.h"
#include "core/WindowState.h"
#include "core/base/DataPath.h"
#include "datafiles/CatalogueFiles.h"
#include "sample/writers/PackageWriters.h"

#include <QDir>

#include <vector>

// One catalogue entry as a test writes it: the root entry is the one without a parent. Its label is the
// Simplified Chinese text of its translation row; the English and Traditional Chinese texts derive from it.
// An entry without label has no row. The data's own name is the label unless given.
struct CatalogueEntry
{
    const char *code;
    const char *parentCode; // null for the root
    const char *nameKey;
    const char *label;
    const char *dataName = nullptr;
};

// Writes the catalogue files of the edition into the data folder and empties the lists that the readers fill,
// so that a test starts from the files alone.
inline void writeCatalogueFile(const std::vector<CatalogueEntry> &entries, bool help = false)
{
    std::vector<DrawingInfo> nodes;
    QList<LanInfo> categories;
    for (const CatalogueEntry &entry : entries) {
        DrawingInfo node;
        node.code = QString::fromLatin1(entry.code);
        node.parentCode = QString::fromLatin1(entry.parentCode ? entry.parentCode : "");
        node.nameKey = QString::fromUtf8(entry.nameKey);
        const QString label = entry.label ? QString::fromUtf8(entry.label) : node.nameKey;
        node.displayName = !entry.parentCode ? QStringLiteral("root")
            : entry.dataName                 ? QString::fromUtf8(entry.dataName)
                                             : label;
        nodes.push_back(node);
        if (entry.label)
            categories.append({node.nameKey, label, QStringLiteral("en ") + label, QStringLiteral("tw ") + label});
    }
    QDir().mkpath(dataFolder());
    const QString name = help                                        ? QStringLiteral("carHelp2MM4.jar")
        : CKolFunction::getEdition() == CKolFunction::VehicleEdition ? QStringLiteral("car2MM4.jar")
                                                                     : QStringLiteral("lang2MM4.jar");
    ASSERT_TRUE(SampleWriters::writeCatalogue(*dataFilePath(name), categories, nodes, help));
}

inline void resetCatalogueLists()
{
    CKolFunction::nodeInfos.clear();
    CKolFunction::lanInfos.clear();
    nodeInfosHelp.clear();
    g_manualDocuments.clear();
    g_brandNodeIndexes.clear();
    g_recentlyUsed.clear();
}

// The items as indented lines: text, then [type,index] from the two data roles ("-" where a role is unset).
inline QString dumpItems(const QTreeWidget &tree)
{
    QString out;
    const auto role = [](const QTreeWidgetItem *item, int r) {
        const QVariant value = item->data(0, r);
        return value.isValid() ? QString::number(value.toInt()) : QStringLiteral("-");
    };
    std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *item, int depth) {
        out += QString(depth * 2, u' ') + item->text(0)
            + QStringLiteral(" [%1,%2]\n").arg(role(item, TreeWidget::TypeRole), role(item, TreeWidget::IndexRole));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return out;
}
