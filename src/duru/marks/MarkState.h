#pragma once

#include "duru/marks/MarkRecords.h"

#include <QVariantMap>

// The saved form of a surface's marks: every mark and every undo and redo entry as keys of one map, beside the
// surface's own keys. A list is a count key followed by one key per element and member; a key with two numbers
// joins them without a separator, and when that key is already taken by another pair the writer puts "_" between
// them, which the reader tries first.
void writeMarks(QVariantMap *map, const QList<DrawRecord *> &records, const QList<OperateRecord *> &undoList,
    const QList<OperateRecord *> &redoList);

// Appends what the map holds. A missing or mistyped value reads as the empty value of its type; no count is taken
// beyond the number of keys in the map, and no number beyond 2^24 either way, which no picture reaches.
void readMarks(const QVariantMap &map, QList<DrawRecord *> *records, QList<OperateRecord *> *undoList,
    QList<OperateRecord *> *redoList);

// A stored count, cut to what the map can hold.
int storedCount(const QVariantMap &map, const QString &key);
