#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;

// The one way a file is downloaded: a GET whose answer grows beside the target and replaces it only
// when the whole answer arrived without error and passed the caller's test. Whatever fails, the old
// file stays as it was. run() waits in a local event loop on the calling thread.
class FileTransfer : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Written,
        NetworkError, // including an HTTP error status, a refused certificate or redirect
        TimedOut, // the whole transfer took longer than the time-out
        Stalled, // no byte arrived for the stall bound
        Cancelled,
        Refused, // the caller's test refused the new copy
        WriteFailed,
    };

    struct Result
    {
        Outcome outcome = Outcome::NetworkError;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        // The file's error when the copy could not be written, else the network's.
        QString errorText;

        bool ok() const { return outcome == Outcome::Written; }
    };

    // The manager gives the proxy; it must outlive run().
    explicit FileTransfer(QNetworkAccessManager &manager, QObject *parent = nullptr);

    // Bounds in milliseconds; 0 leaves the bound out.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    void setStallTimeout(int ms) { m_stallMs = ms; }
    // Decides on the whole new copy, by its size, before it replaces the target.
    void setAcceptance(std::function<bool(qint64 size)> accept) { m_accept = std::move(accept); }
    // Decides on the whole new copy by what it holds; the transfer then keeps a copy of the bytes in memory.
    using ContentCheck = std::function<bool(const QByteArray &bytes)>;
    void setContentCheck(ContentCheck check) { m_check = std::move(check); }

    Result run(const QNetworkRequest &request, const QString &path);

    // The request of a download: verified TLS with the installation's authorities, redirects
    // followed unless they lead from HTTPS to HTTP.
    static QNetworkRequest request(const QUrl &url);

public slots:
    // Ends the transfer under way at once; safe to call when none runs.
    void cancel();

signals:
    void progress(qint64 received, qint64 total);

private:
    QNetworkAccessManager &m_manager;
    int m_timeoutMs = 0;
    int m_stallMs = 0;
    std::function<bool(qint64)> m_accept;
    ContentCheck m_check;
    QNetworkReply *m_reply = nullptr;
    bool m_cancelled = false;
};
