#pragma once
// Runs the district generator as the build does, on description files
// written into a fresh folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace district_gen_test {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string output;
};

inline fs::path tool() {
    // The tests live in <build>/tests, the generator in <build>/tools.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
           "district_gen";
}

inline eng::Json fixture() {
    auto j = eng::load_json_file(fs::path(HOP_FIXTURES_DIR) / "districts" / "tiny.json");
    return j ? *j : eng::Json::object();
}

class DistrictGen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps two builds' test runs on one machine apart.
        root_ = fs::temp_directory_path() /
                ("district_gen_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "_" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes the description files of `bundle` as district `id`.
    void write(const eng::Json& bundle, const std::string& id = "tiny") {
        fs::path dir = root_ / "content" / "districts" / id;
        fs::create_directories(dir);
        for (const auto& [part, j] : bundle.items())
            ASSERT_TRUE(eng::write_text_atomic(dir / (part + ".json"), j.dump(1)));
    }
    ToolRun run() { return run_on(root_ / "content"); }
    ToolRun run_on(const fs::path& content) {
        std::string cmd = tool().string() + " --assets " + (root_ / "assets").string() +
                          " --content " + content.string() + " 2>&1";
        ToolRun r;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 512> buf;
        while (fgets(buf.data(), buf.size(), p))
            r.output += buf.data();
        r.status = pclose(p);
        return r;
    }
    fs::path levels() const { return root_ / "assets" / "levels"; }
    // Puts a model catalogue where model_gen writes it.
    void catalogue(const std::string& text) {
        fs::create_directories(root_ / "assets" / "models");
        ASSERT_TRUE(eng::write_text_atomic(root_ / "assets" / "models" / "catalog.json", text));
    }

    fs::path root_;
};

}  // namespace district_gen_test
