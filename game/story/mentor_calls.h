#pragma once
// The mentor's phone calls: what he says, and the banner shown once the
// courier has answered. Which call comes when, and what it changes, is the
// story's business.
#include <string>

namespace game {

enum class MentorCallId { Chapter3, Chapter4, FoodQuarter, Chapter5, FirstSnow, TopRank };

struct MentorCall {
    std::string speech;
    std::string title;  // the banner after the answer
    std::string text;
};

MentorCall mentor_call_text(MentorCallId id);

}  // namespace game
