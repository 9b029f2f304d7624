#include "pages/measure/PinRating.h"

#include "core/Preferences.h"
#include "core/TextUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace PinRating {

namespace {

const QString OverLimitText = QStringLiteral("OL");
constexpr double Over = std::numeric_limits<double>::infinity();

// The decimal's integer part after shifting its point by shift places, exactly; nothing for no decimal and
// for a part beyond the range of an int.
enum class Scaled { Number, NotNumber, TooLarge };
Scaled scaleExactly(const QString &text, int shift, qint64 &out)
{
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d+))?\\s*$"));
    const QRegularExpressionMatch m = decimal.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return Scaled::NotNumber;
    const QString whole = m.captured(2);
    const QString digits = whole + m.captured(3);
    bool exponentOk = true;
    const qint64 exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toLongLong(&exponentOk);
    if (!exponentOk)
        return Scaled::NotNumber;
    if (exponent < -1000) {
        out = 0;
        return Scaled::Number;
    }
    if (exponent > 1000)
        return digits.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? Scaled::TooLarge
                                                                            : (out = 0, Scaled::Number);
    const qint64 point = whole.size() + exponent + shift;
    QString integer = point <= 0 ? QString() : digits.left(point).leftJustified(int(point), QLatin1Char('0'));
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    if (integer.size() > 10)
        return Scaled::TooLarge;
    const qint64 magnitude = integer.isEmpty() ? 0 : integer.toLongLong();
    if (magnitude > std::numeric_limits<int>::max())
        return Scaled::TooLarge;
    out = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
    return Scaled::Number;
}

QString shown(double value)
{
    return value > Limit ? OverLimitText : QString::number(value, 'g', 6);
}

} // namespace

double valueOf(const QString &text, Form form)
{
    if (text == OverLimitText)
        return Over;
    if (form == Form::Fill)
        return text.toInt(); // no base-10 integer reads 0
    const double value = text.toDouble();
    return std::isfinite(value) ? std::trunc(value) : (value > 0 ? Over : 0);
}

std::optional<QString> resistanceText(const QString &reading)
{
    if (reading.trimmed() == OverLimitText)
        return OverLimitText;
    qint64 ohms = 0;
    switch (scaleExactly(reading, 3, ohms)) {
    case Scaled::NotNumber:
        return std::nullopt;
    case Scaled::TooLarge:
        return OverLimitText;
    case Scaled::Number:
        break;
    }
    // No resistance is below zero: such a reading is the meter's noise, not a value.
    if (ohms < 0)
        return std::nullopt;
    return shown(double(ohms));
}

std::optional<QString> voltageText(const QString &reading)
{
    if (reading.trimmed() == OverLimitText)
        return OverLimitText;
    bool ok = false;
    const double volts = reading.toDouble(&ok);
    if (!ok || std::isnan(volts))
        return std::nullopt;
    return shown(volts);
}

Status rate(double value, const QString &reference, int errorRange)
{
    if (reference.isEmpty())
        return Status::None;
    if (value == 0 && reference.compare(QLatin1String("GND"), Qt::CaseInsensitive) == 0)
        return Status::Normal;
    if (value > Limit && reference == OverLimitText)
        return Status::Normal;
    const double r = reference.toInt();
    const double lo = (1 - errorRange * 0.01) * r;
    const double hi = (errorRange * 0.01 + 1) * r;
    return lo < value && value < hi ? Status::Normal : Status::Abnormal;
}

QString statusText(Status status)
{
    switch (status) {
    case Status::Normal:
        return QCoreApplication::translate("FunAreaResisPreviewPage", "正常");
    case Status::Abnormal:
        return QCoreApplication::translate("FunAreaResisPreviewPage", "异常");
    case Status::None:
        break;
    }
    return {};
}

bool isSkippedNet(const QString &net)
{
    return (g_skipEmptySolder && net == QLatin1String("NC")) || (g_skipGroundSolder && CKolFunction::isGroundNet(net));
}

} // namespace PinRating
