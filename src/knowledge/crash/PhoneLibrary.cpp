// The phone libraries bound by name at run time: a machine without them still runs the page.
#include "knowledge/crash/PhoneAccess.h"

#include "core/base/Log.h"
#include "platform/AppFolder.h"

#include <QDebug>
#include <QLibrary>

#include <cstdlib>
#include <cstring>

namespace {

using Handle = void *;

// The calls as the libraries declare them; their enums are passed as int, their opaque types as pointers.
struct Functions
{
    // A null udid asks for whichever phone is found first, which is how attachedPhone gets a
    // handle without knowing an identifier.
    int (*idevice_new)(Handle *device, const char *udid) = nullptr;
    int (*idevice_free)(Handle device) = nullptr;
    int (*idevice_get_udid)(Handle device, char **udid) = nullptr;
    int (*idevice_new_with_options)(Handle *device, const char *udid, int options) = nullptr;
    int (*lockdownd_client_new_with_handshake)(Handle device, Handle *client, const char *label) = nullptr;
    int (*lockdownd_client_free)(Handle client) = nullptr;
    int (*lockdownd_get_device_name)(Handle client, char **name) = nullptr;
    int (*lockdownd_get_value)(Handle client, const char *domain, const char *key, Handle *value) = nullptr;
    int (*lockdownd_start_service)(Handle client, const char *identifier, Handle *descriptor) = nullptr;
    int (*lockdownd_service_descriptor_free)(Handle descriptor) = nullptr;
    int (*afc_client_new)(Handle device, Handle descriptor, Handle *afc) = nullptr;
    int (*afc_client_free)(Handle afc) = nullptr;
    // The list ends with a null pointer and has to be given back through afc_dictionary_free.
    int (*afc_read_directory)(Handle afc, const char *path, char ***list) = nullptr;
    int (*afc_get_file_info)(Handle afc, const char *path, char ***info) = nullptr;
    int (*afc_remove_path)(Handle afc, const char *path) = nullptr;
    int (*afc_dictionary_free)(char **dictionary) = nullptr;
    int (*afc_file_open)(Handle afc, const char *path, int mode, quint64 *handle) = nullptr;
    int (*afc_file_read)(Handle afc, quint64 handle, char *data, quint32 length, quint32 *read) = nullptr;
    int (*afc_file_write)(Handle afc, quint64 handle, const char *data, quint32 length, quint32 *written) = nullptr;
    int (*afc_file_close)(Handle afc, quint64 handle) = nullptr;
    // This call returns no status, so the caller presets the output and looks at what is left in
    // it: a null text here, 0 for plist_get_uint_val.
    void (*plist_get_string_val)(Handle node, char **value) = nullptr;
    void (*plist_to_bin)(Handle node, char **bytes, quint32 *length) = nullptr;
    void (*plist_free)(Handle node) = nullptr;
    void (*plist_get_uint_val)(Handle node, quint64 *value) = nullptr;
    int (*service_client_new)(Handle device, Handle descriptor, Handle *client) = nullptr;
    int (*service_receive_with_timeout)(Handle client, char *data, quint32 size, quint32 *received, unsigned timeout)
        = nullptr;
    int (*service_client_free)(Handle client) = nullptr;
};

// Tells bindFunctions in which of the two loaded libraries a name is resolved.
enum class Library { Device, Plist };

// One row of the table in bindFunctions. The two function pointers hide the differing signatures:
// set casts the resolved address to the type of its member and stores it, bound tests that same
// member, so plain loops can handle rows of any signature.
struct Binding
{
    const char *group; // the message when a function of the group is missing
    const char *name;
    Library library;
    void (*set)(Functions &f, QFunctionPointer address);
    bool (*bound)(const Functions &f);
};

// Builds a Binding from a member name of Functions. The name serves both as the symbol to resolve
// and as the member to fill, so the two cannot drift apart, and decltype takes the cast's type
// from the declaration. The lambdas capture nothing, which is what lets them convert to plain
// function pointers. A further call needs a member in Functions and a row in bindFunctions.
#define KLV_PHONE_CALL(group, library, function)                                                                       \
    Binding                                                                                                            \
    {                                                                                                                  \
        group, #function, library,                                                                                     \
            [](Functions &f, QFunctionPointer address) {                                                               \
                f.function = reinterpret_cast<decltype(f.function)>(address);                                          \
            },                                                                                                         \
            [](const Functions &f) { return f.function != nullptr; }                                                   \
    }

constexpr int ByMultiplexerOnly = 2; // look the phone up through the USB multiplexer only
// The open mode that openFile passes to afc_file_open.
constexpr int ReadOnly = 1;
// The one failure that waitForMover answers with another attempt instead of giving up.
constexpr int ReceiveTimedOut = -7;
constexpr unsigned PingTimeoutMs = 2000;
// With 2000 ms for each attempt, a silent phone holds waitForMover for about 20 seconds before
// openReports fails.
constexpr int PingAttempts = 10;
const char *const Label = "idevicediagnostics";

// Takes ownership of a text allocated by the libraries: it is copied into the QString before it is
// freed, so the pointer must not be used afterwards. A null pointer gives an empty text, and
// freeing it does nothing.
QString takeText(char *text)
{
    const QString value = QString::fromUtf8(text ? text : "");
    std::free(text);
    return value;
}

// Keeps two separate connections. attachedPhone and identify work on m_device and m_lockdown;
// openReports and the file methods work on m_reportDevice and m_afc. Either pair can be closed
// without touching the other, and nothing can be opened until initialize has succeeded.
class PhoneLibrary : public PhoneAccess
{
public:
    ~PhoneLibrary() override;

