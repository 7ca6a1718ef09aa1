/*
 * Writes each model to disk while collecting catalogue entries and file names, then writes the
 * catalogue from them. Failures only clear ok_, so the run carries on and finish() reports them.
 * Call finish() last, because models added later would miss the catalogue.
 */
#include "tools/model_gen/output.h"

#include "engine/core/log.h"
#include "engine/meshgen/gltf_writer.h"

namespace model_gen {

void Output::write(const eng::meshgen::Model& model, std::string_view folder, CatalogEntry entry) {
    std::string rel = std::string(folder) + "/" + entry.id + ".gltf";
    if (!eng::meshgen::write_gltf(model, assets_ / rel)) ok_ = false;
    files_.push_back(rel);
    files_.push_back(std::string(folder) + "/" + entry.id + ".bin");
    entry.gltf = "assets/" + rel;
    // A zero size asks for measuring. Bounds in x from -1 to 3 give a width of 6, twice the
    // farther side.
    if (entry.size == glm::vec3(0.0f)) {
        eng::meshgen::Aabb b = model.bounds();
        // Footprints are centred on the origin, so the size spans both sides.
        entry.size = {2.0f * std::max(-b.lo.x, b.hi.x), b.hi.y, 2.0f * std::max(-b.lo.z, b.hi.z)};
    }
    entries_.push_back(std::move(entry));
}

void Output::alias(const std::string& id, const std::string& of) {
    for (const CatalogEntry& e : entries_) {
        if (e.id != of) continue;
        // Copied before the push_back, which may move the entries and leave e dangling.
        CatalogEntry copy = e;
        copy.id = id;
        copy.tags.push_back("same_as_" + of);
        entries_.push_back(std::move(copy));
        return;
    }
    eng::log_error("model_gen: no model " + of + " to alias as " + id);
    ok_ = false;
}

bool Output::finish() {
    std::string rel = "models/catalog.json";
    std::error_code ec;
    eng::fs::create_directories(assets_ / "models", ec);
    std::string text = catalog_json(entries_).dump(1) + "\n";
    auto old = eng::read_text(assets_ / rel);
    // An unchanged catalogue is left untouched on disk.
    if ((!old || *old != text) && !eng::write_text_atomic(assets_ / rel, text)) {
        eng::log_error("model_gen: cannot write " + (assets_ / rel).string());
        ok_ = false;
    }
    files_.push_back(rel);
    return ok_;
}

}  // namespace model_gen
