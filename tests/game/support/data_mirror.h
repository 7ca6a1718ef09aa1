#pragma once
// A game data folder that is a real one but for the district files a test
// changes: every entry links to the original, and the levels folder holds a
// link per file, so a district can be taken away, made a second name for
// another, or given a file of the test's own without copying the assets.
// Tests built on it do not depend on which districts the game ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"

namespace game_test {

class DataMirror {
  public:
    // Mirrors `real` inside `at` (a folder of the test's own).
    DataMirror(const std::filesystem::path& real, const std::filesystem::path& at)
        : real_(std::filesystem::absolute(real)), root_(at / "data") {
        namespace fs = std::filesystem;
        fs::create_directories(root_ / "levels");
        for (const auto& e : fs::directory_iterator(real_))
            if (e.path().filename() != "levels")
                fs::create_directory_symlink(e.path(), root_ / e.path().filename());
        if (fs::is_directory(real_ / "levels"))
            for (const auto& e : fs::directory_iterator(real_ / "levels"))
                fs::create_symlink(fs::canonical(e.path()), levels() / e.path().filename());
    }

    // The game reads this folder from now until the mirror goes.
    void use() {
        if (!used_) old_ = eng::data_dir();
        used_ = true;
        eng::set_data_dir(root_);
    }
    ~DataMirror() {
        if (used_) eng::set_data_dir(old_);
    }
    DataMirror(const DataMirror&) = delete;
    DataMirror& operator=(const DataMirror&) = delete;

    const std::filesystem::path& path() const { return root_; }
    std::filesystem::path levels() const { return root_ / "levels"; }

    // District `id` has none of its four files.
    void drop_district(const std::string& id) {
        for (const char* part : PARTS)
            std::filesystem::remove(levels() / (id + part));
    }
    // District `id` reads the four files of district `as` (its ground too).
    void alias_district(const std::string& id, const std::string& as) {
        drop_district(id);
        for (const char* part : PARTS)
            std::filesystem::create_symlink(std::filesystem::canonical(levels() / (as + part)),
                                            levels() / (id + part));
    }
    // A levels file of the test's own, in place of any link.
    void write_level(const std::string& name, const std::string& text) {
        std::filesystem::remove(levels() / name);
        ASSERT_TRUE(eng::write_text_atomic(levels() / name, text));
    }
    // The text of a levels file as the game would read it.
    std::string read_level(const std::string& name) const {
        return eng::read_text(levels() / name).value_or("");
    }
    void remove_level(const std::string& name) { std::filesystem::remove(levels() / name); }

  private:
    static constexpr const char* PARTS[] = {"_layout.json", "_population.json", "_orders.json",
                                            "_events.json"};
    std::filesystem::path real_;
    std::filesystem::path root_;
    std::filesystem::path old_;
    bool used_ = false;
};

// `depth` arrays one inside the other: the shape of a file that used to
// overflow the stack of every reader.
inline std::string nested_arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

}  // namespace game_test
