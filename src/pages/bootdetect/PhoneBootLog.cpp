/*
 * Collects a phone's log chunk by chunk, tells after each chunk whether the capture can stop, and
 * turns the finished log into paragraphs for display. The watch holds the raw text, the panic
 * sections cut from it and a counter that paces the repetition test. The analysis works on a
 * section list in place: it removes duplicates, then fills in hash, board and fault code before
 * writing its paragraphs. Links in them have the form kind~name, which readResultLink takes apart
 * again.
 */
#include "pages/bootdetect/PhoneBootLog.h"

#include "core/TextUtils.h"
#include "datafiles/FaultFiles.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The marker positions of the log, each searched from one past the one before.
QList<std::pair<int, int>> markers(const QString &log, int most)
{
    QList<std::pair<int, int>> found;
    int from = 0;
    while (most < 0 || found.size() < most) {
        int kind = 0;
        const int at = CKolFunction::findPanicMarker(log, from, kind);
        if (at < 0)
            break;
        found.append({at, kind});
        from = at + 1;
    }
    return found;
}

QString textBetween(const QString &text, qsizetype from, QChar open, QChar close)
{
    const qsizetype start = text.indexOf(open, from);
    if (start < 0)
        return {};
    // The search for the closing mark starts after the opening one because both can be the same
    // character, as with the colons in boardOf. A missing mark gives an empty string.
    const qsizetype end = text.indexOf(close, start + 1);
    return end < 0 ? QString() : text.mid(start + 1, end - start - 1).trimmed();
}

QString boardOf(const BootPanicEntry &panic)
{
    if (panic.markerKind == 1) {
        const qsizetype at = panic.panicText.indexOf(QLatin1String("Board:"));
        // at + 5 is the colon of "Board:" itself, which serves as the opening mark: "Board: d22 :
        // x" yields "d22".
        return at < 0 ? QString() : textBetween(panic.panicText, at + 5, u':', u':');
    }
    if (panic.markerKind == 2) {
        const qsizetype at = panic.panicText.indexOf(QLatin1String("Board"));
        return at < 0 ? QString() : textBetween(panic.panicText, at, u'(', u')');
    }
    return {};
}

QString link(const char *kind, const QString &name)
{
    const QString escaped = name.toHtmlEscaped();
    // All three values go in through one arg call, so a name that itself contains %1 is not
    // substituted again. Kind netName and name PP_VDD give the target netName~PP_VDD.
    return QStringLiteral("<a href=\"%1~%2\">%3</a>").arg(QLatin1String(kind), escaped, escaped);
}

} // namespace

bool BootLogWatch::add(const QString &text)
{
    m_log += text;
    int kind = 0;
    if (CKolFunction::findPanicMarker(m_log, 0, kind) < 0) {
        if (m_log.size() > LongestLog) {
            qDebug() << "iLen > 30000 stop";
            return true;
        }
        // Each failed repetition test raises the counter, so the next one waits for 500 more
        // characters: with the counter at 0 the test first runs at 1000 characters, then at 1500.
        if (m_log.size() / 500 > m_repetitions + 1)
            return repeats();
        return false;
    }
    // Every chunk searches the whole log: one that never repeats its panic is not gathered without end.
    return panicRepeats() || m_log.size() > LongestPanicLog;
}

bool BootLogWatch::repeats()
{
    QString compact = m_log;
    compact.remove(u'\r').remove(u'\n').remove(u' ');
    compact = compact.trimmed();
    const int k = m_repetitions;
    // Block length and start both depend on the counter, so each try samples another part of the
    // log. With k = 5 and 3600 compact characters the divisor is 1 + 1 + 4 = 6: the 600 characters
    // from position 500 are looked for again from position 1100 on.
    const qsizetype n = compact.size() / (k / 4 + k % 4 + 4);
    const qsizetype start = qsizetype(k) * 100;
    const QString block = compact.mid(start, n);
    // An empty block repeats nothing.
    if (!block.isEmpty() && compact.indexOf(block, start + n) >= 0) {
        qDebug() << "iLen / 500 > iIndex + 1 stop";
        return true;
    }
    ++m_repetitions;
    return false;
}

bool BootLogWatch::panicRepeats()
{
    const QList<std::pair<int, int>> found = markers(m_log, -1);
    // Three markers give two closed sections, each running from one marker to the next. The text
    // after the last marker is left out because it may still be growing.
    if (found.size() < 3)
        return false;
    // Every call appends the sections anew, so a section seen on the call before repeats on this one.
    for (qsizetype i = 0; i + 1 < found.size(); ++i) {
        BootPanicEntry panic;
        panic.markerKind = found[i].second;
        panic.matchIndex = -1;
        panic.panicText = m_log.mid(found[i].first, found[i + 1].first - found[i].first);
        m_panics.append(panic);
    }
    for (qsizetype i = 0; i < m_panics.size(); ++i) {
        for (qsizetype j = i + 1; j < m_panics.size(); ++j) {
            if (m_panics[i].panicText == m_panics[j].panicText) {
                m_panics.removeAt(j);
                return true;
            }
        }
    }
    return false;
}