    bool initialize() override;
    std::optional<QString> attachedPhone() override;
    std::optional<DeviceInfo> identify() override;
    void release() override;
    bool openReports(const QString &udid, const std::function<bool()> &stopRequested) override;
    void closeReports() override;
    std::optional<QStringList> readDirectory(const QString &path) override;
    std::optional<EntryInfo> entryInfo(const QString &path) override;
    int openFile(const QString &path, quint64 &handle) override;
    qint64 readFile(quint64 handle, char *buffer, qint64 size) override;
    void closeFile(quint64 handle) override;

private:
    bool load(QLibrary &library, const QString &baseName, const QStringList &versions);
    bool bindFunctions();
    QString stringValue(const char *domain, const char *key);
    std::optional<quint64> unsignedValue(const char *domain, const char *key);
    bool waitForMover(Handle service, const std::function<bool()> &stopRequested);
    void unload();

    QLibrary m_deviceLibrary;
    QLibrary m_plistLibrary;
    // Filled by bindFunctions and emptied by unload. The members are called without a null check,
    // so a method must first have seen m_bound or a live handle.
    Functions f;
    // True only while all rows of the table are resolved; the methods that open a connection test
    // it first.
    bool m_bound = false;
    // Owned here: set by attachedPhone, freed by release.
    Handle m_device = nullptr;
    Handle m_lockdown = nullptr;
    // Owned here: the handle openReports gets for itself, freed by closeReports.
    Handle m_reportDevice = nullptr;
    // Non-null exactly while the copy area is open; the file methods test this rather than
    // m_bound.
    Handle m_afc = nullptr;
};

PhoneLibrary::~PhoneLibrary()
{
    // The handles are freed through functions inside the libraries, so both connections have to be
    // closed before unload clears the pointers and drops the code behind them.
    closeReports();
    release();
    unload();
}

// Tries each version in the application folder before any on the system, so a bundled library wins
// over an installed one. For the device library the order is: bundled without a version, bundled
// 6, system without a version, system 6. The empty folder leaves a bare name, which the system's
// own library search resolves.
bool PhoneLibrary::load(QLibrary &library, const QString &baseName, const QStringList &versions)
{
    for (const QString &folder : {Platform::applicationFolder() + u'/', QString()}) {
        for (const QString &version : versions) {
            library.setFileNameAndVersion(folder + baseName, version);
            if (library.load())
                return true;
        }
    }
    return false;
}

bool PhoneLibrary::initialize()
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::initialize"));
    if (!load(m_deviceLibrary, QStringLiteral("libimobiledevice-1.0"), {QString(), QStringLiteral("6")})
        || !load(
            m_plistLibrary, QStringLiteral("libplist-2.0"), {QString(), QStringLiteral("4"), QStringLiteral("3")})) {
        // The device library may already be loaded when the plist library is not found, so both
        // are dropped together.
        unload();
        return false;
    }
    qDebug() << "加载库成功";
    m_bound = bindFunctions();
    qDebug() << (m_bound ? "从libimobiledevice 加载所需函数成功" : "加载所需函数失败");
    return m_bound;
}

