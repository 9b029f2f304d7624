#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

// One HTTP exchange at a time with the instrument configuration service and its downloads. Before
// every exchange it takes the connection of the first entry of the server table (direct, or through
// that entry's SOCKS5 proxy). Used on the worker threads of the asynchronous HTTP module; each wait
// is a local event loop of that thread.
class HttpCurl : public QObject
{
    Q_OBJECT

public:
    HttpCurl();
    ~HttpCurl() override;

    // The network error code of the exchange, 0 on success, when the reply body is in reply. A
    // redirect is followed once, with the same body, never from HTTPS to HTTP.
    int post(QByteArray &reply, const QString &url, const QString &headerName, const QString &headerValue,
        const QString &body, int timeoutSeconds);

    // A firmware file to path, reporting progress and the end to the signal hub: (0, 0) once the new
    // file is in place, (1, code) otherwise, the old file then staying as it was.
    bool download(const QString &url, const QString &fileName, const QString &path);
    // A package into the instrument data folder's relDir.
    bool downloadZip(const QString &url, const QString &zipName, const QString &relDir);
    // A package, unpacked into the instrument data folder's subDir; clearDir is emptied first.
    bool downloadAndUnzip(const QString &url, const QString &zipName, const QString &subDir, const QString &clearDir);

    // A transfer that receives nothing for this long is given up.
    static void setStallTimeouts(int packageMs, int firmwareMs);
    // Ends every exchange under way on any thread and refuses new ones: the program is closing.
    static void abortAll();

public slots:
    void abort();

signals:
    void aborting();

private:
    void chooseConnection(const QString &url, bool download);
    bool transfer(const QString &url, const QString &path, int stallMs, int *errorCode, bool needsBody = false);

    QNetworkAccessManager m_manager;
};

// The entries of a package that would be written outside the folder it is unpacked into.
bool packageLeavesFolder(const QStringList &entryNames);
// Whether the entries of a package say that they hold more than a package unpacks to; the unpacking writes no
// more of an entry than it says, so such a package is damaged.
bool packageBeyondBound(const QString &package);
