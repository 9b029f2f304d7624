/*
 * Builds the key of a fault note and converts its tags between the joined text and the list.
 */
#include "datafiles/FaultRemark.h"

#include "core/TextUtils.h"

#include <algorithm>

QString computeRemarkCode(FaultRemark &remark)
{
    // Sorting makes the key independent of the order of selection: "C1", "U2" and "U2", "C1" both
    // hash as model~U2~C1.
    if (remark.remarkObj.size() > 1)
        std::sort(remark.remarkObj.begin(), remark.remarkObj.end(), std::greater<QString>());
    remark.remarkCode = CKolFunction::md5OfString(remark.model + u'~' + remark.remarkObj.join(u'~'));
    return remark.remarkCode;
}

QStringList splitTicketCode(const QString &ticketCode)
{
    const qsizetype first = ticketCode.indexOf(u'@');
    if (first < 0)
        return {ticketCode};
    // "a@b@c@d" is split into "a", "b" and "c@d".
    const qsizetype second = ticketCode.indexOf(u'@', first + 1);
    if (second < 0)
        return {ticketCode.left(first), ticketCode.mid(first + 1)};
    return {ticketCode.left(first), ticketCode.mid(first + 1, second - first - 1), ticketCode.mid(second + 1)};
}

void setTicketCodes(FaultRemark &remark, const QStringList &codes)
{
    // codes must not be the note's own ticketCodes, which is emptied here before the loop reads
    // codes.
    remark.ticketCode.clear();
    remark.ticketCodes.clear();
    for (const QString &code : codes) {
        if (code.isEmpty())
            continue;
        if (!remark.ticketCodes.isEmpty())
            remark.ticketCode += u'@';
        remark.ticketCode += code;
        remark.ticketCodes.append(code);
    }
}
