// Pointer routing (stop, pass, ignore, capture, wheel, touch drags) and
// focus navigation with the keyboard and the pad.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "ui_fixture.h"

namespace uitest {

using eng::Button;
using eng::Control;
using eng::MouseFilter;

class Routing : public UiFixture {
  protected:
    // A full-window backdrop with a 200 x 100 box at (100, 100) on it, and
    // a button inside the box.
    void build(MouseFilter backdrop_filter, MouseFilter box_filter) {
        backdrop = layer->add<Control>("backdrop");
        backdrop->fill_parent();
        backdrop->set_mouse_filter(backdrop_filter);
        box = backdrop->add<Control>("box");
        box->set_position({100, 100});
        box->set_size({200, 100});
        box->set_mouse_filter(box_filter);
        button = box->add<Button>("ok");
        button->set_position({10, 10});
        button->set_size({80, 40});
        button->pressed.connect([this] { ++presses; });
        backdrop->input_event.connect([this](const eng::UiEvent& e) {
            if (e.type == eng::UiEvent::Type::PointerDown) ++backdrop_downs;
        });
        layout();
    }
    Control* backdrop = nullptr;
    Control* box = nullptr;
    Button* button = nullptr;
    int presses = 0;
    int backdrop_downs = 0;
};

TEST_F(Routing, FiltersDecideWhoTakesThePointerAndWhatReachesTheGame) {
    struct Case {
        MouseFilter backdrop, box;
        bool box_click_reaches_game;
        int backdrop_downs;
    };
    // A click on the box (not the button), then one on the bare backdrop.
    const Case cases[] = {
        {MouseFilter::Ignore, MouseFilter::Stop, false, 0},
        {MouseFilter::Ignore, MouseFilter::Pass, true, 0},
        {MouseFilter::Pass, MouseFilter::Pass, true, 1},
        {MouseFilter::Stop, MouseFilter::Pass, false, 1},
        {MouseFilter::Stop, MouseFilter::Ignore, false, 1},
    };
    for (const auto& c : cases) {
        build(c.backdrop, c.box);
        EXPECT_EQ(click({250, 180}), c.box_click_reaches_game)
            << int(c.backdrop) << " " << int(c.box);
        EXPECT_EQ(backdrop_downs, c.backdrop_downs);
        bool bare = click({900, 500});
        EXPECT_EQ(bare, c.backdrop != MouseFilter::Stop);
        // The button always takes its own click.
        EXPECT_FALSE(click({150, 130}));
        EXPECT_EQ(presses, 1);
        layer->remove_child(backdrop);
        presses = backdrop_downs = 0;
    }
    // Nothing under the pointer at all: the game gets it.
    EXPECT_TRUE(click({5, 5}));
}

TEST_F(Routing, ButtonActsOnReleaseInsideAndHoldsThePointer) {
    build(MouseFilter::Ignore, MouseFilter::Stop);
    int downs = 0, ups = 0;
    button->button_down.connect([&] { ++downs; });
    button->button_up.connect([&] { ++ups; });
    move({150, 130});
    EXPECT_TRUE(button->is_hovered());
    press({150, 130});
    EXPECT_TRUE(button->is_held());
    EXPECT_EQ(button->state(), Button::State::HoverPressed);
    // Dragged off, the press stays with the button (so the game never
    // sees this motion) and no longer counts as inside.
    EXPECT_FALSE(move({600, 600}));
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_FALSE(release({600, 600}));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(click({150, 130}) == false && presses == 1);
    // Disabled buttons do nothing.
    button->set_disabled(true);
    click({150, 130});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->state(), Button::State::Disabled);
}

TEST_F(Routing, TouchPressesLikeTheMouseWithEachFingerOnItsOwn) {
    build(MouseFilter::Ignore, MouseFilter::Stop);
    EXPECT_FALSE(touch(0, {150, 130}, true));
    EXPECT_TRUE(button->is_held());
    // A second finger on bare ground goes to the game (camera look).
    EXPECT_TRUE(touch(1, {900, 500}, true));
    EXPECT_TRUE(touch(1, {920, 510}, true));
    EXPECT_TRUE(touch(1, {920, 510}, false));
    EXPECT_FALSE(touch(0, {152, 131}, false));
    EXPECT_EQ(presses, 1);
}

