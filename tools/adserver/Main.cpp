// adserver: serves a catalogue folder to the game on the loopback address.
// Usage: adserver [FOLDER] [--port N]   (default: the sample catalogue beside this tool, port 8765)
#include "AdServer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string folder = ADSERVER_SAMPLE_DIR;
    int port = 8765;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (argv[i][0] != '-') {
            folder = argv[i];
        } else {
            std::fprintf(stderr, "usage: %s [FOLDER] [--port N]\n", argv[0]);
            return 2;
        }
    }
    adserver::AdServer server(folder);
    return server.Run(port) ? 0 : 1;
}
