/*
 * Serves canned answers over plain sockets from one background thread. The constructor listens
 * before it starts that thread, so a client can connect as soon as it returns. serve() accepts one
 * connection at a time, and answer() reads one request, looks up its path and writes the reply.
 * Tests steer it meanwhile through atomics and the mutex around the routes; the listening socket
 * and the held connections belong to the thread until it is joined.
 */
#include "tests/platform/http_test_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qv::test {

namespace {

constexpr int kMaxConnections = 400;
constexpr auto kLifetime = std::chrono::seconds(60);

int listenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname reads back which one.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("bind");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

bool sendAll(int fd, const char* data, std::size_t size, std::size_t& sent) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a client that has left into an error, instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

HttpTestServer::HttpTestServer(Mode mode) : mode_(mode) {
    listenFd_ = listenOnLoopback(port_);
    if (listen(listenFd_, 16) != 0) {
        close(listenFd_);
        throw std::runtime_error("listen");
    }
    thread_ = std::thread([this] { serve(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_.store(true);
    // Joined first, so the thread no longer uses the descriptors closed below.
    thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
    for (int fd : held_) close(fd);
}

void HttpTestServer::route(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

int HttpTestServer::closedPort() {
    int port = 0;
    // Bound but never listened on, then closed, so a connection to the port is refused.
    close(listenOnLoopback(port));
    return port;
}

void HttpTestServer::serve() {
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    int connections = 0;
    while (!stopping_.load() && connections < kMaxConnections && std::chrono::steady_clock::now() < end) {
        if (!listening_.load()) {
            // Closed here and not in closeListener(), as this thread may be polling the
            // descriptor. The -1 keeps it from being closed twice.
            if (listenFd_ >= 0) close(listenFd_);
            listenFd_ = -1;
            usleep(20'000);
            continue;
        }
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++connections;
        if (mode_.load() == Mode::Silent) {
            held_.push_back(fd);
            continue;
        }
        answer(fd);
        close(fd);
    }
}

void HttpTestServer::answer(int fd) {
    timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    // The request head, read with a bound on time and size.
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    // Counted before the reply goes out, so a client may still be waiting when requests() rises.
    ++requests_;
    std::size_t sent = 0;
    if (mode_.load() == Mode::Garbage) {
        std::mt19937 random(7);
        std::string noise(2048, '\0');
        for (auto& c : noise) c = static_cast<char>(random());
        sendAll(fd, noise.data(), noise.size(), sent);
        return;
    }
    // "GET /x HTTP/1.1" has blanks at 3 and 6, so the path starts at 4 and is 6 - 3 - 1 = 2 long.
    // A query stays part of the path.
    const std::size_t methodEnd = request.find(' ');
    const std::string method = request.substr(0, methodEnd);
    const std::size_t pathEnd = request.find(' ', methodEnd + 1);
    const std::string path = request.substr(methodEnd + 1, pathEnd - methodEnd - 1);
    Route r;
    {
        // The route is copied out, so a slow send doesn't hold up route().
        std::lock_guard lock(mutex_);
        const auto it = routes_.find(path);
        r = it != routes_.end() ? it->second : Route{404, "<html><title>Not here</title></html>"};
    }
    const std::size_t total = std::max(r.repeatTo, r.body.size());
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " Whatever\r\nContent-Type: " + r.contentType + "\r\n";
    if (r.announceLength) head += "Content-Length: " + std::to_string(total) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!sendAll(fd, head.data(), head.size(), sent) || method == "HEAD" || r.body.empty()) return;
    // Starts again from 0 so that the head isn't counted as body.
    sent = 0;
    while (sent < total) {
        // A body of 3000 bytes repeated to 8192 goes out as 3000, 3000 and 2192.
        const std::size_t n = std::min(r.body.size(), total - sent);
        if (!sendAll(fd, r.body.data(), n, sent)) break;
    }
    lastBodySent_.store(sent);
}

} // namespace qv::test
