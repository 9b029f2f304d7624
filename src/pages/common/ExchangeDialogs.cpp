#include "pages/common/ExchangeDialogs.h"

#include "pages/common/PageExchange.h"

#include "widgets/dialogs/GeneralProgressDlg.h"
#include "widgets/dialogs/MsgBox.h"

void showExchangeDialogs(PageExchange &exchange, GeneralProgressDlg *progress, QObject *context)
{
    QObject::connect(&exchange, &PageExchange::warning, context, [](const QString &text) { MsgBox::warning(text); });
    QObject::connect(&exchange, &PageExchange::progressShown, context, [progress](const QString &title) {
        progress->setTitle(title);
        progress->setValue(0);
        progress->show();
    });
    QObject::connect(&exchange, &PageExchange::progressChanged, progress, &GeneralProgressDlg::setValue);
    QObject::connect(&exchange, &PageExchange::progressHidden, context, [progress] {
        progress->setValue(100);
        progress->hide();
    });
}
