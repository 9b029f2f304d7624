#pragma once

#include "pages/common/PageExchange.h"

// What an inner exchange sends, asks, warns and shows goes out as the outer exchange's own.
inline void forwardSignals(PageExchange &inner, PageExchange &outer)
{
    QObject::connect(&inner, &PageExchange::send, &outer, &PageExchange::send);
    QObject::connect(&inner, &PageExchange::question, &outer, &PageExchange::question);
    QObject::connect(&inner, &PageExchange::warning, &outer, &PageExchange::warning);
    QObject::connect(&inner, &PageExchange::progressShown, &outer, &PageExchange::progressShown);
    QObject::connect(&inner, &PageExchange::progressChanged, &outer, &PageExchange::progressChanged);
    QObject::connect(&inner, &PageExchange::progressHidden, &outer, &PageExchange::progressHidden);
}
