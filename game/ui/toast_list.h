#pragma once
// The HUD's short messages: a column of dark cards, newest last. At most
// three stay; a fourth pushes the oldest out at once. Each stays fully
// visible for its seconds, then fades out and goes.
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/panel_container.h"

namespace game {

class ToastList : public eng::VBoxContainer {
  public:
    static constexpr size_t MAX = 3;
    static constexpr double FADE = 0.4;
    static constexpr float WIDTH = 560.0f;

    ToastList();

    void push(const std::string& text, float seconds);
    // Each card's width, those on screen too (WIDTH until set).
    void set_width(float w);
    // Counts the toasts down and fades them; the HUD calls it every frame.
    void tick(double delta);

    size_t count() const { return toasts_.size(); }
    // For a HUD with less room than three cards need.
    void drop_oldest() { drop(0); }
    // Oldest first.
    std::vector<std::string> texts() const;
    float opacity(size_t i) const;

  private:
    struct Toast {
        eng::PanelContainer* panel = nullptr;
        std::string text;
        double left = 0.0;  // seconds until it is gone, the fade included
    };
    void drop(size_t i);

    std::vector<Toast> toasts_;
    float width_ = WIDTH;
};

}  // namespace game
