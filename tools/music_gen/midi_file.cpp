/*
 * Collects events with absolute ticks and turns them into file bytes. They may be added in any
 * time order, because write_midi sorts a copy of each track before computing the gaps between
 * events.
 */
#include "tools/music_gen/midi_file.h"

#include <algorithm>
#include <cmath>

namespace music_gen {

namespace {
uint8_t clamp7(int v) {
    return uint8_t(std::clamp(v, 0, 127));
}

// Seven bits go in each byte, highest group first, with the top bit set on all but the last: 480
// becomes 0x83 0x60. Zero still yields one byte.
void put_var(std::string& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n--)
        out += char(bytes[n] | (n ? 0x80 : 0));
}

void put_be(std::string& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += char((v >> (8 * i)) & 0xFF);
}
}  // namespace

void MidiTrack::program(int channel, int program) {
    events_.push_back({0, 0, {uint8_t(0xC0 | channel), clamp7(program)}});
}

void MidiTrack::control(int channel, int controller, int value, uint32_t tick) {
    events_.push_back({tick, 0, {uint8_t(0xB0 | channel), clamp7(controller), clamp7(value)}});
}

void MidiTrack::note(int channel, int key, int velocity, uint32_t start, uint32_t length) {
    events_.push_back({start, 2, {uint8_t(0x90 | channel), clamp7(key), clamp7(velocity)}});
    // Order 1 puts this before a note-on at the same tick, so a repeated key is not cut off as it
    // starts.
    events_.push_back({start + length, 1, {uint8_t(0x80 | channel), clamp7(key), 0}});
}

void MidiTrack::tempo(double bpm) {
    // Microseconds per beat, stored in three bytes: 116 bpm gives 517241.
    uint32_t us = uint32_t(std::lround(60000000.0 / bpm));
    events_.push_back({0, 0, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}});
}

std::string write_midi(const std::vector<MidiTrack>& tracks) {
    std::string out = "MThd";
    put_be(out, 6, 4);
    put_be(out, 1, 2);
    put_be(out, uint32_t(tracks.size()), 2);
    put_be(out, TICKS_PER_BEAT, 2);
    for (const MidiTrack& track : tracks) {
        auto events = track.events_;
        std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::string body;
        uint32_t now = 0;
        for (const auto& e : events) {
            put_var(body, e.tick - now);
            now = e.tick;
            body.append(e.bytes.begin(), e.bytes.end());
        }
        // The explicit length is needed because the text begins with a zero byte.
        body += std::string("\x00\xFF\x2F\x00", 4);
        out += "MTrk";
        put_be(out, uint32_t(body.size()), 4);
        out += body;
    }
    return out;
}

}  // namespace music_gen
