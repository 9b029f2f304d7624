/*
 * Appends coloured headings and items to a text box through a cursor of its own, and builds the
 * two editions' release notes with it. Each edition function makes a writer, writes one heading
 * and one line per built-in date, and calls finish last; the phone edition adds the older notes
 * before that.
 */
#include "account/UpdateNotes.h"

#include "core/Preferences.h"
#include "widgets/Theme.h"

#include <QCoreApplication>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextEdit>

// Works on a copy of the box's cursor, moved to the end, so existing text stays and new text
// follows it. The line height is set on the current block only; blocks begun by a line break in
// the inserted text inherit it.
NotesWriter::NotesWriter(QTextEdit *edit) : m_edit(edit), m_cursor(edit->textCursor()), m_font(edit->font())
{
    m_cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setLineHeight(20, QTextBlockFormat::FixedHeight);
    m_cursor.setBlockFormat(block);
}

QColor NotesWriter::headingColor()
{
    return g_darkTheme ? QColor(QStringLiteral("#0cdeff")) : lightPageAccent();
}

QColor NotesWriter::itemColor()
{
    return QColor(QLatin1String(g_darkTheme ? "white" : "#333333"));
}

void NotesWriter::heading(const QString &text)
{
    heading(text, headingColor());
}

void NotesWriter::heading(const QString &text, const QColor &color)
{
    insert(text, 17, color);
}

void NotesWriter::item(const QString &text)
{
    insert(text, 14, itemColor());
}

void NotesWriter::insert(const QString &text, int pixelSize, const QColor &color)
{
    // A copy, so that m_font keeps its own size. Each insertion brings its full format, so a
    // heading's size and colour do not carry over into the next item.
    QFont font = m_font;
    font.setPixelSize(pixelSize);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    m_cursor.insertText(text, format);
}

void NotesWriter::finish()
{
    // Only this step hands the cursor back to the box, which then scrolls to it.
    m_cursor.movePosition(QTextCursor::Start);
    m_edit->setTextCursor(m_cursor);
}

namespace ReleaseNotes {

namespace {

// The installation supplies the texts of its releases (see the README); until then each date carries one
// neutral line.
const char *const releaseLine = QT_TRANSLATE_NOOP("PersonalCenterPage", "1、版本发布。");

// Nothing sorts these dates: they are shown in array order, so a new one belongs at the front.
const char *const phoneDates[] = {"2026-07-20", "2026-07-17", "2026-05-14", "2026-02-04", "2025-12-11", "2025-11-11",
    "2025-10-13", "2025-09-27", "2025-09-18", "2025-09-12", "2025-08-13", "2025-07-29", "2025-07-09", "2025-06-24",
    "2025-05-28", "2025-04-27", "2025-04-22", "2025-04-09", "2025-04-01", "2025-03-26", "2025-03-24", "2025-03-20",
    "2025-03-18", "2025-03-17", "2025-03-14", "2025-03-13", "2025-03-12", "2025-03-11"};

const char *const vehicleDates[] = {"2026-05-14", "2026-04-09", "2026-02-04", "2025-12-11", "2025-11-18", "2025-10-23",
    "2025-10-14", "2025-09-27", "2025-09-13", "2025-08-20", "2025-08-15", "2025-07-24", "2025-07-19", "2025-07-18",
    "2025-07-16", "2025-07-10", "2025-07-05", "2025-07-01", "2025-06-27", "2025-06-23", "2025-06-18", "2025-05-28"};

template<std::size_t N> QStringList datesOf(const char *const (&dates)[N])
{
    QStringList list;
    for (const char *date : dates)
        list << QLatin1String(date);
    return list;
}

void writeBuiltIn(NotesWriter &writer, const QStringList &dates)
{
    for (const QString &date : dates) {
        // Gives, for example, "[2026-07-20]" on a line of its own; the line break is part of the
        // text because the writer adds none.
        writer.heading(QLatin1Char('[') + date + QLatin1String("]\n"));
        writer.item(QCoreApplication::translate("PersonalCenterPage", releaseLine) + QLatin1Char('\n'));
    }
}

} // namespace

QStringList phoneEditionDates()
{
    return datesOf(phoneDates);
}

QStringList vehicleEditionDates()
{
    return datesOf(vehicleDates);
}

void writeVehicleEdition(QTextEdit *edit)
{
    NotesWriter writer(edit);
    writeBuiltIn(writer, vehicleEditionDates());
    writer.finish();
}

void writePhoneEdition(QTextEdit *edit, const QStringList &oldNotes)
{
    NotesWriter writer(edit);
    writeBuiltIn(writer, phoneEditionDates());
    // Green as the notes have it, darkened on the light theme's white so that it reads.
    const QColor green = g_darkTheme ? QColor(0, 255, 0) : QColor(0, 128, 0);
    // Written even when there are no old notes to follow.
    writer.heading(
        QCoreApplication::translate("PersonalCenterPage", "下面附上旧版软件更新日志，仅供参考") + u'\n', green);
    // Groups of old notes start at entry 1 and at every entry that begins with "[": the group's first entry
    // is its heading.
    for (qsizetype i = 1; i < oldNotes.size(); ++i) {
        const QString line = oldNotes.at(i) + QLatin1Char('\n');
        // With the entries "V1", "a", "b", "[c]", "d", the first is skipped, "a" and "[c]" become
        // headings, and "b" and "d" items. The test for 1 makes "a" a heading although it has no
        // bracket. A list of one entry or none adds nothing.
        if (i == 1 || oldNotes.at(i).startsWith(u'['))
            writer.heading(line, green);
        else
            writer.item(line);
    }
    writer.finish();
}

} // namespace ReleaseNotes
