#pragma once

#include "instruments/link/SerialPortManager.h"
#include "pages/chiptest/PortBox.h"
#include "support/Eventually.h"
#include "support/ModalBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include "ChipInstruments.h"
#include "PortList.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Simulated instruments on pseudo-terminals, listed with their serial numbers, and the page's part in it: its
// buttons clicked by name, its port box connected to the first instrument listed.
namespace PageFixture {

template<typename Instrument>
std::unique_ptr<OnPty<Instrument>> plugIn(const char *tag, typename Instrument::Settings settings)
{
    return std::make_unique<OnPty<Instrument>>(
        PortList::uniqueLinkPath(TestEnvironment::applicationFolder(), QLatin1String(tag)), settings);
}

inline void click(QWidget *page, const char *button)
{
    auto *found = page->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_TRUE(found) << button;
    found->click();
}

// Waits for long transfers (a mebibyte in chunks of a kilobyte) as long as they take, within a bound.
inline bool waitLong(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 120000);
}

// Refreshes and connects; the reconnection of a pulled port is made quick.
inline bool connectFirst(QWidget *page, PortBox *box, const char *refresh, const char *connect)
{
    box->createLink();
    box->link()->setReconnect(100, 5);
    click(page, refresh);
    click(page, connect);
    return QTest::qWaitFor([box] { return box->isConnected(); }, 10000);
}

// Answers a file dialog with the path, as the user would type it.
inline ModalBoxAnswerer &chooseFile(ModalBoxAnswerer &answerer, const QString &path)
{
    return answerer.act([path](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        ASSERT_TRUE(dialog) << box->metaObject()->className();
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace PageFixture
