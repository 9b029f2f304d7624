#include "widgets/Theme.h"

#include "core/Preferences.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

QString themeSuffix()
{
    return g_darkTheme ? QString() : QStringLiteral("_light");
}

QString themedPicture(const QString &pattern)
{
    return pattern.arg(themeSuffix());
}

QString themed(const char *dark, const char *light)
{
    return QString::fromUtf8(g_darkTheme ? dark : light);
}

void themeLinks(QTextEdit *view)
{
    view->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(g_darkTheme ? QStringLiteral("#3df3f7") : lightPageAccent().name()));
}

void useReadableSelection()
{
    // The style paints the selection as a gradient that starts lighter than the colour it is given.
    const QColor selection = readableInk(QColor(captionBlue()), Qt::white, 5.3);
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selection);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(palette);
}

namespace {

// The field's placeholder, empty for widgets that are no field or show none.
QString placeholderOf(const QObject *object)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(object))
        return line->placeholderText();
    if (const auto *text = qobject_cast<const QTextEdit *>(object))
        return text->placeholderText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(object))
        return plain->placeholderText();
    return {};
}

// What a field's text stands on: its own base, or where that is see-through, what the window shows there, whose
// most frequent colour is the ground (grounds are painted by style sheets, pictures and the windows' own painting
// alike, so only the picture tells).
QColor fieldGround(QWidget *field)
{
    const QColor base = field->palette().color(QPalette::Base);
    if (base.alpha() == 255)
        return base;
    QWidget *window = field->window();
    const QImage picture = window->grab(QRect(field->mapTo(window, QPoint(0, 0)), field->size()))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QRgb ground = 0;
    int most = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int count = ++counts[picture.pixel(x, y)];
            if (count > most) {
                most = count;
                ground = picture.pixel(x, y);
            }
        }
    }
    return most > 0 ? QColor(ground) : QApplication::palette().color(QPalette::Base);
}

void makePlaceholderReadable(QWidget *field)
{
    if (!field->isVisible() || placeholderOf(field).isEmpty())
        return;
    const QColor ground = fieldGround(field);
    QPalette palette = field->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor ink = palette.color(group, QPalette::PlaceholderText);
        const double a = ink.alphaF();
        const QColor shown = QColor::fromRgbF(float(ink.redF() * a + ground.redF() * (1 - a)),
            float(ink.greenF() * a + ground.greenF() * (1 - a)), float(ink.blueF() * a + ground.blueF() * (1 - a)));
        if (contrastRatio(shown, ground) >= 4.5)
            continue;
        palette.setColor(group, QPalette::PlaceholderText, readableInk(shown, ground));
        changed = true;
    }
    if (changed)
        field->setPalette(palette);
}

// Looks at each field with a placeholder once it is shown and whenever its colours change (a style sheet set or
// polished again), after the events of the moment, when it is laid out and painted as the user will see it.
class PlaceholderInk : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::PaletteChange) && !placeholderOf(watched).isEmpty()) {
            QPointer<QWidget> field = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, field, [field] {
                if (field)
                    makePlaceholderReadable(field);
            });
        }
        return false;
    }
};

} // namespace

void useReadablePlaceholders()
{
    static PlaceholderInk *const filter = [] {
        auto *ink = new PlaceholderInk(qApp);
        qApp->installEventFilter(ink);
        return ink;
    }();
    static_cast<void>(filter);
}

QString captionBlue()
{
    return readableInk(QColor(0, 150, 251), Qt::white).name();
}

QColor lightPageAccent()
{
    return readableInk(QColor(0, 150, 251), QColor(0xba, 0xd5, 0xfe));
}

QString accentInk()
{
    return g_darkTheme ? QStringLiteral("#0096fb") : lightPageAccent().name();
}

QString accentInk(const char *dark)
{
    return g_darkTheme ? QString::fromLatin1(dark) : lightPageAccent().name();
}

QString disabledButtonRule(const QString &selector)
{
    return QStringLiteral("%1:disabled,%1:disabled:hover{color:%2;border-color:%3;background:%4;}")
        .arg(selector, themed("#8c8c92", "#7a7a7a"), themed("#4a4a50", "#b4b4b4"), themed("#2a2a30", "#e6e6e6"));
}

namespace {

double luminance(const QColor &c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableInk(const QColor &ink, const QColor &ground, double ratio)
{
    if (contrastRatio(ink, ground) >= ratio)
        return ink;
    // Towards white on a dark ground, towards black on a light one, whichever can reach the ratio.
    const bool lighter = contrastRatio(Qt::white, ground) >= contrastRatio(Qt::black, ground);
    const QColor end = lighter ? QColor(Qt::white) : QColor(Qt::black);
    QColor mixed = ink;
    for (int step = 1; step <= 20 && contrastRatio(mixed, ground) < ratio; ++step) {
        const double t = step / 20.0;
        mixed = QColor::fromRgbF(float(ink.redF() + (end.redF() - ink.redF()) * t),
            float(ink.greenF() + (end.greenF() - ink.greenF()) * t),
            float(ink.blueF() + (end.blueF() - ink.blueF()) * t));
    }
    return mixed;
}

QColor readableFill(const QColor &fill, double ratio)
{
    // The contrast is the same both ways: the fill moves as an ink would against white.
    return readableInk(fill, Qt::white, ratio);
}

QColor hoverCaption(const QString &picture)
{
    const QColor cyan(61, 243, 247);
    const QImage fill(picture);
    if (fill.isNull())
        return cyan;
    QColor lightest;
    const int column = fill.width() / 2;
    for (int y = fill.height() / 3; y < fill.height() * 2 / 3; ++y) {
        const QColor pixel = fill.pixelColor(column, y);
        if (pixel.alpha() == 255
            && (!lightest.isValid() || contrastRatio(pixel, Qt::black) > contrastRatio(lightest, Qt::black)))
            lightest = pixel;
    }
    return lightest.isValid() ? readableInk(cyan, lightest) : cyan;
}

QColor panelGround()
{
    return QColor(themed("#23252c", "#eef8ff"));
}

QColor readableRed(const QColor &ground)
{
    return readableInk(QColor(255, 0, 0), ground);
}

QColor panelRed()
{
    return readableRed(panelGround());
}
