#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What the bus boxes are told after their version check, and how their scan replies read.

// The word that puts a box into bus mode: "kol_bus_rffe\r\n" for HALBERN and WESTRA, "KOL_RFFE\r\n" for
// the others; empty for YORVENT, whose bus mode begins with the text-data version query.
QByteArray busModeCommand(const QString &model);

// The command that a detection sends once the box has answered its greeting with "KOL_OK".
inline constexpr char AddressCommand[] = "{ADDR:123456789ABCDEF}";

// One address of the bus as a scan reply gives it: the chip model code, the chip maker code and the unique
// identification code.
struct ScanRow
{
    int address = 0;
    QString model;
    QString maker;
    QString unique;
};

// A decoded scan reply: the rows it gives and the result text it stands for ("{RES:" and one digit per bus
// device 1 to 15: "1" when the device answered, "0" when it did not, then "}").
struct ScanResult
{
    QList<ScanRow> rows;
    QString resultText;
};

// A scan text reply, gathered whole: one segment per address from "DEVICE" on, the address at the
// segment's character 7 and the three codes at 19, 29 and 39 ("00" reads "FF"). The first segment fills
// its row but gives no digit.
ScanResult decodeScanText(const QString &text);

// A binary scan reply: "SCAN2:" and three bytes per address 0 to 15, written as lower-case hexadecimal
// without leading zeros; 00 and FF mean no answer. Nothing while fewer than 48 bytes follow the mark.
std::optional<ScanResult> decodeBinaryScan(const QByteArray &data);
