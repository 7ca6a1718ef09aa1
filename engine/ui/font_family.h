#pragma once
// A typeface family loaded once and handed out per weight. The main face of
// a weight comes from a variable font's 'wght' axis when that file exists,
// else from the static file of the nearest weight; every weight shares the
// same chain of fallback faces for glyphs the family lacks.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/font.h"

namespace eng {

struct FontSources {
    // A variable font with a 'wght' axis; used when the file exists.
    std::filesystem::path variable;
    // Otherwise static files "<static_prefix><weight><Name>.ttf" in this
    // folder (italics are skipped).
    std::filesystem::path static_dir;
    std::string static_prefix;
    // Fallback faces, in order; each entry lists places to look for one face
    // and the first that exists is taken. Variable ones get the weight.
    std::vector<std::vector<std::filesystem::path>> fallbacks;

    // The game's family: Rubik from the data folder's fonts/, then DejaVu
    // Sans, Symbola and Inter from the system.
    static FontSources game_default();
};

class FontFamily {
  public:
    explicit FontFamily(FontSources sources);

    // The font of this weight, built on first request and kept for the run.
    std::shared_ptr<Font> font(int weight);
    // Whether the main faces come from the variable file.
    bool uses_variable() const { return use_variable_; }
    // The weights available as static files (empty with a variable font).
    std::vector<int> static_weights() const;

    // One family for the whole game, built from game_default() on first use.
    static FontFamily& shared();

  private:
    std::shared_ptr<FontFace> face(const std::filesystem::path& path, int weight);
    std::shared_ptr<FontFace> main_face(int weight);

    FontSources sources_;
    bool use_variable_ = false;
    std::map<int, std::filesystem::path> static_files_;
    std::vector<std::filesystem::path> fallback_files_;
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> faces_;
    std::map<int, std::shared_ptr<Font>> fonts_;
};

}  // namespace eng
