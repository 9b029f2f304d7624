#include "pages/chiptest/ChipWords.h"

namespace ChipWords {

const QByteArray Identity = QByteArrayLiteral("KOL_identity");
const QByteArray User = QByteArrayLiteral("KOL_User");
const QByteArray Version = QByteArrayLiteral("KOL_version");
const QByteArray ChipDetect = QByteArrayLiteral("KOL_chip_detect");
const QByteArray NotOnChipScreen = QByteArrayLiteral("KOL_tip1_chip");
const QByteArray ReadChip = QByteArrayLiteral("KOL_read_chip");
const QByteArray WriteChip = QByteArrayLiteral("KOL_write_chip");
const QByteArray WriteStart = QByteArrayLiteral("KOL_write_start");
const QByteArray WriteEnd = QByteArrayLiteral("KOL_write_end");
const QByteArray WriteSuccess = QByteArrayLiteral("KOL_write_success");
const QByteArray WriteFail = QByteArrayLiteral("KOL_write_fail");
const QByteArray Boot = QByteArrayLiteral("KOL_boot");
const QByteArray Reset = QByteArrayLiteral("KOL_reset");
const QByteArray OpenChargePage = QByteArrayLiteral("KOL_open_charge_page");
const QByteArray OpenResisPage = QByteArrayLiteral("KOL_open_resis_page");
const QByteArray UpdateRequest = QByteArrayLiteral("update_kolx");
const QByteArray Ack = QByteArrayLiteral("ack_kolx");

} // namespace ChipWords
