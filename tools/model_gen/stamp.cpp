/*
 * Fingerprints the running generator and keeps a text stamp among the assets, with the hash on its
 * first line and one output path on each line after it. A run is current only if the hash matches
 * and those paths, taken relative to the assets folder, still exist.
 */
#include "tools/model_gen/stamp.h"

#include <sstream>

#include "engine/core/md5.h"

namespace model_gen {

namespace {
const char* STAMP = "models/.stamp";
}

std::string generator_hash() {
    auto bytes = eng::read_text("/proc/self/exe");
    return bytes ? eng::md5_hex(*bytes) : std::string();
}

bool stamp_is_current(const eng::fs::path& assets, const std::string& hash) {
    // An unreadable executable gives an empty hash, which must never count as a match.
    if (hash.empty()) return false;
    auto text = eng::read_text(assets / STAMP);
    if (!text) return false;
    std::istringstream in(*text);
    std::string line;
    if (!std::getline(in, line) || line != hash) return false;
    while (std::getline(in, line))
        if (!line.empty() && !eng::fs::exists(assets / line)) return false;
    return true;
}

bool write_stamp(const eng::fs::path& assets, const std::string& hash,
                 const std::vector<std::string>& files) {
    std::string text = hash + "\n";
    for (const std::string& f : files)
        text += f + "\n";
    return eng::write_text_atomic(assets / STAMP, text);
}

}  // namespace model_gen