void BootLogWatch::clear()
{
    m_log.clear();
    m_panics.clear();
}

QList<ResultParagraph> analyseBootLog(const QString &log, QList<BootPanicEntry> &panics, bool loggedIn)
{
    QList<ResultParagraph> out;
    QString identity;
    DeviceIdentity device;
    AppleDeviceRow row;
    CKolFunction::describeAppleDevice(device, row, log, identity);

    // The list is still empty if the capture saw fewer than three markers, so a single section is
    // then cut from the first marker on.
    if (panics.isEmpty()) {
        int kind = 0;
        const int at = CKolFunction::findPanicMarker(log, 0, kind);
        if (at >= 0) {
            BootPanicEntry panic;
            panic.markerKind = kind;
            panic.matchIndex = -1;
            panic.panicText = log.mid(at, log.size() - 1 - at);
            panics.append(panic);
        }
    }
    if (panics.isEmpty()) {
        out.append({log.trimmed().isEmpty()
                ? QCoreApplication::translate("FunAreaIphoneBootUp", "未读取到开机日志，请检查设备连接是否正常")
                : QCoreApplication::translate("FunAreaIphoneBootUp",
                    "iBoot未报错，如果手机不开机，可尝试3-5秒点击一次连接、停止按钮，如果"
                    "iBoot有报错信息，一般在2分钟内可读到错误码。"),
            false, true});
        if (!identity.isEmpty())
            out.append({identity});
        return out;
    }

    for (BootPanicEntry &panic : panics) {
        const qsizetype end = panic.panicText.indexOf(LineEnd);
        panic.text8 = end < 0 ? QString() : panic.panicText.left(end);
    }
    // Going backwards keeps the earliest of equal sections, and removing entry i leaves the lower
    // positions unchanged. Empty first lines are not compared, as unrelated sections without a
    // line break would otherwise count as equal.
    for (qsizetype i = panics.size() - 1; i >= 1; --i) {
        for (qsizetype j = 0; j < i; ++j) {
            const bool sameLine = !panics[i].text8.isEmpty() && panics[i].text8 == panics[j].text8;
            if (sameLine || panics[i].panicText == panics[j].panicText) {
                panics.removeAt(i);
                break;
            }
        }
    }
    QStringList hashes;
    for (qsizetype i = panics.size() - 1; i >= 0; --i) {
        BootPanicEntry &panic = panics[i];
        panic.md5 = CKolFunction::md5OfString(panic.panicText);
        panic.boardCode = boardOf(panic);
        if (!hashes.contains(panic.md5))
            hashes.append(panic.md5);
    }

    if (!identity.isEmpty())
        out.append({identity});
    for (const QString &hash : std::as_const(hashes)) {
        // Each hash came from an entry of this list, so the search ends with a valid pointer. The
        // list must not change size while that pointer is in use.
        BootPanicEntry *panic = nullptr;
        for (qsizetype i = panics.size() - 1; i >= 0 && !panic; --i) {
            if (panics[i].md5 == hash)
                panic = &panics[i];
        }
        panic->matchIndex = loggedIn ? panic->findBreakDownCode() : -1;
        if (panic->panicText.contains(LineEnd)) {
            out.append({panic->text8});
            // A negative index, as set for a user who is not logged in, and one past the table
            // both end here, so at() below is reached only with a valid index.
            if (panic->matchIndex < 0 || panic->matchIndex >= g_faultCodes.size()) {
                out.append(
                    {loggedIn ? QCoreApplication::translate("FunAreaIphoneBootUp", "分析失败，该类型错误可能未收录。")
                              : QCoreApplication::translate("FunAreaIphoneBootUp", "分析失败：登陆图纸平台后重试。")});
            } else {
                const BreakDownCode &code = g_faultCodes.at(panic->matchIndex);
                out.append(
                    {QStringLiteral("\r\n%1%2\r\n%3%4\r\n")
                            .arg(QCoreApplication::translate("FunAreaIphoneBootUp", "维修描述："), code.chineseText,
                                QCoreApplication::translate("FunAreaIphoneBootUp", "维修经验："), code.chineseText2)});
                if (!code.list2.isEmpty()) {
                    out.append({QCoreApplication::translate("FunAreaIphoneBootUp", "相关器件:")});
                    for (const QString &part : code.list2)
                        out.append({link("partName", part), true});
                }
                if (!code.list3.isEmpty()) {
                    out.append({QCoreApplication::translate("FunAreaIphoneBootUp", "相关网络:")});
                    for (const QString &net : code.list3)
                        out.append({link("netName", net), true});
                }
            }
        }
        out.append({LineEnd});
    }
    return out;
}

ResultLink readResultLink(const QString &link)
{
    // The split is at the first tilde, so a name may contain further ones: partName~A~1 gives the
    // part A~1. Without a tilde the kind is None.
    const qsizetype tilde = link.indexOf(u'~');
    if (link.contains(QLatin1String("netName")))
        return tilde < 0 ? ResultLink {} : ResultLink {ResultLink::Net, link.mid(tilde + 1)};
    if (link.contains(QLatin1String("partName")) && tilde >= 0)
        return {ResultLink::Part, link.mid(tilde + 1)};
    return {};
}
