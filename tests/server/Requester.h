#pragma once

#include "server/instrument/HttpClientModule.h"

#include <QThread>

// A requester of the module, as the station's pages are.
class Requester : public QObject, public IHttpHandler
{
    Q_OBJECT

public:
    QList<HttpRespResult> answers;
    QList<QThread *> threads;

public slots:
    void handleHttpResponse(HttpRespResult result) override
    {
        answers.append(result);
        threads.append(QThread::currentThread());
    }
};
