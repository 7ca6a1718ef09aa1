/*
 * Bridges script on the page to the running interface in web builds. Functions installed on Module
 * call exported C functions, which query the UiSystem last given to set_page_probe(). Text and
 * results cross through static buffers in the program's memory, so a returned pointer is good only
 * until the next call that refills its buffer.
 */
#include "engine/ui/page_probe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <array>
#include <string>

#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#endif

namespace eng {

#ifdef __EMSCRIPTEN__

namespace {

// Not owned. Null means no interface, and the exported functions then give a null, zero or empty
// answer.
const UiSystem* probed = nullptr;
std::string asked;
std::array<float, 4> found{};
std::string texts;

}  // namespace

extern "C" {

// Hands out room for the UTF-8 bytes of the wanted text; it must be called and filled before
// hop_probe_find_button(), which reads the same string.
EMSCRIPTEN_KEEPALIVE char* hop_probe_text(int length) {
    asked.assign(size_t(length > 0 ? length : 0), '\0');
    return asked.data();
}

EMSCRIPTEN_KEEPALIVE float* hop_probe_find_button() {
    Button* b = probed ? probed->find_button(asked) : nullptr;
    if (!b) return nullptr;
    Rect2 r = UiSystem::window_rect(*b);
    // The page speaks CSS pixels; the interface lays out in drawable ones.
    glm::vec2 scale = Input::get().pointer_scale();
    // At a pointer scale of 2, a button at x = 300 and 120 wide is reported at 150 and 60 wide.
    found = {r.pos.x / scale.x, r.pos.y / scale.y, r.size.x / scale.x, r.size.y / scale.y};
    return found.data();
}

EMSCRIPTEN_KEEPALIVE float hop_probe_smallest_text() {
    return probed ? probed->smallest_text() / Input::get().pointer_scale().y : 0.0f;
}

EMSCRIPTEN_KEEPALIVE const char* hop_probe_texts() {
    Json list = Json::array();
    if (probed)
        for (std::string& t : probed->visible_texts())
            list.push_back(std::move(t));
    // Invalid UTF-8 is replaced, where the strict handler would throw. The static string keeps the
    // characters alive after the return.
    texts = list.dump(-1, ' ', false, Json::error_handler_t::replace);
    return texts.c_str();
}
}

// clang-format off
EM_JS(void, hop_install_page_probe, (), {
    Module.hopFindButton = function(text) {
        var bytes = new TextEncoder().encode(text);
        HEAPU8.set(bytes, _hop_probe_text(bytes.length));
        // Turns a byte address into an index of 4-byte floats, 4096 becoming 1024; a null pointer
        // stays 0.
        var at = _hop_probe_find_button() >> 2;
        if (!at) return null;
        return {x : HEAPF32[at], y : HEAPF32[at + 1], w : HEAPF32[at + 2], h : HEAPF32[at + 3]};
    };
    Module.hopTexts = function() {
        return JSON.parse(UTF8ToString(_hop_probe_texts()));
    };
    Module.hopSmallestText = function() {
        return _hop_probe_smallest_text();
    };
});
// clang-format on

void set_page_probe(const UiSystem* ui) {
    // Swapping one interface for another needs no new install, as the functions look at `probed`
    // on each call.
    if (ui && !probed) hop_install_page_probe();
    probed = ui;
}

#else

void set_page_probe(const UiSystem*) {}

#endif

}  // namespace eng
