#pragma once

#include "StandinFixture.h"
#include "support/ModalBoxAnswerer.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/labels/Label.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The stand-in services with the program's account state as after a start in Simplified Chinese, the phone
// edition, nobody logged in; the modal boxes of a test are answered by `boxes`.
class AccountFixture : public StandinFixture
{
protected:
    static inline const QString Account = QStringLiteral("13800138000");

    void SetUp() override;
    void TearDown() override;

    static void useVehicleEdition();
    // The messages that the message boxes showed, in order.
    QStringList shownTexts() const;
    // Whether the sample account logs in with the password, by a login of its own.
    static bool logsIn(const QString &password);

    template<typename T = QWidget> static T *child(const QWidget *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }
    static void type(const QWidget *parent, const char *name, const QString &text)
    {
        if (auto *edit = child<QLineEdit>(parent, name))
            edit->setText(text);
    }
    static void click(const QWidget *parent, const char *name)
    {
        if (auto *button = child<QAbstractButton>(parent, name))
            button->click();
    }
    static QString text(const QWidget *parent, const char *name)
    {
        if (auto *label = parent->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
        if (auto *button = parent->findChild<QAbstractButton *>(QLatin1String(name)))
            return button->text();
        ADD_FAILURE() << "no " << name;
        return {};
    }

    // Shows the dialog application-modal without a nested loop, as the personal centre does, and waits for
    // its result.
    static int runShown(QDialog *dialog);

    // The stand-in no longer answers; every request fails at once.
    void stopServer();

    // How deep in nested event loops the GUI thread is once the stand-in holds a reply: 0 when the program goes
    // on meanwhile, more when it waits for the reply (which is then let go, so that the test ends). -1 when no
    // reply was held within half a minute.
    int loopDepthWhileHeld();

    ModalBoxAnswerer boxes;
};
