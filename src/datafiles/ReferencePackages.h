#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct FENNIKDataItem
{
    QString text1, text2, text3, text4;
    QString segment;
    QString text6, text7;
    qint64 number = 0;
};

// The charge-port tester's reference data of one model.
struct FENNIKData
{
    QString model;
    QList<FENNIKDataItem> items; // built from text on first use
    QString text; // entries between "@" separators

    void initData();
};

// One storage chip of the hardware search.
struct HardDiskModel
{
    QString chipModel;
    QString capacity;
    QString chipType;
    QString vendor;
    QString storageKind;
    QString ramCapacity;
    QString ramType;
    QString remark;
    QStringList phoneModels;
};

extern QList<FENNIKData> g_fennikDataList;
extern QList<HardDiskModel> g_hardDiskModels;
extern QHash<QString, QString> g_modelParts; // phone model to its storage part

namespace CKolFileRW {

// True when the list already had entries (nothing done); false after every load attempt.
bool uncompressFENNIKDatas(QList<FENNIKData> &list);
bool uncompressHardDiskModelQueryFile();
bool uncompressModelPartFile();

} // namespace CKolFileRW
