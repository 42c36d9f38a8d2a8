#pragma once
// Points HOME and XDG_CONFIG_HOME into a new temporary folder for the life of the object, so the
// desktop's user folders (pictures) are the test's own; everything is put back and removed after.
#include "tests/support/TestEngine.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TempHome {
public:
    TempHome() : m_Home(TestEngine::MakeTempDir()) {
        Set("HOME", m_Home);
        Set("XDG_CONFIG_HOME", m_Home + "/.config");
    }
    ~TempHome() {
        for (auto& [name, value] : m_Saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        std::error_code ec;
        std::filesystem::remove_all(m_Home, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_Home; }
    /// Regular files anywhere below the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(m_Home))
            if (entry.is_regular_file()) out.push_back(entry.path().string());
        return out;
    }
    /// Sets an environment variable until the end of the object's life.
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::string m_Home;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};
