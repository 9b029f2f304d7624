#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextCursor>

class QTextEdit;

// The look of the personal centre's update notes, the program's and the drawings' alike: lines of a fixed
// 20-pixel height, headings at 17 pixels and items at 14 pixels in the page's font, in the theme's colours.
// Texts are inserted as they are; they carry their own line breaks.
class NotesWriter
{
public:
    explicit NotesWriter(QTextEdit *edit);

    void heading(const QString &text);
    void heading(const QString &text, const QColor &color);
    void item(const QString &text);
    // Shows the top of the notes.
    void finish();

    static QColor headingColor();
    static QColor itemColor();

private:
    void insert(const QString &text, int pixelSize, const QColor &color);

    QTextEdit *m_edit;
    QTextCursor m_cursor;
    QFont m_font;
};

namespace ReleaseNotes {

// The program's own notes, newest first, written into the text box; in the phone edition the older notes
// of the data file follow (the first entry of that list is its version and not shown).
void writePhoneEdition(QTextEdit *edit, const QStringList &oldNotes);
void writeVehicleEdition(QTextEdit *edit);

// The dates of the built-in notes, newest first.
QStringList phoneEditionDates();
QStringList vehicleEditionDates();

} // namespace ReleaseNotes
