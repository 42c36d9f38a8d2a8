/*
 * Serves one folder over HTTP on the loopback address. Start and Run both go through Bind, which
 * builds a new server, mounts the folder and takes the port; Start then listens on its own thread,
 * while Run blocks the caller. The server's logger raises a request count that other threads may
 * read, so the count is atomic.
 */
#include "AdServer.h"

#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace adserver {

struct AdServer::Runner {
    std::thread thread;
    std::atomic<int> requests{0};
};

AdServer::AdServer(std::string folder) : m_Folder(std::move(folder)), m_Runner(std::make_unique<Runner>()) {}

AdServer::~AdServer() {
    Stop();
}

bool AdServer::Bind(int port) {
    std::error_code ec;
    if (!std::filesystem::is_directory(m_Folder, ec)) {
        std::fprintf(stderr, "adserver: %s is not a folder\n", m_Folder.c_str());
        return false;
    }
    m_Server = std::make_unique<httplib::Server>();
    // The same catalogue under every base path; httplib refuses paths that climb out of it.
    for (const char* base : {"/ad2/", "/adtop/", "/AD/", "/"})
        m_Server->set_mount_point(base, m_Folder);
    m_Server->set_logger(
        [runner = m_Runner.get()](const httplib::Request&, const httplib::Response&) { ++runner->requests; });
    // bind_to_any_port returns the port it got, while bind_to_port just tells success, so the
    // asked number is kept or turned into -1.
    m_Port = port == 0 ? m_Server->bind_to_any_port("127.0.0.1")
                       : (m_Server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (m_Port < 0) std::fprintf(stderr, "adserver: cannot listen on 127.0.0.1:%d\n", port);
    return m_Port >= 0;
}

int AdServer::Start(int port) {
    if (!Bind(port)) return -1;
    m_Runner->thread = std::thread([server = m_Server.get()] { server->listen_after_bind(); });
    // A Stop that came before the listening began would be missed.
    while (!m_Server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_Port;
}

bool AdServer::Run(int port) {
    if (!Bind(port)) return false;
    std::printf("adserver: serving %s at %s\n", m_Folder.c_str(), Root().c_str());
    // Flushed because the next call blocks and a piped stdout would hold the address back.
    std::fflush(stdout);
    return m_Server->listen_after_bind();
}

void AdServer::Stop() {
    // Stopping comes first: it makes listen_after_bind return, without which the join would wait
    // forever.
    if (m_Server) m_Server->stop();
    if (m_Runner && m_Runner->thread.joinable()) m_Runner->thread.join();
}

std::string AdServer::Root() const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + "/";
}

int AdServer::Requests() const {
    return m_Runner->requests.load();
}

} // namespace adserver
