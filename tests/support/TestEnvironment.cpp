/*
 * Environment variables, when set, override the compiled-in tree paths; a display counts as
 * present when Qt runs on its xcb platform.
 */
#include "support/TestEnvironment.h"

#include <QGuiApplication>

namespace TestEnvironment {

QString sourceFolder()
{
    return qEnvironmentVariable("KLV_SOURCE_DIR", QStringLiteral(KLV_SOURCE_DIR));
}

QString binaryFolder()
{
    return qEnvironmentVariable("KLV_BINARY_DIR", QStringLiteral(KLV_BINARY_DIR));
}

bool hasDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace TestEnvironment
