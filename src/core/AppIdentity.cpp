/*
 * Holds the program-wide identity values and the two parallel tables of interface languages. They
 * are filled during static initialisation, so a static initialiser in another source file can't
 * count on finding them ready. The strings without an initial value stay empty until code
 * elsewhere sets them.
 */
#include "core/AppIdentity.h"

QString g_appName = QStringLiteral("KLV Drawing");
const QString g_appVer = QStringLiteral("V3.260514");
QString g_platformName;
QString g_machineKey;
QString g_macAddress;
// Taken before main runs, so the value is a valid time even when no login has happened.
QDateTime g_startTime = QDateTime::currentDateTime();
QString g_dataFolder = QStringLiteral("kolf");
QString g_forumHost;

// The position is the language number, 0 for English and 1 for Simplified Chinese, so a new
// language goes at the end: an insertion would renumber those after it.
const QStringList g_languageNames = {
    QStringLiteral("英语"),
    QStringLiteral("中文简体"),
    QStringLiteral("中文繁体"),
    QStringLiteral("阿拉伯语"),
    QStringLiteral("捷克语"),
    QStringLiteral("荷兰语"),
    QStringLiteral("法语"),
    QStringLiteral("德语"),
    QStringLiteral("希腊语"),
    QStringLiteral("匈牙利语"),
    QStringLiteral("意大利语"),
    QStringLiteral("日语"),
    QStringLiteral("韩语"),
    QStringLiteral("波兰语"),
    QStringLiteral("葡萄牙语"),
    QStringLiteral("俄语"),
    QStringLiteral("西班牙语"),
    QStringLiteral("泰语"),
    QStringLiteral("越南语"),
    QStringLiteral("保加利亚语"),
    QStringLiteral("爱沙尼亚语"),
    QStringLiteral("丹麦语"),
    QStringLiteral("芬兰语"),
    QStringLiteral("罗马尼亚语"),
    QStringLiteral("斯洛文尼亚语"),
    QStringLiteral("瑞典语"),
    QStringLiteral("土耳其语"),
    QStringLiteral("印尼语"),
    QStringLiteral("乌克兰语"),
    QStringLiteral("波斯语"),
};

// Must keep the order and length of g_languageNames: entry 11 is Japanese in both.
const QStringList g_languageOwnNames = {
    QStringLiteral("English"),
    QStringLiteral("简体中文"),
    QStringLiteral("繁體中文（台灣）"),
    QStringLiteral("بالعربية"),
    QStringLiteral("Čeština"),
    QStringLiteral("Nederlands"),
    QStringLiteral("Français"),
    QStringLiteral("Deutsch"),
    QStringLiteral("Ελληνική γλώσσα"),
    QStringLiteral("Magyar nyelv"),
    QStringLiteral("Italiano"),
    QStringLiteral("日本語"),
    QStringLiteral("한국어"),
    QStringLiteral("Język polski"),
    QStringLiteral("Português"),
    QStringLiteral("Русский язык"),
    QStringLiteral("Español"),
    QStringLiteral("ภาษาไทย"),
    QStringLiteral("Tiếng Việt"),
    QStringLiteral("Български"),
    QStringLiteral("Eesti keel"),
    QStringLiteral("Dansk sprog"),
    QStringLiteral("Suomen kieli"),
    QStringLiteral("Română"),
    QStringLiteral("slovenski jezik"),
    QStringLiteral("Svenska språket"),
    QStringLiteral("Türk"),
    QStringLiteral("IndonesiaName"),
    QStringLiteral("Українська мова"),
    QStringLiteral("فارسی"),
};

namespace CKolFunction {

const QString g_appVerCar = QStringLiteral("V1.260514");
QString ManualStartFlag;

} // namespace CKolFunction
