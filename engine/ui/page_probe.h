#pragma once
// Web only: lets the page's tests find a button by its text
// (Module.hopFindButton(text) gives its box in CSS pixels, or null), so they
// can tap it with a real touch where a player would. Elsewhere it does
// nothing.
namespace eng {

class UiSystem;

// The interface the page asks about; nullptr when it leaves.
void set_page_probe(const UiSystem* ui);

}  // namespace eng
