#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

// The parts of a DNS message that finding a service needs: its answers and additional records of the
// kinds PTR, SRV and A, with names read through compression pointers. Everything is read through the
// bounds-checked cursor; a message that does not hold what it announces gives nothing.
namespace Dns {

enum Type : quint16 { A = 1, PTR = 12, TXT = 16, AAAA = 28, SRV = 33, ANY = 255 };

struct Record
{
    QString name; // dot-terminated, as sent ("Lab-Box._http._tcp.local."); compared without regard to case
    quint16 type = 0;
    quint32 ttl = 0;
    QString target; // PTR: the instance; SRV: the host
    quint16 port = 0; // SRV
    QHostAddress address; // A
};

// The records of a response; nullopt for a query or a message that does not parse.
std::optional<QList<Record>> readResponse(const QByteArray &message);

struct Question
{
    QString name;
    quint16 type;
};

// A query for the questions, each name written in full; empty when a name has no valid labels.
QByteArray writeQuery(const QList<Question> &questions);

// The instance part of a service name ("lab-box" of "lab-box._http._tcp.local."); empty when the name is
// not one of that service type.
QString instanceOf(const QString &name, const QString &serviceType);

} // namespace Dns
