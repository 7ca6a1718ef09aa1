#include "game/core/app_info.h"

#include <string>

#include "engine/core/files.h"

namespace game {

void init_folders(std::string_view harness) {
    std::string name = USER_DIR_NAME;
    // The tour reads the real save; the others play a state of their own.
    if (!harness.empty() && harness != "tour") name += "/harness/" + std::string(harness);
    eng::set_user_dir_name(name);
    (void)eng::user_dir();  // created at start-up, before anything reads it
}

}  // namespace game
