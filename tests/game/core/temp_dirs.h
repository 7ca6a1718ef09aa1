#pragma once
// A private user data folder for one test, so saves and settings written by
// a test never touch the developer's own or another test's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace game_test {

namespace fs = std::filesystem;

class TempUserDir {
  public:
    TempUserDir() {
        std::string tmpl = (fs::temp_directory_path() / "hop-core-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
        eng::set_user_dir_name("hop-courier");
    }
    ~TempUserDir() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TempUserDir(const TempUserDir&) = delete;
    TempUserDir& operator=(const TempUserDir&) = delete;

    const fs::path& root() const { return root_; }
    fs::path user() const { return eng::user_dir(); }

  private:
    fs::path root_;
};

// Collects log lines for the life of the object.
class LogCapture {
  public:
    LogCapture() {
        old_ =
            eng::set_log_sink([this](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { eng::set_log_sink(std::move(old_)); }
    bool has(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    eng::LogSink old_;
};

}  // namespace game_test
