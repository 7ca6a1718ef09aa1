#include "tools/music_gen/mood.h"

namespace music_gen {

// General MIDI programs used here (0-based).
namespace gm {
constexpr int BRIGHT_PIANO = 1, E_PIANO = 4, CELESTA = 8, GLOCKENSPIEL = 9, MUSIC_BOX = 10,
              VIBRAPHONE = 11, MARIMBA = 12, NYLON_GUITAR = 24, ACOUSTIC_BASS = 32,
              FINGER_BASS = 33, FRETLESS_BASS = 35, STRINGS = 48, SLOW_STRINGS = 49, CHOIR = 52,
              PIZZICATO = 45, OBOE = 68, CLARINET = 71, FLUTE = 73, WARM_PAD = 89, HALO_PAD = 94;
}

std::vector<Mood> moods() {
    using namespace gm;
    return {
        // Light and bouncy: off-beat piano stabs over a walking bass.
        {"music_day",
         116,
         65,
         false,
         Comp::Stabs,
         Groove::Pop,
         0.08,
         0.75,
         16,
         {{{{0}, {5}, {3}, {4}, {0}, {3}, {1}, {4}}, BRIGHT_PIANO, ACOUSTIC_BASS, VIBRAPHONE, -1},
          {{{0}, {3}, {4}, {0}, {5}, {1}, {3}, {4}}, MARIMBA, FINGER_BASS, FLUTE, -1}}},
        // Calm: soft electric piano chords, a fretless bass, brushes.
        {"music_night",
         72,
         57,
         true,
         Comp::Sustain,
         Groove::Brush,
         0.16,
         0.35,
         16,
         {{{{0, true}, {3, true}, {6, true}, {2, true}, {5, true}, {3, true}, {4}, {4, true}},
           E_PIANO,
           FRETLESS_BASS,
           FLUTE,
           WARM_PAD},
          {{{0, true}, {5, true}, {3, true}, {4, true}, {0, true}, {2, true}, {3, true}, {6}},
           E_PIANO,
           FRETLESS_BASS,
           VIBRAPHONE,
           HALO_PAD}}},
        // Warm: picked nylon guitar under strings and a woodwind tune.
        {"music_menu",
         92,
         62,
         false,
         Comp::Arpeggio,
         Groove::Shaker,
         0.0,
         0.5,
         16,
         {{{{0, true}, {2}, {3, true}, {4}, {5}, {2}, {3, true}, {4}},
           NYLON_GUITAR,
           ACOUSTIC_BASS,
           CLARINET,
           STRINGS},
          {{{3, true}, {4}, {2}, {5}, {1}, {4}, {0, true}, {4}},
           NYLON_GUITAR,
           ACOUSTIC_BASS,
           OBOE,
           SLOW_STRINGS}}},
        // Soft: celesta and music box over a choir, barely any percussion.
        {"music_snow",
         66,
         63,
         false,
         Comp::Arpeggio,
         Groove::Sparse,
         0.0,
         0.3,
         16,
         {{{{0}, {3}, {5}, {4}, {0}, {3}, {1}, {4}}, CELESTA, PIZZICATO, MUSIC_BOX, CHOIR},
          {{{0}, {5}, {3}, {4}, {3}, {0}, {1, true}, {4}},
           CELESTA,
           PIZZICATO,
           GLOCKENSPIEL,
           WARM_PAD}}},
    };
}

}  // namespace music_gen
