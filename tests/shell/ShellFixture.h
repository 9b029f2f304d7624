#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class MainWidget;

// A main window over a small sample data folder, with a logged-in user, and no service it could reach: the
// deployment settings send every host to a closed loopback port.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Further deployment lines, then the window is made.
    void makeWindow(const QByteArray &deployment = {});
    // The window alone, without the checks that the sample catalogue was read.
    void makeBareWindow(const QByteArray &deployment = {});
    // Writes the vehicle edition's sample set and runs the test as that edition; the edition's name comes back
    // at tear-down. Before makeWindow.
    void useVehicleEdition();
    // The catalogue forgotten, so that the next window reads it anew. The window goes first: the threads that
    // label its boards read the catalogue until the window ends them.
    void forgetCatalogue();
    // The drawing number of a sample drawing by its name key.
    static int drawingNumber(const QString &nameKey);

    static const QString FirstBoard;
    static const QString SecondBoard;
    static const QString FirstLayout;

    std::unique_ptr<MainWidget> window;

private:
    QString m_appName;
};
