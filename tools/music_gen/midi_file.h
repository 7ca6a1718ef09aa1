#pragma once
// A Standard MIDI File (format 1) built in memory, for the synthesiser to
// render. Times are in ticks of TICKS_PER_BEAT.
#include <cstdint>
#include <string>
#include <vector>

namespace music_gen {

constexpr int TICKS_PER_BEAT = 480;
constexpr int TICKS_PER_BAR = 4 * TICKS_PER_BEAT;
constexpr int DRUMS = 9;  // the General MIDI percussion channel

class MidiTrack {
  public:
    void program(int channel, int program);
    void control(int channel, int controller, int value, uint32_t tick);
    void note(int channel, int key, int velocity, uint32_t start, uint32_t length);
    void tempo(double bpm);

  private:
    friend std::string write_midi(const std::vector<MidiTrack>& tracks);
    struct Event {
        uint32_t tick;
        int order;  // at one tick: set-up first, then note-offs, then note-ons
        std::vector<uint8_t> bytes;
    };
    std::vector<Event> events_;
};

std::string write_midi(const std::vector<MidiTrack>& tracks);

}  // namespace music_gen
