#pragma once

#include "core/config/ServerProxy.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;
struct CurrentAnalysisRecord;

// The blocking HTTPS client of the server calls. Each request operation builds one request, sends
// it, waits in a local event loop (the calling thread keeps processing its events meanwhile),
// sends it once more after a time-out, and hands back the reply. A network error, an HTTP error
// status or a refused certificate is never sent again. The last argument is the time-out in
// milliseconds; 0 or less means 40000. Every operation returns true when an answer arrived
// without an error; on false the reply output is left as the caller passed it.
class QThreadPool;

class Http : public QObject
{
    Q_OBJECT

public:
    using Form = QMap<QString, QByteArray>; // sent in ascending key order

    explicit Http(QObject *parent = nullptr);
    ~Http() override;

    // Where requests run whose answer nobody reads. When the application object goes, every wait of
    // a request is cut short, no new one starts, and these threads are joined.
    static QThreadPool *backgroundPool();

    // JSON body with the "token" header (business host) or the "X-Authorization" header.
    bool PostsAesTokenJson(
        const ServerProxyInfo &proxy, const QString &url, const QByteArray &body, QJsonObject &reply, int timeoutMs);
    bool PostsXAuthorizationJson(
        const ServerProxyInfo &proxy, const QString &url, const QByteArray &body, QJsonObject &reply, int timeoutMs);
    bool postAesTokenJson(const ServerProxyInfo &proxy, const QString &url, const QByteArray &body, QJsonObject &reply,
        QString &errorText, int timeoutMs);
    bool postJsonTokenInfo(const ServerProxyInfo &proxy, const QString &url, const QByteArray &body, QJsonObject &reply,
        QString &errorText, int timeoutMs);

    // Url-encoded form, without and with the "X-Authorization" header.
    bool postForm(const ServerProxyInfo &proxy, const QString &url, const Form &form, QJsonObject &reply,
        QString &errorText, int timeoutMs);
    bool postFormTokenInfo(const ServerProxyInfo &proxy, const QString &url, const Form &form, QJsonObject &reply,
        QString &errorText, int timeoutMs);

    // Multipart forms. A file that cannot be read fails the call before anything is sent.
    bool postMultiPartTokenInfo(const ServerProxyInfo &proxy, const QString &url, const Form &form,
        const QStringList &files, QJsonObject &reply, QString &errorText, int timeoutMs);
    bool PostsAesTokenJsonForImageFile(const ServerProxyInfo &proxy, const QString &url, const QString &filePath,
        QJsonObject &reply, QString &errorText, int timeoutMs);
    bool PostCKolCurrentAnalysisData(const ServerProxyInfo &proxy, const QString &url,
        const CurrentAnalysisRecord &curve, QJsonObject &reply, QString &errorText, int timeoutMs);

    // GET with the "X-Authorization" header, answered as a JSON object or as the raw bytes.
    bool getTokenInfo(
        const ServerProxyInfo &proxy, const QString &url, QJsonObject &reply, QString &errorText, int timeoutMs);
    bool getTokenInfo(
        const ServerProxyInfo &proxy, const QString &url, QByteArray &bytes, QString &errorText, int timeoutMs);

public slots:
    // Without proxy and headers of the session, with the default time-out; the reply arrives
    // through finished() as UTF-8 text.
    void get(QString url);
    void post2(QString url, QMap<QString, QByteArray> formData);
    void post(QString url, QMap<QString, QByteArray> formData);
    void post(QString url, QByteArray jsonData);

signals:
    void finished(QString data, bool bRet);

public:
    struct Exchange;

private:
    void runSlot(Exchange exchange, const QString &linePrefix);

    std::unique_ptr<QThread> m_thread;
    int m_defaultTimeoutMs = 60000;
};

namespace HttpEncoding {

// "key=value&..." in key order, each key and value percent-encoded from its bytes.
QByteArray formBody(const Http::Form &form);
// The MIME type of a picture part: "image/png" for a ".png" name in any letter case, else "image/jpg".
QByteArray pictureType(const QString &path);
// The file name sent for a path: the text after its last "/".
QString partFileName(const QString &path);

} // namespace HttpEncoding
