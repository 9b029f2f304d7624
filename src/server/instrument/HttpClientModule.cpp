#include "server/instrument/HttpClientModule.h"

#include "core/config/DeviceConfig.h"
#include "core/config/UserConfig.h"
#include "instruments/link/RequestLock.h"
#include "server/instrument/FileUpdateMgr.h"
#include "server/instrument/HttpClient.h"
#include "server/rest/ServerLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

struct Package
{
    const char *zipName;
    const char *subDir;
    const char *probeFile;
    const char *clearDir; // under the instrument data folder; empty: nothing
    const char *line; // the timing line written after it
};

// The packages of the start-up check, in this order.
constexpr Package Packages[] = {
    {"ORVELL_Dev_Pic.zip", "/downdata/img", "Dev_HASKOR.png", "", "ORVELL_Dev_Pic.zip, host:"},
    {"Updater.zip", "", "Updater.exe", "", "Updater.zip, host:"},
    {"KOLV_QUARDEL_offical_standard.zip", "/downdata", "KOLV_QUARDEL_offical_standard.json", "",
        "KOLV_QUARDEL_offical_standard.zip, host:"},
    {"voiceEntries.zip", "/downdata", "voiceEntries", "/downdata/voiceEntries", "voiceEntries, host:"},
};

const char *const StartupConfigFiles[] = {"ORVELL_Dev_Pic", "Updater", "QUARDEL_offical_standard", "ORVELL_Adverts",
    "ORVELL_Upgrade_Data", "voiceEntries", "ORVELL_Product_Center"};

QString argument(const QVariantList &args, int index)
{
    return args.value(index).toString();
}

// The model options of the service replace the list, which the saved configuration or an earlier
// check may have filled: appending would list every model twice.
QString checkDeviceOptions(HttpClient &client)
{
    QString errorMsg;
    QList<Device_info> models;
    QMutexLocker lock(&g_requestLock.mutex1);
    if (client.queryDeviceOptions(models, errorMsg))
        g_deviceInfoList = models;
    g_requestLock.condition1.wakeOne();
    if (g_userConfigStore)
        g_userConfigStore->saveDeviceConfig();
    return errorMsg;
}

void checkConfiguration(HttpClient &client, QString &message)
{
    message = checkDeviceOptions(client);
    QElapsedTimer clock;
    clock.start();
    QStringList names;
    for (const char *name : StartupConfigFiles)
        names.append(QLatin1String(name));
    QList<std::shared_ptr<const ConfigFileInfo>> files;
    FileUpdateMgr::instance()->checkUpdates(names, files, QString());
    ServerLog::debug(QStringLiteral("Orvell_dev_pic,Updater, host:%1").arg(clock.elapsed()));
    for (const Package &package : Packages) {
        HttpClientWork::downloadPackage(client, QLatin1String(package.zipName), QLatin1String(package.subDir),
            QLatin1String(package.probeFile),
            *package.clearDir ? dataDirPath() + QLatin1String(package.clearDir) : QString());
        ServerLog::debug(QLatin1String(package.line) + QString::number(clock.elapsed()));
    }
}

} // namespace

void HttpClientWork::enqueue(const HttpClientEvent &event)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_stop)
            return;
        m_queue.push_back(event);
    }
    m_condition.wakeOne();
}

void HttpClientWork::stopAndJoin()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_condition.wakeAll();
    wait();
}

void HttpClientWork::run()
{
    for (;;) {
        HttpClientEvent event;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_stop)
                m_condition.wait(&m_mutex);
            if (m_stop)
                return;
            event = m_queue.front();
            m_queue.pop_front();
        }
        if (event.request.type != NoRequest)
            handleEvent(event);
    }
}

bool HttpClientWork::downloadPackage(HttpClient &client, const QString &zipName, const QString &subDir,
    const QString &probeFile, const QString &clearDir)
{
    const QString probe = dataDirPath() + subDir + QLatin1Char('/') + probeFile;
    QString url;
    if (!FileUpdateMgr::instance()->needUpdate(zipName, url, probe))
        return false;
    if (client.downloadAndUnzip(url, zipName, subDir, clearDir))
        FileUpdateMgr::instance()->markUpdated(zipName);
    return true;
}

void HttpClientWork::handleEvent(const HttpClientEvent &event)
{
    const HttpRequest &request = event.request;
    HttpClient client;
    HttpRespResult result;
    result.type = request.type;
    result.args = request.args;
    switch (request.type) {
    case CheckConfiguration:
        checkConfiguration(client, result.message);
        break;
    case FirmwareVersions: {
        QList<std::shared_ptr<const ConfigFileInfo>> files;
        FileUpdateMgr::instance()->checkUpdates({argument(request.args, 0)}, files, argument(request.args, 1));
        break;
    }
    case DownloadFile:
        client.download(argument(request.args, 0), argument(request.args, 1), argument(request.args, 2));
        break;
    default:
        break;
    }
    if (QObject *requester = request.requester.data())
        QMetaObject::invokeMethod(requester, "handleHttpResponse", Qt::QueuedConnection, Q_ARG(HttpRespResult, result));
}

HttpClientModule::HttpClientModule()
{
    qRegisterMetaType<HttpRespResult>("HttpRespResult");
    for (HttpClientWork &worker : m_workers) {
        worker.setObjectName(QStringLiteral("HttpClientWork"));
        worker.start(QThread::InheritPriority);
    }
}

HttpClientModule::~HttpClientModule()
{
    HttpCurl::abortAll();
    for (HttpClientWork &worker : m_workers)
        worker.stopAndJoin();
}

HttpClientModule *HttpClientModule::instance()
{
    static QMutex mutex;
    static HttpClientModule *module = nullptr;
    QMutexLocker lock(&mutex);
    if (!module) {
        module = new HttpClientModule;
        // Ended with the application object, while the program's objects still exist.
        qAddPostRoutine([] { delete std::exchange(module, nullptr); });
    }
    return module;
}

void HttpClientModule::post(const HttpRequest &request)
{
    int index = 0;
    {
        QMutexLocker lock(&m_counterMutex);
        index = m_counter++ % 2;
    }
    m_workers[index].enqueue(HttpClientEvent(request));
}
