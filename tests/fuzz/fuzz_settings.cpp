// settings.json as the game reads it: every key checked, then written back.
#include "fuzz_input.h"
#include "game/core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_log();
    auto file = eng::parse_json(fuzz::text_of(data, size), "settings.json");
    if (!file || !file->is_object()) return 0;
    game::Settings settings;
    settings.overlay(*file);
    settings.apply_music_default();
    (void)settings.to_json().dump(-1, ' ', false, eng::Json::error_handler_t::replace);
    return 0;
}
