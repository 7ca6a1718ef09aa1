// The save file as the game reads it at start-up: read from disk, laid over a
// fresh state, brought up to date, and written out again as --dump-state and
// the next save do.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_input.h"
#include "game/core/save_file.h"
#include "game/core/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_log();
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("hop-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    const game::SaveFile save(dir / "save.json");
    {
        std::ofstream out(save.path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (auto file = save.read()) {
        eng::Json state = game::new_state();
        game::lay_save_over(state, *file);
        (void)state.dump(1, ' ', false, eng::Json::error_handler_t::replace);
    }
    return 0;
}