TEST_F(Routing, WheelAndTouchDragScrollOverButtons) {
    auto* scroll = layer->add<eng::ScrollContainer>();
    scroll->set_position({0, 0});
    scroll->set_size({300, 200});
    auto* list = scroll->add<eng::VBoxContainer>();
    std::vector<Button*> buttons;
    for (int i = 0; i < 10; ++i) {
        auto* b = list->add<Button>("row " + std::to_string(i));
        b->set_custom_minimum_size({0, 50});
        buttons.push_back(b);
    }
    int presses = 0;
    buttons[1]->pressed.connect([&] { ++presses; });
    layout();
    EXPECT_TRUE(scroll->bar_visible());
    EXPECT_GT(scroll->max_scroll(), 300.0f);

    // The wheel over a button scrolls the list, and does not reach the game.
    EXPECT_FALSE(wheel(centre(buttons[0]), -1));
    EXPECT_EQ(scroll->scroll(), 60.0f);
    EXPECT_FALSE(wheel({150, 100}, 5));
    EXPECT_EQ(scroll->scroll(), 0.0f);

    // A finger dragged upwards from a button scrolls instead of pressing it.
    layout();
    glm::vec2 p = centre(buttons[1]);
    touch(0, p, true);
    EXPECT_TRUE(buttons[1]->is_held());
    touch(0, p + glm::vec2(0, -4), true);
    EXPECT_EQ(scroll->scroll(), 0.0f);
    touch(0, p + glm::vec2(0, -40), true);
    EXPECT_FALSE(buttons[1]->is_held());
    touch(0, p + glm::vec2(0, -90), true);
    touch(0, p + glm::vec2(0, -90), false);
    EXPECT_EQ(presses, 0);
    // The list follows the finger from the move that passed the threshold.
    EXPECT_NEAR(scroll->scroll(), 86.0f, 0.5f);

    // Offsets can be read and set; they are clamped to the content.
    scroll->set_scroll(1e6f);
    EXPECT_EQ(scroll->scroll(), scroll->max_scroll());
    // Focusing a control out of view brings it in.
    scroll->set_scroll(0);
    layout();
    buttons[8]->grab_focus();
    layout();
    glm::vec2 c = centre(buttons[8]);
    EXPECT_GT(c.y, 0.0f);
    EXPECT_LT(c.y, 200.0f);
}

TEST_F(Routing, SliderFollowsTheDragInSteps) {
    auto* s = layer->add<eng::HSlider>();
    s->set_position({100, 100});
    s->set_size({216, 30});
    s->set_range(0, 1);
    s->set_step(0.1);
    std::vector<double> seen;
    s->value_changed.connect([&](double v) { seen.push_back(v); });
    layout();
    // Knob 16 wide: the track runs from x = 108 to 308.
    press({108, 115});
    move({208, 115});
    move({1000, 115});
    release({1000, 115});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.5, 1e-9);
    EXPECT_NEAR(seen[1], 1.0, 1e-9);
    s->grab_focus();
    tap_key(SDL_SCANCODE_LEFT);
    EXPECT_NEAR(s->value(), 0.9, 1e-9);
}

class Focus : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        col = layer->add<eng::VBoxContainer>();
        col->set_position({100, 100});
        col->set_size({200, 300});
        for (int i = 0; i < 3; ++i) {
            auto* b = col->add<Button>("b" + std::to_string(i));
            b->set_custom_minimum_size({0, 50});
            b->pressed.connect([this, i] { pressed.push_back(i); });
            buttons.push_back(b);
        }
        side = layer->add<Button>("side");
        side->set_position({500, 160});
        side->set_size({100, 50});
        layout();
    }
    int focused() const {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->has_focus()) return static_cast<int>(i);
        return side->has_focus() ? 9 : -1;
    }
    eng::VBoxContainer* col = nullptr;
    std::vector<Button*> buttons;
    Button* side = nullptr;
    std::vector<int> pressed;
};

TEST_F(Focus, ArrowsMoveThroughAColumnAndWrapAtBothEnds) {
    // Without focus the arrows belong to the game.
    EXPECT_TRUE(tap_key(SDL_SCANCODE_DOWN));
    buttons[0]->grab_focus();
    EXPECT_FALSE(key(SDL_SCANCODE_DOWN, true));
    EXPECT_FALSE(key(SDL_SCANCODE_DOWN, false));
    EXPECT_EQ(focused(), 1);
    tap_key(SDL_SCANCODE_DOWN);
    tap_key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(focused(), 0);  // wrapped from the last to the first
    tap_key(SDL_SCANCODE_UP);
    EXPECT_EQ(focused(), 2);  // and back from the first to the last
    tap_key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), 9);
    // Accept presses the focused button; other keys still reach the game.
    tap_key(SDL_SCANCODE_LEFT);
    EXPECT_FALSE(tap_key(SDL_SCANCODE_RETURN));
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_TRUE(tap_key(SDL_SCANCODE_ESCAPE));
}

