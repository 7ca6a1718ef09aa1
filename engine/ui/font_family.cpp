/*
 * Finds the font files on disk and builds, per weight, a Font whose chain is the main face
 * followed by the fallbacks. The constructor settles once whether main faces come from the
 * variable file or from static ones, and main_face() follows that choice. Opened faces are cached
 * by path and weight and finished fonts by weight, so repeated requests return the same objects,
 * glyph atlas included.
 */
#include "engine/ui/font_family.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace eng {

namespace fs = std::filesystem;

FontSources FontSources::game_default() {
    FontSources s;
    fs::path fonts = data_dir() / "fonts";
    s.variable = fonts / "Rubik-Variable.ttf";
    s.static_dir = fonts;
    s.static_prefix = "Rubik_";
    s.fallbacks = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
         "/usr/share/fonts/truetype/symbola/Symbola.ttf",
         "/usr/share/fonts/truetype/ancient-scripts/Symbola.ttf"},
        {"/usr/share/fonts/truetype/inter-vf/Inter.var.ttf",
         "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf"},
    };
    return s;
}

FontFamily::FontFamily(FontSources sources) : sources_(std::move(sources)) {
    std::error_code ec;
    // The error_code overload makes a failed lookup count as a missing file instead of throwing.
    if (!sources_.variable.empty() && fs::exists(sources_.variable, ec)) {
        // Opened at weight 0, the axis default, to see whether a weight axis exists. Without one,
        // all weights would look alike, so the static files are preferred.
        auto probe = face(sources_.variable, 0);
        use_variable_ = probe && probe->has_weight_axis();
        if (probe && !use_variable_)
            log_warn("font has no weight axis, using static weights: " +
                     sources_.variable.string());
    }
    if (!use_variable_ && !sources_.static_dir.empty()) {
        // A missing or unreadable folder sets ec and ends the loop, leaving static_files_ as it
        // is.
        for (fs::directory_iterator it(sources_.static_dir, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (name.rfind(sources_.static_prefix, 0) != 0 || it->path().extension() != ".ttf" ||
                name.find("Italic") != std::string::npos)
                continue;
            // The weight is the number right after the prefix: in "Rubik_700Bold.ttf" atoi reads
            // 700 and stops at the B. Names without a digit there are skipped.
            const char* digits = name.c_str() + sources_.static_prefix.size();
            if (!std::isdigit(static_cast<unsigned char>(*digits))) continue;
            static_files_[std::atoi(digits)] = it->path();
        }
    }
    // The break leaves only the inner loop, so each entry adds at most one file and the order of
    // entries becomes the order of the chain.
    for (const auto& places : sources_.fallbacks)
        for (const auto& p : places)
            if (fs::exists(p, ec)) {
                fallback_files_.push_back(p);
                break;
            }
    if (!use_variable_ && static_files_.empty())
        log_warn("no font family files in " + sources_.static_dir.string() +
                 "; drawing text with the fallback faces");
}

std::shared_ptr<FontFace> FontFamily::face(const fs::path& path, int weight) {
    auto key = std::make_pair(path.string(), weight);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    auto f = FontFace::open(path, weight);
    // A static face is the same at every weight: share it.
    if (f && !f->is_variable() && weight != 0) {
        faces_[{path.string(), 0}] = f;
    }
    // A failed open is stored too, as null, so the same path and weight are not tried and logged
    // again.
    faces_[key] = f;
    return f;
}

std::shared_ptr<FontFace> FontFamily::main_face(int weight) {
    if (use_variable_) return face(sources_.variable, weight);
    if (static_files_.empty()) return nullptr;
    // The nearest weight; between two equally near, the heavier one.
    auto best = static_files_.begin();
    // The map runs from light to heavy, so <= lets a later, heavier weight win a tie. Asked for
    // 400 with 300 and 500 present, both are 100 away and 500 is taken.
    for (auto it = static_files_.begin(); it != static_files_.end(); ++it)
        if (std::abs(it->first - weight) <= std::abs(best->first - weight)) best = it;
    return face(best->second, 0);
}

std::shared_ptr<Font> FontFamily::font(int weight) {
    auto it = fonts_.find(weight);
    if (it != fonts_.end()) return it->second;
    std::vector<std::shared_ptr<FontFace>> chain;
    // May be null when the family has no files. Font drops null entries, so the fallbacks then
    // lead the chain.
    chain.push_back(main_face(weight));
    for (const auto& p : fallback_files_) {
        // Weight 0 comes first because only an opened face can tell whether it is variable. A
        // static fallback stays this one object in the fonts of all weights.
        auto f = face(p, 0);
        // Variable fallbacks follow the weight too.
        if (f && f->is_variable() && f->has_weight_axis()) f = face(p, weight);
        chain.push_back(f);
    }
    auto font = std::make_shared<Font>(std::move(chain));
    fonts_[weight] = font;
    return font;
}

// Ascending, as the map is ordered by weight.
std::vector<int> FontFamily::static_weights() const {
    std::vector<int> out;
    for (const auto& [w, p] : static_files_)
        out.push_back(w);
    return out;
}

FontFamily& FontFamily::shared() {
    // Built on the first call, which is when the data folder is looked up and the files are
    // searched.
    static FontFamily family(FontSources::game_default());
    return family;
}

}  // namespace eng
