// Voice lines: found by the key of the displayed text, played over the
// sounds, silent when there is no recording.
#include <gtest/gtest.h>

#include "engine/audio/decibels.h"
#include "game/audio/sfx.h"
#include "game/audio/voice_key.h"
#include "game/core/settings.h"
#include "tests/engine/audio/wave_capture.h"
#include "tests/game/core/temp_dirs.h"
#include "tests/game/sfx/audio_folder.h"

using sfx_test::AudioFolder;

namespace {

class SfxVoice : public ::testing::Test {
  protected:
    SfxVoice() {
        // Recorded under the key of the line as written; said as displayed.
        folder.write("voice/mikhalych/" + game::voice_key("Привет, курьер!") + ".mp3",
                     audio_test::tone(220.0, 2.0, 0.3f));
    }
    game_test::LogCapture quiet;  // the folder has only what the test needs
    AudioFolder folder;
    game::Settings settings;
    std::unique_ptr<game::Sfx> sfx = std::make_unique<game::Sfx>(settings, folder.path());
};

}  // namespace

TEST_F(SfxVoice, LineIsFoundByItsKeyAndPlayedOverTheSounds) {
    struct Case {
        double sfx, voice, level;
    };
    const Case cases[] = {
        {0.8, 1.0, 1.1 * 0.8},
        {1.0, 1.0, 1.1},         // above unity: the voice is louder than the sounds
        {0.1, 1.0, 1.1 * 0.35},  // sounds far down, the voice stays audible
        {0.0, 0.5, 1.1 * 0.5 * 0.35},
    };
    for (const Case& c : cases) {
        settings.sfx = c.sfx;
        settings.voice = c.voice;
        sfx->say("mikhalych", "привет курьер");
        EXPECT_TRUE(sfx->voice().is_playing()) << c.sfx;
        EXPECT_NEAR(sfx->voice().volume_db(), eng::linear_to_db(float(c.level)), 0.01f) << c.sfx;
    }
    sfx->stop_voice();
    EXPECT_FALSE(sfx->voice().is_playing());
}

TEST_F(SfxVoice, ALineWithoutARecordingIsSilentAndLeavesTheLinePlaying) {
    game_test::LogCapture log;
    sfx->say("mikhalych", "Привет, курьер!");
    ASSERT_TRUE(sfx->voice().is_playing());
    sfx->say("mikhalych", "Эту строку никто не записал.");
    sfx->say("landlord", "Привет, курьер!");  // nobody else is voiced
    sfx->say("", "");
    EXPECT_TRUE(sfx->voice().is_playing());
    EXPECT_TRUE(log.lines.empty()) << "most lines have no recording: no log for them";
}
