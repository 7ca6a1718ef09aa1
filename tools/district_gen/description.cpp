/*
 * Reads a district folder's five JSON files into one Description, reporting each failure and
 * carrying on, so one load shows every unreadable file.
 */
#include "description.h"

namespace district_gen {

Description Description::load(const std::filesystem::path& dir, Report& report) {
    Description d;
    d.id = dir.filename().string();
    // Same order as FILES, because the loop pairs the two by index.
    eng::Json* parts[] = {&d.plan, &d.people, &d.orders, &d.events, &d.lighting};
    for (size_t k = 0; k < std::size(FILES); ++k) {
        std::filesystem::path p = dir / (std::string(FILES[k]) + ".json");
        auto text = eng::read_text(p);
        if (!text) {
            report.fault("cannot open " + p.string());
            *parts[k] = eng::Json::object();
            continue;
        }
        // Added before parsing, so a file with broken JSON still counts towards the stamp.
        d.source_text += std::string(FILES[k]) + "\n" + *text + "\n";
        eng::Json j = eng::Json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded() || !j.is_object()) {
            report.fault(p.string() + " is not a JSON object");
            *parts[k] = eng::Json::object();
            continue;
        }
        *parts[k] = std::move(j);
    }
    return d;
}

}  // namespace district_gen
