#pragma once
// The generator skips its work when the stamp left by its last run names
// the same generator build and every file it wrote is still there.
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace model_gen {

// MD5 of the running executable: any change to the generator's code changes
// it, so outputs are rebuilt exactly when they could differ.
std::string generator_hash();
bool stamp_is_current(const eng::fs::path& assets, const std::string& hash);
bool write_stamp(const eng::fs::path& assets, const std::string& hash,
                 const std::vector<std::string>& files);

}  // namespace model_gen