// Resolves the whole table first and checks it afterwards. The first missing row in table order
// decides which group is logged, and a single missing function is enough to unload both libraries,
// so the other methods never meet a half-filled table.
bool PhoneLibrary::bindFunctions()
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::loadLibraryFunctions"));
    const char *const device = "libimobiledevice 函数加载失败";
    const char *const lockdown = "lockdownd 函数加载失败";
    const char *const files = "afc 函数加载失败";
    const char *const plist = "plist 函数加载失败";
    const char *const service = "service 函数加载失败";
    const Library d = Library::Device, p = Library::Plist;
    const Binding bindings[] = {
        KLV_PHONE_CALL(device, d, idevice_new),
        KLV_PHONE_CALL(device, d, idevice_free),
        KLV_PHONE_CALL(device, d, idevice_get_udid),
        KLV_PHONE_CALL(device, d, idevice_new_with_options),
        KLV_PHONE_CALL(lockdown, d, lockdownd_client_new_with_handshake),
        KLV_PHONE_CALL(lockdown, d, lockdownd_client_free),
        KLV_PHONE_CALL(lockdown, d, lockdownd_get_device_name),
        KLV_PHONE_CALL(lockdown, d, lockdownd_get_value),
        KLV_PHONE_CALL(lockdown, d, lockdownd_start_service),
        KLV_PHONE_CALL(lockdown, d, lockdownd_service_descriptor_free),
        KLV_PHONE_CALL(files, d, afc_client_new),
        KLV_PHONE_CALL(files, d, afc_client_free),
        KLV_PHONE_CALL(files, d, afc_read_directory),
        KLV_PHONE_CALL(files, d, afc_get_file_info),
        KLV_PHONE_CALL(files, d, afc_remove_path),
        KLV_PHONE_CALL(files, d, afc_dictionary_free),
        KLV_PHONE_CALL(files, d, afc_file_open),
        KLV_PHONE_CALL(files, d, afc_file_read),
        KLV_PHONE_CALL(files, d, afc_file_write),
        KLV_PHONE_CALL(files, d, afc_file_close),
        KLV_PHONE_CALL(plist, p, plist_get_string_val),
        KLV_PHONE_CALL(plist, p, plist_to_bin),
        KLV_PHONE_CALL(plist, p, plist_free),
        KLV_PHONE_CALL(plist, p, plist_get_uint_val),
        KLV_PHONE_CALL(service, d, service_client_new),
        KLV_PHONE_CALL(service, d, service_receive_with_timeout),
        KLV_PHONE_CALL(service, d, service_client_free),
    };
    for (const Binding &binding : bindings) {
        QLibrary &library = binding.library == Library::Device ? m_deviceLibrary : m_plistLibrary;
        // A name that is not found resolves to null, which the loop below detects through bound.
        binding.set(f, library.resolve(binding.name));
    }
    for (const Binding &binding : bindings) {
        if (!binding.bound(f)) {
            qDebug() << binding.group;
            unload();
            return false;
        }
    }
    return true;
}

void PhoneLibrary::unload()
{
    // Cleared before the libraries go, so that no pointer into unloaded code remains. No handle
    // may be open at this point, since it could no longer be freed.
    f = Functions();
    m_bound = false;
    if (m_deviceLibrary.isLoaded())
        m_deviceLibrary.unload();
    if (m_plistLibrary.isLoaded())
        m_plistLibrary.unload();
}

