#pragma once

#include <QByteArray>

// The words that the chip programmers and the charge-port tester exchange with their pages. They travel as
// they stand, without a line end.
namespace ChipWords {

extern const QByteArray Identity; // "KOL_identity": sent when the port opens
extern const QByteArray User; // the instrument runs its application
extern const QByteArray Version;
extern const QByteArray ChipDetect; // the baseband-chip function is wanted
extern const QByteArray NotOnChipScreen; // the instrument is not on its chip read and write screen
extern const QByteArray ReadChip;
extern const QByteArray WriteChip;
extern const QByteArray WriteStart; // the instrument waits for the image
extern const QByteArray WriteEnd; // expected, and sent back as the confirmation
extern const QByteArray WriteSuccess;
extern const QByteArray WriteFail;
extern const QByteArray Boot;
extern const QByteArray Reset;
extern const QByteArray OpenChargePage;
extern const QByteArray OpenResisPage;
extern const QByteArray UpdateRequest;
extern const QByteArray Ack;

} // namespace ChipWords