TEST_F(Focus, PadButtonsAndTheStickNavigate) {
    buttons[0]->grab_focus();
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(focused(), 1);
    // Held past the dead zone the stick moves once, not once per event.
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0.9f);
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0.95f);
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    EXPECT_EQ(focused(), 2);
    stick(SDL_CONTROLLER_AXIS_LEFTY, -0.9f);
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    EXPECT_EQ(focused(), 1);
    pad(SDL_CONTROLLER_BUTTON_A);
    pad(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(Focus, NeighboursScopesAndHoverFocus) {
    buttons[2]->set_focus_neighbor(eng::Side::Bottom, side);
    buttons[2]->grab_focus();
    tap_key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(focused(), 9);
    // Inside a scope navigation never leaves it, but still wraps.
    col->set_focus_scope(true);
    buttons[2]->grab_focus();
    tap_key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), 2);
    tap_key(SDL_SCANCODE_TAB);
    EXPECT_EQ(focused(), 0);
    // A button that takes focus on hover gets it from the pointer alone.
    side->set_focus_on_hover(true);
    move(centre(side));
    EXPECT_EQ(focused(), 9);
    // Hiding the focused control drops the focus.
    side->set_visible(false);
    EXPECT_EQ(focused(), -1);
}

}  // namespace uitest

namespace uitest {

class Layers : public UiFixture {};

TEST_F(Layers, ScaledLayersMapThePointerAndPausedOnesStandAside) {
    // Laid out in 640 x 360 and drawn twice as large in the 1280 x 720 window.
    auto* scaled = scene->add<eng::UiLayer>(5, "scaled");
    scaled->set_design_size({640, 360});
    ui->set_viewport_size({1280, 720});
    auto* b = scaled->add<Button>("b");
    b->place(eng::LayoutPreset::BottomRight, {-10, -10});
    b->set_custom_minimum_size({100, 50});
    int presses = 0;
    b->pressed.connect([&] { ++presses; });
    layout();
    EXPECT_EQ(scaled->scale(), 2.0f);
    EXPECT_EQ(b->rect(), eng::Rect2(530, 300, 100, 50));
    EXPECT_FALSE(click({1200, 640}));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(click({1000, 560})) << "left of the button in window pixels";

    // A wider window widens the logical size at the same scale.
    int notices = 0;
    b->resized.connect([&] { ++notices; });
    ui->set_viewport_size({1600, 720});
    layout();
    EXPECT_EQ(scaled->size(), glm::vec2(800, 360));
    EXPECT_EQ(b->rect().pos.x, 690);
    EXPECT_EQ(notices, 0) << "moved, not resized";

    // While the tree is paused only layers exempt from the pause take input.
    tree.set_paused(true);
    EXPECT_TRUE(click({1520, 640}));
    EXPECT_EQ(presses, 1);
    scaled->set_process_mode(eng::ProcessMode::Always);
    EXPECT_FALSE(click({1520, 640}));
    EXPECT_EQ(presses, 2);
}

TEST_F(Layers, HigherLayersAreHitFirst) {
    auto* top = scene->add<eng::UiLayer>(12, "top");
    top->set_viewport({1280, 720});
    auto* low = layer->add<Button>("low");
    auto* high = top->add<Button>("high");
    for (Button* b : {low, high}) {
        b->set_position({100, 100});
        b->set_size({100, 100});
    }
    layout();
    EXPECT_EQ(ui->control_at({150, 150}), high);
    top->set_visible(false);
    EXPECT_EQ(ui->control_at({150, 150}), low);
    // A child reaching outside its parent is hit there, unless the parent
    // clips its contents.
    auto* child = low->add<Control>();
    child->set_position({150, 0});
    child->set_size({50, 50});
    layout();
    EXPECT_EQ(ui->control_at({270, 120}), child);
    low->set_clip_contents(true);
    EXPECT_EQ(ui->control_at({270, 120}), nullptr);
    EXPECT_EQ(ui->control_at({150, 150}), low);
}

// The browser tests tap a button found by what it says: the find must see
// a button's own text and a label inside it, skip what is hidden, prefer
// the top layer and give the box in window pixels of a scaled layer.
TEST_F(Layers, ButtonsAreFoundByTheirTextWhereTheyAreDrawn) {
    auto* scaled = scene->add<eng::UiLayer>(5, "scaled");
    scaled->set_design_size({640, 360});
    ui->set_viewport_size({1280, 720});
    auto* own = scaled->add<Button>("own");
    own->set_text("Принять");
    own->set_position({10, 20});
    own->set_size({100, 40});
    auto* framed = scaled->add<Button>("framed");
    framed->set_position({200, 20});
    framed->set_size({100, 40});
    framed->add<eng::Label>("caption")->set_text("Новая игра");
    auto* below = layer->add<Button>("below");
    below->set_text("Принять");
    layout();
    ASSERT_EQ(ui->find_button("Принять"), own) << "the upper layer first";
    EXPECT_EQ(eng::UiSystem::window_rect(*own), eng::Rect2(20, 40, 200, 80));
    EXPECT_EQ(ui->find_button("Новая игра"), framed);
    own->set_visible(false);
    EXPECT_EQ(ui->find_button("Принять"), below);
    framed->set_visible(false);
    EXPECT_EQ(ui->find_button("Новая игра"), nullptr);
}

}  // namespace uitest
