#pragma once
// The maker's web site for the end-to-end test: an HTTP server on 127.0.0.1 that the app reaches as
// its proxy (http_proxy), so the app's own site setting is kept and nothing leaves the machine. It
// answers by path, whatever host was asked for. Bounded: it serves a limited number of requests and
// stops by itself after a few minutes.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class LocalSite {
public:
    LocalSite();
    ~LocalSite();
    LocalSite(const LocalSite&) = delete;
    LocalSite& operator=(const LocalSite&) = delete;

    void page(const std::string& path, const std::string& html);
    int port() const { return port_; }
    // The request lines seen, "METHOD path", in order.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> pages_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace qv::test
