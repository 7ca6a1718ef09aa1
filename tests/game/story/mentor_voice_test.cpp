// Everything the mentor says has a recording: each of his texts keys like a
// line of the voice tool's texts file.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/json.h"
#include "game/audio/voice_key.h"
#include "game/story/mentor_calls.h"
#include "game/story/mentor_lines.h"

namespace game::test {
namespace {

// Builds the set of voice keys from the texts file. Texts go through the same voice_key as the
// spoken lines below, so both sides are compared in one form and equal texts fall together.
std::set<std::string> recorded_keys() {
    std::set<std::string> keys;
    auto file = eng::load_json_file(std::filesystem::path(HOP_SOURCE_DIR) / "content" / "texts" /
                                    "mentor_lines.json");
    // A missing file or one that isn't an object gives an empty set, and the caller asserts that
    // the set isn't empty. Without that assert the failure would show up as each line lacking a
    // recording.
    if (!file || !file->is_object()) return keys;
    for (const auto& [group, lines] : file->items()) {
        // Entries that aren't lists are passed over. Inside a list a line may be a plain string or
        // an object with its words under "text".
        if (!lines.is_array()) continue;
        for (const eng::Json& line : lines)
            keys.insert(
                voice_key(line.is_object() ? eng::json_str(line, "text") : eng::as_str(line)));
    }
    return keys;
}

TEST(MentorVoice, EveryTalkTipCallAndJokeHasARecording) {
    const std::set<std::string> keys = recorded_keys();
    ASSERT_FALSE(keys.empty());
    std::vector<std::string> said = {
        std::string(mentor::GREETING),    std::string(mentor::SCOOTER_FIRST),
        std::string(mentor::FIRST_ORDER), std::string(mentor::FIRST_ORDER_TOUCH),
        std::string(mentor::RATING_TALK), mentor::savings_talk()};
    // Chapter 5, the open food quarter and full snow together bring in the tips that depend on
    // them.
    mentor::AdviceMoment all{.chapter = 5, .gastro_open = true, .snow_cover = 1.0};
    for (bool female : {false, true})
        for (bool touch : {false, true}) {
            // The wording depends on whom he speaks to and on the controls, so the pool is read in
            // all four combinations. Tips that don't change are added again, which costs nothing.
            all.female = female;
            all.touch = touch;
            for (const std::string& tip : mentor::advice_pool(all))
                said.push_back(tip);
        }
    // In chapter 5 with the premises not bought, the reminder to save wins. For the cake's
    // reminder the chapter then goes back to 4, as the first would cover it again.
    said.push_back(mentor::advice_override(all));
    all.cake_offered = true;
    all.chapter = 4;
    said.push_back(mentor::advice_override(all));
    // The calls are listed by hand, so a new MentorCallId is only checked once it is added here.
    for (MentorCallId id :
         {MentorCallId::Chapter3, MentorCallId::Chapter4, MentorCallId::FoodQuarter,
          MentorCallId::Chapter5, MentorCallId::FirstSnow, MentorCallId::TopRank})
        said.push_back(mentor_call_text(id).speech);
    for (std::string_view line : mentor::banter_lines())
        said.emplace_back(line);
    for (const std::string& text : said) {
        // An empty text means one of the moments above chose nothing to say, so the test stops
        // there. A missing recording only fails its own line, and one run lists them all.
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(keys.count(voice_key(text))) << "no recording for: " << text;
    }
}

}  // namespace
}  // namespace game::test