std::optional<QString> PhoneLibrary::attachedPhone()
{
    // Frees the handle of the previous call; without this, repeated polling would leak one handle
    // each time.
    release();
    if (!m_bound || f.idevice_new(&m_device, nullptr) != 0 || !m_device) {
        m_device = nullptr;
        return std::nullopt;
    }
    char *udid = nullptr;
    if (f.idevice_get_udid(m_device, &udid) != 0) {
        // A phone that cannot be named is not kept, so a following identify returns none.
        release();
        return QString();
    }
    return takeText(udid);
}

// Fetches one lockdown value as text; a null domain means the global one. Needs the client that
// identify opens. A failed request and a value that is not a string both come out as an empty
// text.
QString PhoneLibrary::stringValue(const char *domain, const char *key)
{
    Handle node = nullptr;
    if (f.lockdownd_get_value(m_lockdown, domain, key, &node) != 0 || !node)
        return {};
    char *text = nullptr;
    f.plist_get_string_val(node, &text);
    // The text is a separate copy, so the node can be freed before takeText reads it.
    f.plist_free(node);
    return takeText(text);
}

// None means that the value could not be fetched; identify turns that into 0 with value_or.
std::optional<quint64> PhoneLibrary::unsignedValue(const char *domain, const char *key)
{
    Handle node = nullptr;
    if (f.lockdownd_get_value(m_lockdown, domain, key, &node) != 0 || !node)
        return std::nullopt;
    quint64 value = 0;
    f.plist_get_uint_val(node, &value);
    f.plist_free(node);
    return value;
}

std::optional<DeviceInfo> PhoneLibrary::identify()
{
    const FunctionTrace trace(QStringLiteral("CrashAnalysisThread::connectDevice"));
    if (!m_bound || !m_device)
        return std::nullopt;
    DeviceInfo info;
    char *udid = nullptr;
    if (f.idevice_get_udid(m_device, &udid) == 0)
        info.udid = takeText(udid);
    qDebug() << "udid" << info.udid;
    // A repeated identify on the same phone would otherwise overwrite, and so leak, the earlier
    // client.
    if (m_lockdown) {
        f.lockdownd_client_free(m_lockdown);
        m_lockdown = nullptr;
    }
    // A refused handshake leaves m_device in place, so identify can be tried again on the same
    // handle, for instance once the owner has confirmed the trust prompt.
    if (f.lockdownd_client_new_with_handshake(m_device, &m_lockdown, Label) != 0 || !m_lockdown) {
        m_lockdown = nullptr;
        return std::nullopt;
    }
    char *name = nullptr;
    if (f.lockdownd_get_device_name(m_lockdown, &name) == 0)
        info.deviceName = takeText(name);
    info.productType = stringValue(nullptr, "ProductType");
    info.productVersion = stringValue(nullptr, "ProductVersion");
    info.serialNumber = stringValue(nullptr, "SerialNumber");
    info.uniqueChipId = unsignedValue(nullptr, "UniqueChipID").value_or(0);
    const quint64 disk = unsignedValue("com.apple.disk_usage.factory", "TotalDiskCapacity").value_or(0);
    // Integer division by a decimal gigabyte: 127989493760 bytes give 127.
    info.totalDiskGB = disk / 1000000000;
    // Any other state, and one that could not be read, counts as 0.
    info.mode = stringValue(nullptr, "ActivationState") == QLatin1String("Activated") ? 1 : 0;
    qDebug() << info.deviceName << info.productType << info.productVersion << info.serialNumber << info.uniqueChipId
             << disk;
    return info;
}

// The client is freed before the device it runs on. Resetting both pointers makes a second call do
// nothing, and with no handle open it calls no library function, so it also works before
// initialize.
void PhoneLibrary::release()
{
    if (m_lockdown)
        f.lockdownd_client_free(m_lockdown);
    if (m_device)
        f.idevice_free(m_device);
    m_lockdown = nullptr;
    m_device = nullptr;
}

