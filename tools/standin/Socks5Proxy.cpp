#include "Socks5Proxy.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace Standin {

namespace {

// Protocol constants of SOCKS version 5.
enum : unsigned char {
    Version = 5,
    NoAuthentication = 0,
    NoAcceptableMethod = 0xff,
    Connect = 1,
    IPv4 = 1,
    DomainName = 3,
    IPv6 = 4,
    Succeeded = 0,
    NotAllowed = 2,
    Refused = 5,
    CommandNotSupported = 7,
    AddressNotSupported = 8,
};

constexpr int HandshakeMillis = 10000;
constexpr int RelayBuffer = 16 * 1024;

// Waits until fd is readable (or writable); false when the wake pipe fires or the time runs out.
bool waitFor(int fd, short events, int wakeFd, int millis)
{
    pollfd fds[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(fds, 2, millis);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && !(fds[1].revents & POLLIN) && (fds[0].revents & (events | POLLHUP | POLLERR));
    }
}

bool readExact(int fd, unsigned char *buffer, size_t size, int wakeFd)
{
    size_t done = 0;
    while (done < size) {
        if (!waitFor(fd, POLLIN, wakeFd, HandshakeMillis))
            return false;
        const ssize_t got = ::recv(fd, buffer + done, size - done, 0);
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

bool writeAll(int fd, const unsigned char *data, size_t size, int wakeFd)
{
    size_t done = 0;
    while (done < size) {
        if (!waitFor(fd, POLLOUT, wakeFd, HandshakeMillis))
            return false;
        const ssize_t sent = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        done += size_t(sent);
    }
    return true;
}

bool isLoopback(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in &>(address).sin_addr.s_addr) >> 24) == 127;
    if (address.ss_family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6 &>(address).sin6_addr);
    return false;
}

// The target of a request, which must be on this machine: a loopback address or "localhost".
bool readTarget(int fd, int wakeFd, sockaddr_storage *target, QByteArray *name, unsigned char *reply)
{
    unsigned char head[4];
    if (!readExact(fd, head, 4, wakeFd) || head[0] != Version)
        return false;
    *target = {};
    unsigned char port[2];
    if (head[3] == IPv4) {
        auto &v4 = reinterpret_cast<sockaddr_in &>(*target);
        v4.sin_family = AF_INET;
        if (!readExact(fd, reinterpret_cast<unsigned char *>(&v4.sin_addr), 4, wakeFd))
            return false;
    } else if (head[3] == IPv6) {
        auto &v6 = reinterpret_cast<sockaddr_in6 &>(*target);
        v6.sin6_family = AF_INET6;
        if (!readExact(fd, reinterpret_cast<unsigned char *>(&v6.sin6_addr), 16, wakeFd))
            return false;
    } else if (head[3] == DomainName) {
        unsigned char length = 0;
        char host[256] = {};
        if (!readExact(fd, &length, 1, wakeFd)
            || !readExact(fd, reinterpret_cast<unsigned char *>(host), length, wakeFd))
            return false;
        auto &v4 = reinterpret_cast<sockaddr_in &>(*target);
        auto &v6 = reinterpret_cast<sockaddr_in6 &>(*target);
        if (std::strcmp(host, "localhost") == 0 || ::inet_pton(AF_INET, host, &v4.sin_addr) == 1)
            v4.sin_family = AF_INET;
        else if (::inet_pton(AF_INET6, host, &v6.sin6_addr) == 1)
            v6.sin6_family = AF_INET6;
        if (std::strcmp(host, "localhost") == 0)
            v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    } else {
        *reply = AddressNotSupported;
        return true;
    }
    if (!readExact(fd, port, 2, wakeFd))
        return false;
    const quint16 number = quint16(port[0] << 8 | port[1]);
    if (target->ss_family == AF_INET)
        reinterpret_cast<sockaddr_in &>(*target).sin_port = htons(number);
    else
        reinterpret_cast<sockaddr_in6 &>(*target).sin6_port = htons(number);
    char text[INET6_ADDRSTRLEN] = {};
    const void *raw = target->ss_family == AF_INET
        ? static_cast<const void *>(&reinterpret_cast<const sockaddr_in &>(*target).sin_addr)
        : static_cast<const void *>(&reinterpret_cast<const sockaddr_in6 &>(*target).sin6_addr);
    ::inet_ntop(target->ss_family, raw, text, sizeof text);
    *name = QByteArray(text) + ':' + QByteArray::number(number);
    *reply = head[1] != Connect ? CommandNotSupported : isLoopback(*target) ? Succeeded : NotAllowed;
    return true;
}

void relay(int client, int target, int wakeFd)
{
    unsigned char buffer[RelayBuffer];
    pollfd fds[3] = {{client, POLLIN, 0}, {target, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[2].revents)
            return;
        for (int side = 0; side < 2; ++side) {
            if (!(fds[side].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::recv(fds[side].fd, buffer, sizeof buffer, 0);
            if (got <= 0 || !writeAll(fds[1 - side].fd, buffer, size_t(got), wakeFd))
                return;
        }
    }
}

} // namespace

struct Socks5Proxy::Impl
{
    int listenFd = -1;
    int wake[2] = {-1, -1};
    quint16 port = 0;
    std::thread acceptor;
    std::mutex mutex;
    std::vector<std::thread> connections;
    std::atomic<int> accepted {0};
    QStringList targets;

    void serve(int client)
    {
        unsigned char greeting[2];
        unsigned char methods[255];
        if (readExact(client, greeting, 2, wake[0]) && greeting[0] == Version
            && readExact(client, methods, greeting[1], wake[0])) {
            const bool plain = std::memchr(methods, NoAuthentication, greeting[1]) != nullptr;
            const unsigned char choice[2] = {Version, plain ? NoAuthentication : NoAcceptableMethod};
            if (writeAll(client, choice, 2, wake[0]) && plain)
                connectFor(client);
        }
        ::close(client);
    }

    void connectFor(int client)
    {
        sockaddr_storage address;
        QByteArray name;
        unsigned char status = Refused;
        if (!readTarget(client, wake[0], &address, &name, &status))
            return;
        int target = -1;
        if (status == Succeeded) {
            target = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const socklen_t length = address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
            if (target < 0 || ::connect(target, reinterpret_cast<sockaddr *>(&address), length) != 0)
                status = Refused;
        }
        // The bound address is not used by the clients here; 0.0.0.0:0 is sent.
        const unsigned char answer[10] = {Version, status, 0, IPv4, 0, 0, 0, 0, 0, 0};
        if (writeAll(client, answer, sizeof answer, wake[0]) && status == Succeeded) {
            {
                std::lock_guard lock(mutex);
                targets.append(QString::fromLatin1(name));
            }
            relay(client, target, wake[0]);
        }
        if (target >= 0)
            ::close(target);
    }

    void acceptLoop()
    {
        for (;;) {
            if (!waitFor(listenFd, POLLIN, wake[0], -1))
                return;
            const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            ++accepted;
            std::lock_guard lock(mutex);
            connections.emplace_back([this, client] { serve(client); });
        }
    }
};

Socks5Proxy::Socks5Proxy() : d(std::make_unique<Impl>())
{ }

Socks5Proxy::~Socks5Proxy()
{
    stop();
}

bool Socks5Proxy::start(QString *error)
{
    const auto fail = [&](const char *what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        stop();
        return false;
    };
    if (::pipe2(d->wake, O_CLOEXEC) != 0)
        return fail("pipe");
    d->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (d->listenFd < 0 || ::bind(d->listenFd, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(d->listenFd, 16) != 0
        || ::getsockname(d->listenFd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return fail("listen");
    d->port = ntohs(address.sin_port);
    d->acceptor = std::thread([this] { d->acceptLoop(); });
    return true;
}

void Socks5Proxy::stop()
{
    if (d->wake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(d->wake[1], &byte, 1);
    }
    if (d->acceptor.joinable())
        d->acceptor.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(d->mutex);
        connections.swap(d->connections);
    }
    for (std::thread &connection : connections)
        connection.join();
    for (int *fd : {&d->listenFd, &d->wake[0], &d->wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

quint16 Socks5Proxy::port() const
{
    return d->port;
}

int Socks5Proxy::connectionCount() const
{
    return d->accepted;
}

QStringList Socks5Proxy::targets() const
{
    std::lock_guard lock(d->mutex);
    return d->targets;
}

} // namespace Standin
