#pragma once

class GeneralProgressDlg;
class PageExchange;
class QObject;

// Shows what an exchange reports while the context lives: its warnings in a message box, its progress in the
// dialog, which opens at 0 with the exchange's title and closes at 100.
void showExchangeDialogs(PageExchange &exchange, GeneralProgressDlg *progress, QObject *context);
