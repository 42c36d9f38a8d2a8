// Durability with a real child process: the save helper is killed at many moments during saves, and
// each time the garage must load as exactly the list before or after the interrupted save, with
// every listed car's own picture. A size limit stands in for a full disk.
#include "tests/game/data/GarageFixture.h"
#include "tests/game/data/SaveHelperCars.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// A running save helper whose standard output we read line by line.
class Helper {
public:
    explicit Helper(std::vector<std::string> args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            std::string path = TOYCARS_SAVE_HELPER;
            argv.push_back(path.data());
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        m_Out = fds[0];
    }
    ~Helper() {
        Kill();
        if (m_Out >= 0) ::close(m_Out);
    }
    bool Started() const { return m_Pid > 0 && m_Out >= 0; }

    /// The next line, or empty when the helper ended or said nothing for 20 s.
    std::string Line() {
        for (;;) {
            auto nl = m_Buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = m_Buffer.substr(0, nl);
                m_Buffer.erase(0, nl + 1);
                Note(line);
                return line;
            }
            pollfd p{m_Out, POLLIN, 0};
            if (::poll(&p, 1, 20000) <= 0) return {};
            char chunk[256];
            ssize_t n = ::read(m_Out, chunk, sizeof chunk);
            if (n <= 0) return {};
            m_Buffer.append(chunk, std::size_t(n));
        }
    }
    /// SIGKILL, then every line it managed to write.
    void Kill() {
        if (m_Pid <= 0) return;
        ::kill(m_Pid, SIGKILL);
        Wait();
        while (!Line().empty()) {
        }
    }
    int Wait() {
        int status = 0;
        if (m_Pid > 0) ::waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        return status;
    }
    int lastBegun = 0, lastDone = 0;
    std::vector<long> saveMicros;

private:
    void Note(const std::string& line) {
        std::istringstream in(line);
        std::string word;
        int k = 0;
        in >> word >> k;
        if (word == "begin") lastBegun = k;
        if (word == "done") {
            lastDone = k;
            long us = 0;
            if (in >> us) saveMicros.push_back(us);
        }
    }
    pid_t m_Pid = -1;
    int m_Out = -1;
    std::string m_Buffer;
};

/// The garage after cars 1..k were saved in turn: newest first, at most 27.
std::vector<CarData> GarageAfter(int k) {
    std::vector<CarData> cars;
    for (int i = k; i >= 1 && cars.size() < std::size_t(MgrData::MaxCars); --i)
        cars.push_back(HelperCar(i));
    return cars;
}

class SaveDurabilityTest : public GarageFixture {
protected:
    /// The cars as loaded, with names dropped (they depend on the clock) after checking each
    /// car's picture is its own.
    std::vector<CarData> LoadedCars() {
        Boot();
        std::vector<CarData> cars = Saved();
        for (CarData& car : cars) {
            auto picture = data->LoadBodyPicture(car);
            EXPECT_TRUE(picture) << "car " << car._ID << " has no picture " << car._BodyName;
            if (picture) {
                EXPECT_EQ(picture->Data()[0] | picture->Data()[1] << 8, car._ID);
            }
            car._BodyName.clear();
        }
        return cars;
    }
};

TEST_F(SaveDurabilityTest, AKillAtAnyMomentOfASaveLeavesExactlyTheOldOrTheNewGarage) {
    engine.reset();
    long typical = 0;
    {
        Helper warmUp({dataDir, "loop", "4"});
        ASSERT_TRUE(warmUp.Started());
        while (!warmUp.Line().empty()) {
        }
        ASSERT_EQ(warmUp.Wait(), 0);
        ASSERT_EQ(warmUp.lastDone, 4);
        typical = *std::max_element(warmUp.saveMicros.begin(), warmUp.saveMicros.end());
    }
    int sawOld = 0, sawNew = 0;
    const int rounds = 48;
    for (int round = 0; round < rounds; ++round) {
        // Kill moments spread from at once to past the end of a typical save, over 1 to 3 saves.
        auto delay = std::chrono::microseconds(typical * 3 * (round % 16) / 16 / 2);
        int saves = 1 + round % 3;
        Helper helper({dataDir, "loop", std::to_string(saves)});
        ASSERT_TRUE(helper.Started());
        ASSERT_TRUE(helper.Line().starts_with("ready"));
        for (int s = 0; s < saves - 1; ++s) {
            helper.Line();
            helper.Line();
        }
        ASSERT_TRUE(helper.Line().starts_with("begin")) << "round " << round;
        std::this_thread::sleep_for(delay);
        helper.Kill();

        std::vector<CarData> loaded = LoadedCars();
        int k = helper.lastBegun;
        SCOPED_TRACE("round " + std::to_string(round) + ", killed during save " + std::to_string(k));
        EXPECT_FALSE(engine->Traced("log", "error")) << "no damage may follow a kill";
        if (loaded == GarageAfter(k)) {
            ++sawNew;
        } else {
            EXPECT_LT(helper.lastDone, k) << "a finished save was lost";
            EXPECT_EQ(loaded, GarageAfter(k - 1));
            ++sawOld;
        }
        EXPECT_TRUE(FilesStartingWith("garage.save.damaged").empty());
        engine.reset();
    }
    RecordProperty("old", sawOld);
    RecordProperty("new", sawNew);
    std::printf("kills: %d left the old garage, %d the new one (typical save %ld us)\n", sawOld, sawNew,
                typical);
}

TEST_F(SaveDurabilityTest, AFullDiskLeavesTheOldFileItsPicturesAndTheCarsInMemory) {
    for (int k = 1; k <= 2; ++k) {
        data->_Car = std::make_shared<CarData>(HelperCar(k));
        data->SaveCurrentCar(HelperPicture(k, false));
        now += 1;
    }
    std::string file = Bytes(InData("garage.save"));
    std::vector<std::pair<std::string, std::string>> pictures;
    for (auto& name : FilesStartingWith("Body"))
        pictures.emplace_back(name, Bytes(InData(name)));
    engine.reset();

    Helper helper({dataDir, "full"});
    ASSERT_TRUE(helper.Started());
    EXPECT_EQ(helper.Line(), "failed");
    EXPECT_EQ(helper.Line(), "cars 3"); // the child's list in memory still has the new car
    EXPECT_EQ(helper.Line(), "logged");
    EXPECT_EQ(helper.Wait(), 0);

    EXPECT_EQ(Bytes(InData("garage.save")), file);
    EXPECT_EQ(FilesStartingWith("Body").size(), pictures.size());
    for (auto& [name, bytes] : pictures)
        EXPECT_EQ(Bytes(InData(name)), bytes) << name;
    EXPECT_EQ(LoadedCars(), GarageAfter(2));
}

} // namespace
