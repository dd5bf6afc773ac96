/*
 * Serves fixed HTML pages over HTTP on the loopback address from one background thread. The
 * constructor binds and listens before it starts the thread, so port() is valid and clients can
 * connect as soon as it returns. serve() accepts connections one after another, and answer() reads
 * a request, records it, looks up the page and replies. The pages and the request log are shared
 * with the test's thread under mutex_; stopping_ is atomic and ends the loop.
 */
#include "tests/app/driver/local_site.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qv::test {

namespace {

constexpr int kMaxRequests = 2000;
constexpr auto kLifetime = std::chrono::minutes(5);

// "http://host:port/path?q" (proxy form) or "/path?q": the path.
std::string pathOf(std::string target) {
    if (const auto scheme = target.find("://"); scheme != std::string::npos) {
        const auto slash = target.find('/', scheme + 3);
        target = slash == std::string::npos ? "/" : target.substr(slash);
    }
    if (const auto query = target.find('?'); query != std::string::npos) target.resize(query);
    return target.empty() ? "/" : target;
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send() may take just part of the data, so the rest is offered again. MSG_NOSIGNAL turns
        // a client that hung up into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

LocalSite::LocalSite() {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd_, 32) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listenFd_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LocalSite::~LocalSite() {
    stopping_ = true;
    // The thread uses listenFd_ until it ends, so the socket is closed after the join. The wait
    // can include a request still being answered.
    thread_.join();
    close(listenFd_);
}

// A page may be added or replaced while the server runs; the next request for that path sees it.
void LocalSite::page(const std::string& path, const std::string& html) {
    std::lock_guard lock(mutex_);
    pages_[path] = html;
}

std::vector<std::string> LocalSite::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalSite::serve() {
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    int served = 0;
    while (!stopping_ && served < kMaxRequests && std::chrono::steady_clock::now() < end) {
        pollfd p{listenFd_, POLLIN, 0};
        // The short timeout brings the loop back to its conditions about every 50 ms when nobody
        // connects, so stopping_ is noticed soon.
        if (poll(&p, 1, 50) <= 0) continue;
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        answer(fd);
        close(fd);
        ++served;
    }
}

void LocalSite::answer(int fd) {
    std::string request;
    char buffer[2048];
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Reads up to the blank line that ends the headers, within 64 KiB or so and about three
    // seconds, so that a silent client cannot hold up the single thread for long. A request body
    // is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
           std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        // A client that closes before its headers are complete gets no reply and leaves no entry
        // in the log.
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto firstSpace = request.find(' ');
    const auto secondSpace = request.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) return;
    const std::string method = request.substr(0, firstSpace);
    const std::string path = pathOf(request.substr(firstSpace + 1, secondSpace - firstSpace - 1));

    std::string body;
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        // Logged before the lookup, so requests answered with 404 show up too. The page is copied
        // out so that the lock is not held while sending.
        requests_.push_back(method + " " + path);
        if (auto it = pages_.find(path); it != pages_.end()) {
            body = it->second;
            found = true;
        }
    }
    std::string reply = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    reply += "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
             std::to_string(body.size()) + "\r\n\r\n";
    // A HEAD reply still states the length of the page but carries no body.
    if (method != "HEAD") reply += body;
    sendAll(fd, reply);
}

} // namespace qv::test
