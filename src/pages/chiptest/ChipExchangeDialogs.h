#pragma once

#include "pages/chiptest/PortBox.h"
#include "pages/common/PageExchange.h"

#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

#include <QPointer>

// Wires a chip exchange to its page: its bytes go out on the port box, its warnings, successes and firmware
// questions become message boxes, and its progress shows in the page's dialog.
template<class Exchange>
void showChipExchange(Exchange *exchange, PortBox *port, GeneralProgressDlg *progress, QObject *page)
{
    QObject::connect(exchange, &PageExchange::send, port, &PortBox::send);
    QObject::connect(exchange, &PageExchange::warning, page, [](const QString &text) { MsgBox::warning(text); });
    QObject::connect(exchange, &Exchange::success, page, [](const QString &text) { MsgBox::success(text); });
    QPointer<Exchange> guarded = exchange;
    QObject::connect(exchange, &PageExchange::question, page, [guarded](const QString &text) {
        const bool accepted = MsgBox::question(text) == 1;
        if (guarded)
            guarded->firmware().answer(accepted);
    });
    QObject::connect(exchange, &PageExchange::progressShown, page, [progress](const QString &title) {
        progress->setTitle(title);
        // Over the program's window, wherever that stands, not where a hidden dialog was last placed.
        if (!progress->isVisible() && progress->parentWidget()) {
            const QRect over = progress->parentWidget()->window()->frameGeometry();
            progress->move(over.center() - progress->rect().center());
        }
        progress->show();
    });
    QObject::connect(exchange, &PageExchange::progressChanged, progress, &GeneralProgressDlg::setValue);
    QObject::connect(exchange, &PageExchange::progressHidden, progress, &QWidget::hide);
}
