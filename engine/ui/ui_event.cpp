/*
 * Tests a Button event for a named action by asking Input about its source.
 */
#include "engine/ui/ui_event.h"

#include "engine/input/input.h"

namespace eng {

bool UiEvent::is_action(std::string_view action, bool released) const {
    if (type != Type::Button || !source || pressed == released) return false;
    return Input::get().event_is_action(*source, action);
}

}  // namespace eng
