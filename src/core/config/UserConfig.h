#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

// "./user.xml" in the working directory: a few user options, the versions of the configuration
// files brought up to date, and the order and ping times of the server choices.

struct UserConfig
{
    QString userName;
    QString userPwd; // plain in memory, Base64 in the file, kept only with rememberPwd
    bool autoLogin = false;
    bool rememberPwd = false;
    QString skin;
    QString language;
    bool FirstReplaceLink = false;
    bool SecondReplaceLink = false;
    QHash<QString, QString> fileVersions;
    bool AdDontPopup = false;
};

class IConfigure
{
public:
    virtual ~IConfigure() = default;
    // A new record owned by the caller; the defaults when the store holds none.
    virtual UserConfig *read() = 0;
    virtual void write(const UserConfig *config) = 0;
};

// Also orders the server table: reading takes the order of the file's "server" items, writing
// stores the table in its order.
class XmlConfigure : public IConfigure
{
public:
    static QString filePath();

    UserConfig *read() override;
    void write(const UserConfig *config) override;
};

class UserConfigStore
{
public:
    // Takes the configure object and reads the record at once.
    explicit UserConfigStore(IConfigure *configure);

    void setFileVersion(const QString &fileName, const QString &version);
    // The version recorded for a file; empty when there is none.
    QString fileVersion(const QString &fileName) const;
    // Writes the whole record back.
    void save();

    // The instrument configuration file: saves g_deviceInfoList unless it is empty, and appends the
    // models of the file to it. Callers hold the request lock, as for every use of the list.
    void saveDeviceConfig();
    void loadDeviceConfig();

private:
    // Downloads finish on two worker threads and on the GUI thread.
    mutable QMutex m_mutex;
    std::unique_ptr<IConfigure> m_configure;
    std::unique_ptr<UserConfig> m_config;
};

// Made by the station window, which owns it for the rest of the program.
extern UserConfigStore *g_userConfigStore;
