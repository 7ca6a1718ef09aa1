// The save file as the game reads it at start-up: read from disk, laid over a
// fresh state, brought up to date, and written out again as --dump-state and
// the next save do.
#include "fuzz_input.h"
#include "game/core/save_file.h"
#include "game/core/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_log();
    static const std::filesystem::path dir = fuzz::scratch_dir("save");
    const game::SaveFile save(dir / "save.json");
    fuzz::write_file(save.path(), data, size);
    if (auto file = save.read()) {
        eng::Json state = game::new_state();
        game::lay_save_over(state, *file);
        (void)state.dump(1, ' ', false, eng::Json::error_handler_t::replace);
    }
    return 0;
}
