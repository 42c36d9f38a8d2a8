#pragma once
// A small ad server for development and tests: serves a catalogue folder ("AdConfig.json",
// "AdTopConfig.json", "Texture/...") on the loopback address, under every base path the game asks
// ("/ad2/", "/adtop/", "/AD/") and at the root.
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace adserver {

class AdServer {
public:
    /// Serves `folder`; nothing listens until Start.
    explicit AdServer(std::string folder);
    /// Stops the server if it runs.
    ~AdServer();
    AdServer(const AdServer&) = delete;
    AdServer& operator=(const AdServer&) = delete;

    /// Listens on 127.0.0.1:`port` (0: a free port the system picks) on a thread of its own;
    /// returns the port, or -1 when the folder is missing or the port cannot be bound.
    int Start(int port = 0);
    /// Listens on the calling thread until Stop (the command's way).
    bool Run(int port);
    void Stop();
    /// "http://127.0.0.1:PORT/", the root to give the game.
    std::string Root() const;
    /// Requests answered so far.
    int Requests() const;

private:
    bool Bind(int port);
    std::string m_Folder;
    std::unique_ptr<httplib::Server> m_Server;
    struct Runner;
    std::unique_ptr<Runner> m_Runner;
    int m_Port = -1;
};

} // namespace adserver
