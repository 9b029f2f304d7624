#include "Certificates.h"
#include "Routes.h"
#include "Standin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <httplib.h>
#include <openssl/ssl.h>

#include <thread>

namespace Standin {

namespace {

struct RoleInfo
{
    Role role;
    const char *name;
    bool tls;
};

constexpr RoleInfo Roles[] = {
    {Role::Accounts, "accounts", true},
    {Role::Business, "business", true},
    {Role::Files, "files", true},
    {Role::Cdn, "cdn", true},
    {Role::Storage, "storage", true},
    {Role::Forum, "forum", false},
    {Role::Ai, "ai", true},
    {Role::LanAi, "lanAi", false},
    {Role::OutsideAi, "outsideAi", true},
};

const RoleInfo &infoOf(Role role)
{
    for (const RoleInfo &info : Roles) {
        if (info.role == role)
            return info;
    }
    return Roles[0];
}

constexpr size_t ThreadsPerRole = 8;
constexpr size_t MaxBody = 64 * 1024 * 1024;
constexpr qint64 FilePiece = 64 * 1024;

// Headers that the HTTP library adds to every request for its own use.
bool isLibraryHeader(const std::string &name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

RecordedRequest record(Role role, const httplib::Request &req)
{
    RecordedRequest recorded;
    recorded.role = role;
    recorded.method = QByteArray::fromStdString(req.method);
    recorded.path = QString::fromStdString(req.path);
    recorded.target = QByteArray::fromStdString(req.target);
    for (const auto &[name, value] : req.headers) {
        if (!isLibraryHeader(name))
            recorded.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
    }
    recorded.body = QByteArray::fromStdString(req.body);
    for (const auto &[name, part] : req.files) {
        recorded.parts.append({QByteArray::fromStdString(part.name), QByteArray::fromStdString(part.filename),
            QByteArray::fromStdString(part.content_type), QByteArray::fromStdString(part.content)});
    }
    return recorded;
}

// One reply body on its way out: where a cut or a stall strikes, and how fast it goes.
struct Transfer
{
    QByteArray bytes;
    std::shared_ptr<QFile> file;
    qint64 size = 0;
    qint64 stallAt = -1;
    std::chrono::milliseconds stallBound {0};
    qint64 cutAt = -1;
    bool stalled = false;
    qint64 piece = FilePiece;
    std::chrono::milliseconds pause {0};
    Context *ctx = nullptr;

    // Writes the next piece from offset; false drops the connection.
    bool next(qint64 offset, qint64 room, httplib::DataSink &sink)
    {
        if (cutAt >= 0 && offset >= cutAt)
            return false;
        if (stallAt >= 0 && !stalled && offset >= stallAt) {
            ctx->faults.hold(stallBound);
            stalled = true;
        }
        qint64 count = qMin(qMin(room, piece), size - offset);
        if (cutAt >= 0)
            count = qMin(count, cutAt - offset);
        if (stallAt >= 0 && !stalled)
            count = qMin(count, stallAt - offset);
        QByteArray data;
        if (file) {
            if (!file->seek(offset))
                return false;
            data = file->read(count);
            if (data.size() != count)
                return false;
        } else {
            data = bytes.mid(offset, count);
        }
        if (!sink.write(data.constData(), size_t(data.size())))
            return false;
        if (pause.count() > 0)
            std::this_thread::sleep_for(pause);
        return true;
    }
};

std::chrono::milliseconds boundOf(const Context &ctx, const Fault &fault)
{
    return fault.bound.count() >= 0 ? fault.bound : ctx.config.stallBound;
}

void send(Context &ctx, httplib::Response &res, const Reply &reply, const std::optional<Fault> &fault)
{
    res.status = reply.status;
    auto transfer = std::make_shared<Transfer>();
    transfer->ctx = &ctx;
    if (!reply.filePath.isEmpty()) {
        transfer->file = std::make_shared<QFile>(reply.filePath);
        if (!transfer->file->open(QIODevice::ReadOnly)) {
            res.status = 404;
            return;
        }
        transfer->size = transfer->file->size();
    } else {
        transfer->bytes = reply.body;
        transfer->size = reply.body.size();
    }
    if (fault && fault->kind == Fault::Kind::Stall) {
        transfer->stallAt = fault->afterBytes;
        transfer->stallBound = boundOf(ctx, *fault);
    }
    if (fault && fault->kind == Fault::Kind::Cut)
        transfer->cutAt = fault->afterBytes;
    std::optional<Fault> flood = fault;
    if (fault && fault->kind == Fault::Kind::Oversize && reply.status != 200)
        flood.reset(); // what failed stays as it is
    else if (fault && fault->kind == Fault::Kind::Oversize) {
        const std::optional<QByteArray> grown
            = transfer->file ? ctx.oversized(QFileInfo(reply.filePath).fileName(), fault->announced) : std::nullopt;
        if (grown) {
            transfer->file.reset();
            transfer->bytes = *grown;
            transfer->size = grown->size();
            flood.reset();
        } else {
            flood = Fault::flood(fault->announced);
            // The closing event would end the answer before it grows.
            static const QByteArray Done = QByteArrayLiteral("data: [DONE]\n\n");
            if (reply.paced && transfer->bytes.endsWith(Done) && transfer->bytes.size() > Done.size())
                transfer->bytes.chop(Done.size());
        }
    }
    const std::string type = reply.contentType.toStdString();
    if (flood && flood->kind == Fault::Kind::Flood) {
        // The body's bytes over and over, a piece at a time; a body of none floods with zero bytes.
        const auto piece = std::make_shared<QByteArray>(transfer->bytes);
        if (transfer->file)
            *piece = transfer->file->read(FilePiece);
        if (piece->isEmpty())
            *piece = QByteArray(FilePiece, '\0');
        const qint64 announced = flood->announced;
        const auto repeat = [piece, announced](size_t offset, httplib::DataSink &sink) {
            qint64 count = piece->size();
            if (announced >= 0)
                count = qMin(count, announced - qint64(offset));
            return count <= 0 || sink.write(piece->constData(), size_t(count));
        };
        if (announced < 0)
            res.set_chunked_content_provider(type, repeat);
        else
            res.set_content_provider(size_t(announced), type,
                [repeat](size_t offset, size_t, httplib::DataSink &sink) { return repeat(offset, sink); });
        return;
    }
    if (reply.paced) {
        transfer->piece = qMax(1, ctx.config.streamChunkBytes);
        transfer->pause = ctx.config.streamChunkDelay;
        res.set_chunked_content_provider(type, [transfer](size_t offset, httplib::DataSink &sink) {
            if (qint64(offset) >= transfer->size) {
                sink.done();
                return true;
            }
            return transfer->next(qint64(offset), transfer->size, sink);
        });
        return;
    }
    if (transfer->size == 0 && transfer->cutAt < 0) {
        res.set_content(std::string(), type);
        return;
    }
    res.set_content_provider(
        size_t(transfer->size), type, [transfer](size_t offset, size_t length, httplib::DataSink &sink) {
            return transfer->next(qint64(offset), qint64(length), sink);
        });
}

struct Listener
{
    Role role;
    bool tls = false;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool open = false; // listening; closed while a refusal of the whole role stands
};

} // namespace

const QList<Role> &allRoles()
{
    static const QList<Role> roles = [] {
        QList<Role> list;
        for (const RoleInfo &info : Roles)
            list.append(info.role);
        return list;
    }();
    return roles;
}

QString roleName(Role role)
{
    return QString::fromLatin1(infoOf(role).name);
}

struct Server::Impl
{
    Context ctx;
    Certificates certificates;
    QList<Route> routes;
    std::vector<Listener> listeners;
    bool running = false;