// Waits for the "ping" that the mover service sends when it has finished moving the reports. The
// stop request is checked before each attempt, so a stop takes effect after at most one timeout of
// 2 seconds.
bool PhoneLibrary::waitForMover(Handle service, const std::function<bool()> &stopRequested)
{
    // Zeroed so that the first comparison with "ping" fails and the loop is entered.
    char buffer[4] = {};
    int result = 0;
    for (int attempt = 0; attempt < PingAttempts && std::memcmp(buffer, "ping", 4) != 0; ++attempt) {
        if (stopRequested())
            return false;
        quint32 received = 0;
        result = f.service_receive_with_timeout(service, buffer, 4, &received, PingTimeoutMs);
        // A timeout goes round again. Other errors leave the loop with their code still in result,
        // which the check below turns into false.
        if (result != 0 && result != ReceiveTimedOut) {
            qWarning() << "错误: 无法移动崩溃日志。连接中断了, 错误码:" << result;
            break;
        }
    }
    // Also reached with the timeout code when the last attempt timed out.
    if (result != 0) {
        qWarning() << "错误: 从崩溃报告移动器接收ping消息失败";
        return false;
    }
    return true;
}

// Works in a fixed order: connect, shake hands, start the mover and wait for it, then start the
// copy service and open a file client on it. The mover has to finish first, because only then are
// the reports in the area that is read.
bool PhoneLibrary::openReports(const QString &udid, const std::function<bool()> &stopRequested)
{
    closeReports();
    if (!m_bound)
        return false;
    const QByteArray id = udid.toUtf8();
    const int opened = f.idevice_new_with_options(&m_reportDevice, id.constData(), ByMultiplexerOnly);
    if (opened != 0 || !m_reportDevice) {
        qWarning() << "无法连接到设备:" << udid << "错误码:" << opened;
        m_reportDevice = nullptr;
        return false;
    }
    Handle lockdown = nullptr;
    const int paired = f.lockdownd_client_new_with_handshake(m_reportDevice, &lockdown, Label);
    if (paired != 0 || !lockdown) {
        qWarning() << "无法连接到lockdownd服务，错误码:" << paired;
        closeReports();
        return false;
    }
    // For failures while the local lockdown client is still alive: it frees that client first and
    // then the device beneath it. It must not be used after the client has been freed below.
    const auto fail = [&](const char *message, int code) {
        qWarning() << message << code;
        f.lockdownd_client_free(lockdown);
        closeReports();
        return false;
    };
    Handle descriptor = nullptr;
    int code = f.lockdownd_start_service(lockdown, "com.apple.crashreportmover", &descriptor);
    if (code != 0 || !descriptor)
        return fail("错误: 无法启动崩溃日志移动, 错误码:", code);
    Handle mover = nullptr;
    code = f.service_client_new(m_reportDevice, descriptor, &mover);
    // The descriptor is needed only to connect, so it is freed whether or not the connection
    // succeeded.
    f.lockdownd_service_descriptor_free(descriptor);
    if (code != 0 || !mover)
        return fail("错误: 触发设备上的移动操作, 错误码:", code);
    const bool moved = waitForMover(mover, stopRequested);
    f.service_client_free(mover);
    if (!moved)
        return fail("错误: 从崩溃报告移动器接收ping消息失败", 0);
    // The old descriptor is already freed; a stale pointer would pass the null check after the
    // next call.
    descriptor = nullptr;
    code = f.lockdownd_start_service(lockdown, "com.apple.crashreportcopymobile", &descriptor);
    if (code != 0 || !descriptor)
        return fail("错误: 无法启动服务", code);
    // The service is started, so the client is no longer needed. From here on failures clean up by
    // themselves, since fail would free it a second time.
    f.lockdownd_client_free(lockdown);
    code = f.afc_client_new(m_reportDevice, descriptor, &m_afc);
    f.lockdownd_service_descriptor_free(descriptor);
    if (code != 0 || !m_afc) {
        m_afc = nullptr;
        closeReports();
        return false;
    }
    return true;
}

