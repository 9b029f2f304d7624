#pragma once

#include <QEvent>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariantList>
#include <QWaitCondition>

#include <deque>

class HttpClient;

// The request types of the instrument code.
enum HttpRequestType : int {
    CheckConfiguration = 5, // device options and the configuration packages
    FirmwareVersions = 6, // args: configuration file name, the instrument's USB name
    SubDeviceVersion = 7, // answered only
    DownloadFile = 10, // args: address, file name, path
    GET_DEVICE_TIME_ZONE_DATE = 18, // answered only
    ChipId = 20, // answered only
    NoRequest = 24, // an empty queue slot: never performed, never answered
};

struct HttpRequest
{
    int type = NoRequest;
    QVariantList args; // by position; a missing one reads as an empty text
    QPointer<QObject> requester; // answered unless it is gone by then
};

// The answer, delivered by a queued call of the requester's handleHttpResponse slot.
struct HttpRespResult
{
    int type = NoRequest;
    bool flag = false;
    QString message; // type 5: the device option query's error message
    QVariantList args; // the request's, unchanged
    QVariantList results;
};
Q_DECLARE_METATYPE(HttpRespResult)

// A requester declares handleHttpResponse(HttpRespResult) as a slot of exactly that name, which the
// module calls by name on the requester's own thread.
class IHttpHandler
{
public:
    virtual ~IHttpHandler() = default;
    virtual void handleHttpResponse(HttpRespResult result) = 0;
};

// One queued request.
class HttpClientEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::User;

    HttpClientEvent() : QEvent(EventType) { }
    explicit HttpClientEvent(const HttpRequest &request) : QEvent(EventType), request(request) { }
    HttpClientEvent(const HttpClientEvent &other) : QEvent(EventType), request(other.request) { }
    HttpClientEvent &operator=(const HttpClientEvent &other)
    {
        request = other.request;
        return *this;
    }

    HttpRequest request;
};

// One worker: its own first-in first-out queue, served on its own thread.
class HttpClientWork : public QThread
{
    Q_OBJECT

public:
    HttpClientWork() = default;

    void enqueue(const HttpClientEvent &event);
    // Drops what waits, ends the request under way and returns once the thread has ended.
    void stopAndJoin();

    void handleEvent(const HttpClientEvent &event);
    // Brings one configuration package up to date; whether it was due.
    static bool downloadPackage(HttpClient &client, const QString &zipName, const QString &subDir,
        const QString &probeFile, const QString &clearDir);

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::deque<HttpClientEvent> m_queue;
    bool m_stop = false;
};

// The process-wide request queue of the instrument code, served by two worker threads in turn.
// Requests are posted from any thread and answered on the requester's thread. At the end of the
// program the transfers under way are ended and the workers joined.
class HttpClientModule : public QObject
{
    Q_OBJECT

public:
    static HttpClientModule *instance();
    ~HttpClientModule() override;

    void post(const HttpRequest &request);

private:
    HttpClientModule();

    QMutex m_counterMutex;
    int m_counter = 0;
    HttpClientWork m_workers[2];
};