    const Route *find(Role role, const QByteArray &method, const QString &path) const
    {
        const QByteArray verb = method == "HEAD" ? QByteArrayLiteral("GET") : method;
        const Route *prefix = nullptr;
        for (const Route &route : routes) {
            if (route.role != role || route.method != verb)
                continue;
            if (route.path == path)
                return &route;
            if (route.path.endsWith(u'/') && path.startsWith(route.path)
                && (!prefix || route.path.size() > prefix->path.size()))
                prefix = &route;
        }
        return prefix;
    }

    void handle(Role role, const httplib::Request &req, httplib::Response &res)
    {
        const RecordedRequest recorded = record(role, req);
        {
            std::lock_guard lock(ctx.state.mutex);
            ctx.state.requests.append(recorded);
        }
        if (ctx.requestListener)
            ctx.requestListener(recorded);
        const Route *route = find(role, recorded.method, recorded.path);
        std::optional<Fault> fault = ctx.faults.take(role, recorded.path);
        if (fault && fault->kind == Fault::Kind::Refuse) {
            // The library writes the status line and headers before it asks for the body; the body's first
            // piece drops the connection.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink &) { return false; });
            return;
        }
        if (fault && fault->kind == Fault::Kind::Status) {
            res.status = fault->status;
            return;
        }
        if (fault && fault->kind == Fault::Kind::Redirect) {
            res.status = fault->status;
            res.set_header("Location", fault->location.toStdString());
            return;
        }
        if (fault && fault->kind == Fault::Kind::Envelope) {
            const Envelope envelope = route ? route->envelope : Envelope::None;
            send(ctx, res, Reply::json(refusal(envelope, fault->code, fault->message)), std::nullopt);
            return;
        }
        if (fault && fault->kind == Fault::Kind::Stall && fault->afterBytes < 0) {
            ctx.faults.hold(boundOf(ctx, *fault));
            fault.reset();
        }
        Call call {req, role, ctx};
        send(ctx, res, route ? route->handler(call) : Reply::httpStatus(404), fault);
    }

