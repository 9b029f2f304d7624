#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A fault category that a fault note can carry as a tag.
struct FaultTicket
{
    QString ticketText1;
    QString ticketText2;
    QString ticketText3;
    qint32 ticketNumber = 0;
    QString ticketCode;
    QString chineseName;
    QString englishName;
    qint32 categoryType = 0; // 1001 ... 6001, the drawing category it is offered for
    quint8 flag = 0;
};

// A fault code with the texts by which a panic report is recognised.
struct BreakDownCode
{
    qint32 firstNumber = 0;
    qint32 codeId = 0; // only ids of 50000 and more are matched
    qint32 bucket = 0; // first-character bucket of the panic text
    qint32 matchKind = 0;
    QString pattern1; // secondary sort key, not matched
    QString codeName; // match text A
    QString pattern2; // match text B
    QString pattern3; // match text C
    QString excludedPattern; // match text D
    QString chineseText; // description
    QString chineseText2; // repair experience
    QStringList chipNames; // the models the code applies to
    QStringList list2; // parts
    QStringList list3; // nets
    qint32 priority = 0; // 1 this model, 0 neutral, -1 other models only; set by the prioritisation

    bool matches(const QString &text) const;
};

extern QList<FaultTicket> g_faultTickets;
extern QStringList g_wordLibrarySeries;
extern QList<BreakDownCode> g_faultCodes;

namespace CKolFileRW {

// True when already loaded (nothing done); false after every load attempt.
bool uncompressFaultTickets();
// True when already loaded or read now.
bool uncompressKolBreakDownCode();

} // namespace CKolFileRW
