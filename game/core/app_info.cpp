#include "game/core/app_info.h"

#include "engine/core/files.h"

namespace game {

void init_folders() {
    eng::set_user_dir_name(USER_DIR_NAME);
    (void)eng::user_dir();  // created at start-up, before anything reads it
}

}  // namespace game