    std::unique_ptr<httplib::Server> makeServer(bool tls)
    {
        if (!tls)
            return std::make_unique<httplib::Server>();
        X509 *cert = certificates.serverCertificate();
        EVP_PKEY *key = certificates.serverKey();
        return std::make_unique<httplib::SSLServer>([cert, key](SSL_CTX &ssl) {
            return SSL_CTX_set_min_proto_version(&ssl, TLS1_2_VERSION) == 1 && SSL_CTX_use_certificate(&ssl, cert) == 1
                && SSL_CTX_use_PrivateKey(&ssl, key) == 1 && SSL_CTX_check_private_key(&ssl) == 1;
        });
    }

    // A server for the listener's role, bound to its port or, the first time, to any free one.
    bool bind(Listener &listener, QString *error)
    {
        listener.server = makeServer(listener.tls);
        httplib::Server &server = *listener.server;
        if (!server.is_valid()) {
            *error = QStringLiteral("cannot set up TLS for %1").arg(roleName(listener.role));
            return false;
        }
        server.new_task_queue = [] { return new httplib::ThreadPool(ThreadsPerRole); };
        server.set_payload_max_length(MaxBody);
        const Role role = listener.role;
        const auto handler
            = [this, role](const httplib::Request &req, httplib::Response &res) { handle(role, req, res); };
        server.Get(".*", handler);
        server.Post(".*", handler);
        if (listener.port > 0 ? !server.bind_to_port("127.0.0.1", listener.port)
                              : (listener.port = server.bind_to_any_port("127.0.0.1")) <= 0) {
            *error = QStringLiteral("cannot listen for %1 on 127.0.0.1").arg(roleName(role));
            return false;
        }
        return true;
    }

    bool bind(const RoleInfo &info, QString *error)
    {
        Listener listener {info.role, info.tls, {}, {}, 0, false};
        if (!bind(listener, error))
            return false;
        ctx.urls.insert(info.role,
            QUrl(QStringLiteral("%1://127.0.0.1:%2")
                     .arg(QLatin1String(info.tls ? "https" : "http"))
                     .arg(listener.port)));
        listeners.push_back(std::move(listener));
        return true;
    }

