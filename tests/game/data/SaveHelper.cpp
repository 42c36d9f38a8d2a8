// A child process for the durability tests: boots the game on a data folder and saves cars, telling
// its parent on standard output when each save begins and ends, so the parent can kill it mid-save.
//   save_helper DIR loop N   saves the next N numbered cars, printing "ready K", "begin K", "done K US"
//   save_helper DIR full     saves one car with a file size limit of 64 bytes, as on a full disk
#include "game/core/App.h"
#include "game/data/MgrData.h"
#include "tests/game/data/SaveHelperCars.h"
#include "tests/support/TestEngine.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void Say(const std::string& line) {
    std::string out = line + "\n";
    ssize_t n = ::write(1, out.data(), out.size());
    (void)n;
}

int NextNumber(const MgrData& data) {
    int last = 0;
    for (auto& car : data._CarDatas)
        last = std::max(last, car->_ID);
    return last + 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::string dir = argv[1], mode = argv[2];
    TestEngine engine(TestEngine::GameContentDir(), dir);
    MgrData* data = App::Data();
    if (!data) return 4;
    engine.Step();
    int k = NextNumber(*data);

    if (mode == "full") {
        std::signal(SIGXFSZ, SIG_IGN); // writes past the limit then fail with EFBIG instead
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        data->_Car = std::make_shared<CarData>(HelperCar(k));
        bool saved = data->SaveCurrentCar(HelperPicture(k, true));
        Say(saved ? "saved" : "failed");
        Say("cars " + std::to_string(data->_CarDatas.size()));
        if (engine.Traced("log", "error Could not save garage.save")) Say("logged");
        return 0;
    }

    int count = argc > 3 ? std::atoi(argv[3]) : 1;
    Say("ready " + std::to_string(k));
    for (int i = 0; i < count; ++i, ++k) {
        data->_Car = std::make_shared<CarData>(HelperCar(k));
        eng::Image picture = HelperPicture(k, false);
        Say("begin " + std::to_string(k));
        auto start = std::chrono::steady_clock::now();
        if (!data->SaveCurrentCar(picture)) return 3;
        auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        Say("done " + std::to_string(k) + " " + std::to_string(us.count()));
    }
    return 0;
}
