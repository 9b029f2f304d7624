#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One fault note of a drawing, as the business service stores it; also the filter of a query.
struct FaultRemark
{
    // What a note is attached to.
    enum Kind : qint32 { PadNote = 10, PartNote = 100, NetNote = 1000, SignalLineNote = 2000, SignalChainNote = 10000 };
    enum Operation : qint32 { Add = 0, Modify = 1, Delete = 2 };

    qint32 remarkId = -1; // -1: not stored yet
    QString createAccount;
    QString modifyAccount;
    qint32 accountType = 2; // 0 administrator, 2 ordinary user
    QString series;
    QString model;
    QList<QString> remarkObj;
    qint32 remarkType = 0;
    QString remarkCode;
    QString ticketCode; // up to three tag codes joined by "@"
    QList<QString> ticketCodes;
    QString functionDescCn;
    QString functionDescEn;
    QString descCn;
    QString descEn;
    QString descJpgUrl;
    bool publicFlag = false;
    bool checkFlag = false;
    qint32 operation = Add;
    QList<QString> picPaths;
    qint32 modifyCount = 0;
    bool queryServer = false;
    QString picMD5;
    QString remarkObjName;
    qint32 offsetX = 0;
    qint32 offsetY = 0;
};

// The record key: remarkObj sorted descending when it has more than one entry (in place, since the sorted
// order is what is sent), then the MD5 of model + "~" + the entries joined by "~".
QString computeRemarkCode(FaultRemark &remark);

// ticketCodes from ticketCode: at most three tags; a further "@" stays inside the third.
QStringList splitTicketCode(const QString &ticketCode);

// ticketCode and ticketCodes from the chosen tag codes (empty codes are not chosen).
void setTicketCodes(FaultRemark &remark, const QStringList &codes);
