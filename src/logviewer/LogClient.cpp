/*
 * Runs one log window on the stack within Qt's event loop.
 */
#include "logviewer/LogClient.h"

#include "logviewer/UdpClient.h"

#include <QApplication>

int logClientMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    UdpClient window;
    window.show();
    return app.exec();
}
