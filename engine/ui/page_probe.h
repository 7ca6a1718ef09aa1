#pragma once
// Web only: lets the page's tests see what a player sees and tap where a
// player would. Module.hopFindButton(text) gives the box of the button
// showing that text, in CSS pixels, or null; Module.hopTexts() lists every
// text on screen, and Module.hopSmallestText() how tall the smallest is
// drawn, in CSS pixels. Elsewhere it does nothing.
namespace eng {

class UiSystem;

// The interface the page asks about; nullptr when it leaves.
void set_page_probe(const UiSystem* ui);

}  // namespace eng
