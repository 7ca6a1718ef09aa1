#pragma once
// Writes models under the assets folder and remembers what was written, for
// the catalogue and the up-to-date stamp.
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/meshgen/model.h"
#include "tools/model_gen/catalog.h"

namespace model_gen {

class Output {
  public:
    explicit Output(eng::fs::path assets) : assets_(std::move(assets)) {}

    // Writes assets/<folder>/<entry.id>.gltf and catalogues it.
    void write(const eng::meshgen::Model& model, std::string_view folder, CatalogEntry entry);
    // Catalogues an already written model under a second id (same file).
    void alias(const std::string& id, const std::string& of);
    // Writes the catalogue; false when any write failed.
    bool finish();

    const std::vector<CatalogEntry>& entries() const { return entries_; }
    // Every file written, relative to the assets folder.
    const std::vector<std::string>& files() const { return files_; }

  private:
    eng::fs::path assets_;
    std::vector<CatalogEntry> entries_;
    std::vector<std::string> files_;
    bool ok_ = true;
};

}  // namespace model_gen