// Frees the file client before its device. Safe to repeat, and openReports relies on that both to
// start afresh and to undo a partial opening.
void PhoneLibrary::closeReports()
{
    if (m_afc)
        f.afc_client_free(m_afc);
    if (m_reportDevice)
        f.idevice_free(m_reportDevice);
    m_afc = nullptr;
    m_reportDevice = nullptr;
}

// Returns the names as the phone lists them, unfiltered, so "." and ".." can be among them. None
// means a failure, an empty list an empty answer.
std::optional<QStringList> PhoneLibrary::readDirectory(const QString &path)
{
    if (!m_afc)
        return std::nullopt;
    char **list = nullptr;
    const int code = f.afc_read_directory(m_afc, path.toUtf8().constData(), &list);
    if (code != 0 || !list) {
        qWarning() << "无法读取设备目录:" << path << "错误码:" << code;
        return std::nullopt;
    }
    QStringList names;
    for (char **entry = list; *entry; ++entry)
        names.append(QString::fromUtf8(*entry));
    f.afc_dictionary_free(list);
    return names;
}

// The answer is a flat list of alternating keys and values. For example st_size, 2048, st_ifmt,
// S_IFREG gives a File of 2048 bytes. Other types, such as a symbolic link, stay Other, and a
// missing size stays 0.
std::optional<PhoneAccess::EntryInfo> PhoneLibrary::entryInfo(const QString &path)
{
    char **info = nullptr;
    if (!m_afc || f.afc_get_file_info(m_afc, path.toUtf8().constData(), &info) != 0 || !info)
        return std::nullopt;
    EntryInfo entry;
    // Both halves of a pair are tested, so the walk stops at the closing null pointer.
    for (char **pair = info; pair[0] && pair[1]; pair += 2) {
        if (std::strcmp(pair[0], "st_size") == 0)
            entry.size = QByteArray(pair[1]).toLongLong();
        else if (std::strcmp(pair[0], "st_ifmt") == 0 && std::strcmp(pair[1], "S_IFDIR") == 0)
            entry.kind = Kind::Folder;
        else if (std::strcmp(pair[0], "st_ifmt") == 0 && std::strcmp(pair[1], "S_IFREG") == 0)
            entry.kind = Kind::File;
    }
    f.afc_dictionary_free(info);
    return entry;
}

// Passes the library's code through unchanged, which is how NotFound reaches the caller; -1 means
// that no copy area is open. The handle counts only when the result is 0.
int PhoneLibrary::openFile(const QString &path, quint64 &handle)
{
    return m_afc ? f.afc_file_open(m_afc, path.toUtf8().constData(), ReadOnly, &handle) : -1;
}

// May return fewer bytes than asked for, so callers read on until 0. The library takes a 32-bit
// length, so size must fit in one.
qint64 PhoneLibrary::readFile(quint64 handle, char *buffer, qint64 size)
{
    quint32 read = 0;
    if (!m_afc || f.afc_file_read(m_afc, handle, buffer, quint32(size), &read) != 0)
        return -1;
    return read;
}

// Does nothing once the area is closed, so files should be closed before closeReports.
void PhoneLibrary::closeFile(quint64 handle)
{
    if (m_afc)
        f.afc_file_close(m_afc, handle);
}

// A static inside a function is set up on first use, so the factory is ready even when another
// file asks for it during its own static initialisation.
PhoneAccessFactory &factory()
{
    static PhoneAccessFactory made = phoneLibraryAccess;
    return made;
}

} // namespace

std::unique_ptr<PhoneAccess> phoneLibraryAccess()
{
    return std::make_unique<PhoneLibrary>();
}

// An empty factory restores the phone libraries, so makePhoneAccess always has something to call.
// Accesses already made are not affected.
void setPhoneAccessFactory(PhoneAccessFactory made)
{
    factory() = made ? std::move(made) : PhoneAccessFactory(phoneLibraryAccess);
}

std::unique_ptr<PhoneAccess> makePhoneAccess()
{
    // The first call fetches the stored factory, the second runs it. The caller owns the result
    // and still has to call initialize on it.
    return factory()();
}
