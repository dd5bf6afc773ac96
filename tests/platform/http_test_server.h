#pragma once
// A small HTTP server for the network tests: 127.0.0.1 only, an ephemeral port, one thread. It is
// bounded: it serves a limited number of connections and stops by itself after a minute.

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class HttpTestServer {
public:
    enum class Mode {
        Answer,  // answers each request from its routes (404 for others)
        Silent,  // accepts and never answers
        Garbage, // answers with bytes that are not HTTP, then closes
    };

    struct Route {
        int status = 200;
        std::string body;
        // When above the body's size, the body is sent again and again up to this many bytes.
        std::size_t repeatTo = 0;
        // Without a Content-Length the body runs until the server closes.
        bool announceLength = true;
        std::string contentType = "text/html";
    };

    explicit HttpTestServer(Mode mode = Mode::Answer);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    void route(const std::string& path, Route route);
    void setMode(Mode mode) { mode_.store(mode); }
    // Stops listening: later connections are refused.
    void closeListener() { listening_.store(false); }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_.load(); }
    // Body bytes the server got out for the latest answer (less than the whole when the client left).
    std::size_t lastBodySent() const { return lastBodySent_.load(); }

    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort();

private:
    void serve();
    void answer(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<Mode> mode_;
    std::atomic<bool> listening_{true};
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::atomic<std::size_t> lastBodySent_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<int> held_; // silent connections, closed when the server stops
    std::thread thread_;
};

} // namespace qv::test
