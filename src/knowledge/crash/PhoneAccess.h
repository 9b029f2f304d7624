#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The identity of one phone, as its lockdown service gives it; a value that could not be read stays empty or 0.
struct DeviceInfo
{
    QString udid;
    QString deviceName; // as the owner named the phone
    QString productType; // "ProductType", such as "iPhone16,1"
    QString productVersion; // the system version
    QString serialNumber;
    QString reserved1;
    QString reserved2;
    quint64 uniqueChipId = 0;
    int mode = 0; // 1 activated, else 0; the page also knows 2 (DFU) and 3 (recovery)
    quint64 totalDiskGB = 0; // decimal gigabytes, the remainder dropped
};
Q_DECLARE_METATYPE(DeviceInfo)

// What the crash-report reader needs of a phone: its identifier and identity, and the files of its crash-report
// copy area. The program reaches phones through the phone libraries, bound at run time; tests serve a folder.
// Every call comes from the reader's thread.
class PhoneAccess
{
public:
    enum class Kind { Other, Folder, File };
    struct EntryInfo
    {
        Kind kind = Kind::Other;
        qint64 size = 0;
    };
    // openFile's code for a path that does not exist.
    static constexpr int NotFound = 8;

    virtual ~PhoneAccess() = default;

    // Binds what the access needs; false leaves it unusable.
    virtual bool initialize() = 0;

    // The identifier of the attached phone: none when no phone is attached, an empty text when the
    // identifier could not be read. The phone's handle is kept until the next call or release.
    virtual std::optional<QString> attachedPhone() = 0;
    // The identity of the phone last found, after its lockdown handshake; none when the phone refused the
    // handshake (it has not trusted this computer).
    virtual std::optional<DeviceInfo> identify() = 0;
    // Drops the phone's handle and lockdown client.
    virtual void release() = 0;

    // A second connection to the phone that has it move its reports into the copy area and opens the area;
    // false when a step failed, and nothing stays open then. stopRequested ends waits early.
    virtual bool openReports(const QString &udid, const std::function<bool()> &stopRequested) = 0;
    virtual void closeReports() = 0;
    // Of the open copy area, paths as the area names them ("." its top).
    virtual std::optional<QStringList> readDirectory(const QString &path) = 0;
    virtual std::optional<EntryInfo> entryInfo(const QString &path) = 0;
    // 0 and a handle; NotFound, or another code, when the file cannot be opened.
    virtual int openFile(const QString &path, quint64 &handle) = 0;
    // The number of bytes read, 0 at the end, negative on a failure.
    virtual qint64 readFile(quint64 handle, char *buffer, qint64 size) = 0;
    virtual void closeFile(quint64 handle) = 0;
};

using PhoneAccessFactory = std::function<std::unique_ptr<PhoneAccess>()>;

// The access of the readers made from now on: the phone libraries, unless a test serves something else.
void setPhoneAccessFactory(PhoneAccessFactory factory);
std::unique_ptr<PhoneAccess> makePhoneAccess();

// The phone libraries, libimobiledevice and libplist, looked for in the application folder and then on the
// system.
std::unique_ptr<PhoneAccess> phoneLibraryAccess();