    void close(Listener &listener)
    {
        if (listener.server)
            listener.server->stop();
        if (listener.thread.joinable())
            listener.thread.join();
        listener.server.reset();
        listener.open = false;
    }

    // Closes the port of each role that a refusal of all its paths stands for, and opens again the others.
    bool applyRefusals(QString *error)
    {
        for (Listener &listener : listeners) {
            const bool refused = ctx.faults.refuses(listener.role);
            if (refused && listener.open)
                close(listener);
            else if (!refused && !listener.open && !(bind(listener, error) && run(listener, error)))
                return false;
        }
        return true;
    }

    void reopen()
    {
        QString error;
        if (!applyRefusals(&error))
            qWarning("klv_standin: %s", qPrintable(error));
    }

    // Once every role is bound, so that the handlers only ever read the addresses.
    bool run(Listener &listener, QString *error)
    {
        httplib::Server &server = *listener.server;
        listener.thread = std::thread([&server] { server.listen_after_bind(); });
        // The library ignores a stop that comes before its loop has begun.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        listener.open = server.is_running();
        if (!listener.open)
            *error = QStringLiteral("the %1 server did not start").arg(roleName(listener.role));
        return listener.open;
    }
};

Server::Server(Config config) : d(std::make_unique<Impl>())
{
    d->ctx.config = std::move(config);
    d->ctx.state.useFixture(d->ctx.config.fixture);
    d->ctx.state.addUser(d->ctx.config.sampleAccount);
    d->ctx.state.loadPinValues(d->ctx.config.contentFolder);
    for (const auto &list : {accountRoutes(), businessRoutes(), fileRoutes(), aiRoutes()})
        d->routes.append(list);
}

Server::~Server()
{
    stop();
}

bool Server::start(QString *error)
{
    QString failure;
    if (d->running)
        return true;
    d->certificates = Certificates::make();
    if (!d->certificates.isValid())
        failure = d->certificates.error();
    d->ctx.startedAt = QDateTime::currentSecsSinceEpoch();
    d->ctx.faults.resume();
    for (const RoleInfo &info : Roles) {
        if (failure.isEmpty() && !d->bind(info, &failure))
            break;
    }
    for (Listener &listener : d->listeners) {
        if (failure.isEmpty() && !d->run(listener, &failure))
            break;
    }
    if (failure.isEmpty())
        d->applyRefusals(&failure);
    d->running = true;
    if (!failure.isEmpty()) {
        stop();
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

void Server::stop()
{
    if (!d->running)
        return;
    d->ctx.faults.shutDown();
    for (Listener &listener : d->listeners) {
        if (listener.server)
            listener.server->stop();
    }
    for (Listener &listener : d->listeners)
        d->close(listener);
    d->listeners.clear();
    d->running = false;
}

QUrl Server::baseUrl(Role role) const
{
    return d->ctx.urls.value(role);
}

QByteArray Server::caCertificatePem() const
{
    return d->certificates.caPem();
}

namespace {

// The keys of the program's deployment settings that point at each role. The AI service's address
// reaches the program in the login reply instead.
const struct
{
    Role role;
    const char *key;
} DeploymentHosts[] = {
    {Role::Accounts, "accounts"},
    {Role::Business, "business"},
    {Role::Files, "files"},
    {Role::Files, "linksUploads"},
    {Role::Cdn, "updatesCdn"},
    {Role::Storage, "objectStorage"},
    {Role::Storage, "scriptCdn"},
    {Role::Storage, "networkProbe"},
    {Role::Forum, "forumPhone"},
    {Role::Forum, "forumVehicle"},
    {Role::LanAi, "lanAi"},
    {Role::OutsideAi, "outsideAi"},
};

// A value as the settings reader takes it: quoted when it holds what the ini syntax gives a meaning.
QString iniValue(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[;#,\\\\\"]|^\\s|\\s$"));
    if (!value.contains(special))
        return value;
    QString escaped = value;
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + escaped + u'"';
}

} // namespace

QString Server::deploymentSettings(const QString &caFile) const
{
    QString text
        = QStringLiteral("; deployment.ini for one klv_standin run; every address is on this machine.\n[hosts]\n");
    for (const auto &host : DeploymentHosts)
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(host.key), baseUrl(host.role).toString());
    text += QStringLiteral("\n; Empty: the services are reached directly.\n[proxies]\nfirst=\nsecond=\naddress=\n");
    text += QStringLiteral("\n[tls]\nextraCaCertificate=%1\n").arg(iniValue(caFile));
    // The sample account is the one whose crash analysis, with no phone, asks about the built-in sample report.
    const QString account = iniValue(d->ctx.config.sampleAccount.user);
    text += QStringLiteral("\n[accounts]\ncrashSample=%1\n").arg(account);
    if (d->ctx.config.sampleAccount.accountType == 0)
        text += QStringLiteral("administrators=%1\n").arg(account);
    return text;
}

QString Server::writeClientFiles(const QString &folder, QString *error) const
{
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    };
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make %1").arg(folder);
        return {};
    }
    const QString caPath = dir.absoluteFilePath(QStringLiteral("standin-ca.pem"));
    const QString settingsPath = dir.absoluteFilePath(QStringLiteral("standin-deployment.ini"));
    if (!write(caPath, caCertificatePem()) || !write(settingsPath, deploymentSettings(caPath).toUtf8()))
        return {};
    return settingsPath;
}

QList<RecordedRequest> Server::requests() const
{
    std::lock_guard lock(d->ctx.state.mutex);
    return d->ctx.state.requests;
}

QList<RecordedRequest> Server::requests(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const RecordedRequest &request : requests()) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void Server::clearRequests()
{
    std::lock_guard lock(d->ctx.state.mutex);
    d->ctx.state.requests.clear();
}

void Server::setRequestListener(std::function<void(const RecordedRequest &)> listener)
{
    d->ctx.requestListener = std::move(listener);
}

void Server::setFault(const QString &path, const Fault &fault)
{
    d->ctx.faults.set(std::nullopt, path, fault);
}

void Server::setFault(Role role, const QString &path, const Fault &fault)
{
    d->ctx.faults.set(role, path, fault);
    if (d->running && path.isEmpty())
        d->reopen();
}

void Server::clearFaults()
{
    d->ctx.faults.clear();
    if (d->running)
        d->reopen();
}

void Server::release()
{
    d->ctx.faults.release();
}

int Server::heldReplies() const
{
    return d->ctx.faults.held();
}

void Server::addAccount(const Account &account)
{
    std::lock_guard lock(d->ctx.state.mutex);
    d->ctx.state.addUser(account);
}

QString Server::verificationCode(const QString &contact) const
{
    std::lock_guard lock(d->ctx.state.mutex);
    return d->ctx.state.lastCodes.value(contact);
}

void Server::setVerificationCodeListener(std::function<void(const QString &, const QString &)> listener)
{
    d->ctx.codeListener = std::move(listener);
}

bool Server::answerFeedback(const QString &id, const QString &reply)
{
    std::lock_guard lock(d->ctx.state.mutex);
    for (Feedback &report : d->ctx.state.feedback) {
        if (report.entry.value(QLatin1String("id")).toString() == id) {
            report.entry.insert(QStringLiteral("processStatus"), 1);
            report.entry.insert(QStringLiteral("statusDescription"), QStringLiteral("已解决"));
            report.entry.insert(QStringLiteral("replyFeedback"), reply);
            return true;
        }
    }
    return false;
}

void Server::setFixture(const QJsonObject &fixture)
{
    std::lock_guard lock(d->ctx.state.mutex);
    d->ctx.state.useFixture(fixture);
}

} // namespace Standin
