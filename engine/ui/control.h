#pragma once
// The base of every interface element. A control is a scene node, so a
// screen lives in the tree and dies with it. Its rectangle comes from
// anchors (fractions of the parent's size) plus offsets in pixels, never
// smaller than its minimum size; containers override that and place their
// children themselves.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_event.h"

namespace eng {

class CanvasCache;
class UiLayer;
class UiSystem;

enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

enum class LayoutPreset {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterTop,
    CenterRight,
    CenterBottom,
    Center,
    LeftWide,
    TopWide,
    RightWide,
    BottomWide,
    VCenterWide,
    HCenterWide,
    FullRect,
};

// Which way a control grows when its minimum size exceeds its rectangle.
enum class Grow { Begin, End, Both };

// Who gets the pointer: Stop takes it (nothing below sees it), Pass takes
// it and lets the parent see it too, Ignore lets it through to whatever
// lies beneath (children are still hit).
enum class MouseFilter { Stop, Pass, Ignore };

// None: never focused; Click: by the pointer only; All: by the pointer,
// by code and by keyboard or pad navigation.
enum class FocusMode { None, Click, All };

// Size flags, combined with |. Inside a container, Fill takes the whole
// cell, Expand asks for a share of the container's spare room, and without
// Fill the control keeps its minimum size at the start, centre or end.
namespace size_flags {
constexpr int SHRINK_BEGIN = 0;
constexpr int FILL = 1;
constexpr int EXPAND = 2;
constexpr int SHRINK_CENTER = 4;
constexpr int SHRINK_END = 8;
constexpr int EXPAND_FILL = FILL | EXPAND;
}  // namespace size_flags

class Control : public Node {
  public:
    explicit Control(std::string name = {});
    ~Control() override;

    // ---- Rectangle --------------------------------------------------------
    void set_anchor(Side side, float value);
    float anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    void set_offset(Side side, float value);
    float offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_offsets(float left, float top, float right, float bottom);
    // Sets the anchors of a preset and the grow directions that go with it
    // (anchored right grows left, centred grows both ways, else right; the
    // same vertically). Offsets are left as they are.
    void set_anchors_preset(LayoutPreset preset);
    // Anchors the control at the preset point and puts its rectangle at
    // `offset`..offset + minimum size from there, growing as above. Wide
    // presets and FullRect stretch along their wide axes instead.
    void place(LayoutPreset preset, glm::vec2 offset = {0.0f, 0.0f});
    // Fills the parent completely (FullRect with zero offsets).
    void fill_parent();
    void set_grow(Grow horizontal, Grow vertical);
    Grow grow_h() const { return grow_h_; }
    Grow grow_v() const { return grow_v_; }
    // Position and size in the parent's space, setting offsets so that the
    // rectangle is there with the parent's current size.
    void set_position(glm::vec2 p);
    void set_size(glm::vec2 s);

    // The rectangle given by the last layout, in the parent's coordinates.
    const Rect2& rect() const { return rect_; }
    glm::vec2 position() const { return rect_.pos; }
    glm::vec2 size() const { return rect_.size; }

    // ---- Minimum size and size flags --------------------------------------
    void set_custom_minimum_size(glm::vec2 s);
    glm::vec2 custom_minimum_size() const { return custom_min_; }
    // The larger of the custom minimum and what the content needs (text,
    // style margins, children for containers). The custom width is held to
    // what the layer allows (`UiLayer::widest_control`).
    glm::vec2 combined_minimum_size() const;
    void set_h_size_flags(int flags);
    void set_v_size_flags(int flags);
    int h_size_flags() const { return h_flags_; }
    int v_size_flags() const { return v_flags_; }
    void set_stretch_ratio(float r);
    float stretch_ratio() const { return stretch_ratio_; }

    // ---- Look ---------------------------------------------------------------
    void set_visible(bool v);
    bool is_visible() const { return visible_; }
    // Visible itself and all controls above it (up to the layer).
    bool is_visible_in_tree() const;
    // Tints this control and its children.
    void set_modulate(Color c) { modulate_ = c; }
    Color modulate() const { return modulate_; }
    // Rotation (radians, clockwise on screen) and scale about the pivot, a
    // point in local coordinates. Both apply to drawing and hit testing.
    void set_rotation(float radians) { rotation_ = radians; }
    float rotation() const { return rotation_; }
    void set_scale(glm::vec2 s) { scale_ = s; }
    glm::vec2 scale() const { return scale_; }
    void set_pivot(glm::vec2 p) { pivot_ = p; }
    glm::vec2 pivot() const { return pivot_; }
    // Children (and this control's own drawing) are cut to the rectangle.
    void set_clip_contents(bool on) { clip_ = on; }
    bool clip_contents() const { return clip_; }
    // Keep this control's drawing, children included, as a picture that is
    // redrawn only when what it draws changes (panels that look the same
    // most frames; a control whose content moves every frame gains
    // nothing). A kept control inside another draws into its picture.
    void set_draw_cached(bool on);
    bool draw_cached() const { return cache_ != nullptr; }
    const CanvasCache* draw_cache() const { return cache_.get(); }
    // Inside a kept control, this one is left out of the picture and drawn
    // over it every frame: a value that changes often on a panel that
    // does not.
    void set_draw_live(bool on) { live_ = on; }
    bool draw_live() const { return live_; }
    // Local coordinates to the parent's, and to the layer's.
    Transform2 local_transform() const;
    Transform2 layer_transform() const;

    // ---- Pointer and focus --------------------------------------------------
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_tooltip(std::string text) { tooltip_ = std::move(text); }
    const std::string& tooltip() const { return tooltip_; }
    void set_focus_mode(FocusMode m);
    FocusMode focus_mode() const { return focus_mode_; }
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    bool is_hovered() const;
    // Explicit neighbour for navigation towards a side (else the nearest
    // focusable control that way, wrapping round at the ends).
    void set_focus_neighbor(Side side, Control* c);
    Control* focus_neighbor(Side side) const;
    // Navigation from a control inside a scope stays inside it (a dialog).
    void set_focus_scope(bool on) { focus_scope_ = on; }
    bool is_focus_scope() const { return focus_scope_; }

    // ---- Theme ----------------------------------------------------------------
    void set_theme(std::shared_ptr<Theme> t) { theme_ = std::move(t); }
    const std::shared_ptr<Theme>& theme() const { return theme_; }
    // Looks this control up under another type name first ("HudLabel").
    void set_theme_type_variation(std::string type) { variation_ = std::move(type); }
    void add_style_override(std::string_view name, const BoxStyle& s);
    void add_color_override(std::string_view name, Color c);
    void add_constant_override(std::string_view name, float v);
    void add_font_override(std::string_view name, std::shared_ptr<Font> f);
    void add_font_size_override(std::string_view name, float size);
    void add_icon_override(std::string_view name, std::shared_ptr<CanvasTexture> tex);
    void remove_overrides();
    const BoxStyle* get_style(std::string_view name) const;
    Color get_color(std::string_view name, Color fallback = COLOR_WHITE) const;
    float get_constant(std::string_view name, float fallback = 0.0f) const;
    std::shared_ptr<Font> get_font(std::string_view name = "font") const;
    float get_font_size(std::string_view name = "font_size") const;
    std::shared_ptr<CanvasTexture> get_icon(std::string_view name) const;
    // Lookups under a given type through this control's themes (no
    // overrides): for looks that belong to something the control shows,
    // such as its tooltip.
    const BoxStyle* get_type_style(std::string_view type, std::string_view name) const;
    Color get_type_color(std::string_view type, std::string_view name, Color fallback) const;

    // ---- Drawing and input ----------------------------------------------------
    // Extra drawing after the control's own, in local coordinates.
    void set_draw_callback(std::function<void(Control&, Canvas&)> fn) { draw_fn_ = std::move(fn); }
    // Every pointer or button event this control receives, before its own
    // handling; accept() it to keep the control from acting on it.
    Signal<const UiEvent&> input_event;
    Signal<> mouse_entered, mouse_exited, focus_entered, focus_exited;
    // The rectangle's size changed in a layout.
    Signal<> resized;

    // ---- Layout plumbing --------------------------------------------------------
    // Asks for a new layout of this control's layer before the next use.
    void queue_layout();
    UiLayer* layer() const;
    UiSystem* ui() const;
    // Places the control at r (in the parent's coordinates) and lays out its
    // children. Containers call this for each child.
    void set_rect(const Rect2& r);
    // Fits a child into a cell following the child's size flags.
    void fit_child(Control* child, const Rect2& cell);
    // Visible child controls, in order.
    std::vector<Control*> child_controls() const;
    void lay_out_from_anchors(glm::vec2 parent_size);

    // The type names theme lookups try, most specific first.
    virtual std::vector<std::string_view> theme_types() const { return {"Control"}; }
    // What the content needs, without the custom minimum.
    virtual glm::vec2 content_minimum_size() const { return glm::vec2(0.0f); }
    // How much of its width a container keeps from its children (a panel's
    // margins, a scroll bar): a narrow layer's limit on a child's own
    // minimum width leaves room for it.
    virtual float frame_width() const { return 0.0f; }
    // Places the children; by default each from its own anchors.
    virtual void lay_out_children();
    virtual void draw(Canvas& /*canvas*/) {}
    void draw_extra(Canvas& canvas);
    // Called by the interface; the default forwards to the input_event
    // signal. Override gui_event for the control's own handling.
    void deliver(const UiEvent& e);
    // The layer's size changed (the window was resized).
    virtual void window_resized(glm::vec2 /*layer_size*/) {}
    // A descendant took the focus (scroll containers keep it in view).
    virtual void descendant_focused(Control* /*c*/) {}
    // While a press that started inside is held, an ancestor may take the
    // pointer over (true): the pressed control then gets a Cancel.
    virtual bool intercept_drag(const UiEvent& /*e*/) { return false; }

    void enter_tree() override;
    void exit_tree() override;

  protected:
    virtual void gui_event(const UiEvent& /*e*/) {}
    virtual void focus_changed(bool /*focused*/) {}
    virtual void hover_changed(bool /*hovered*/) {}
    const std::string& variation() const { return variation_; }

  private:
    friend class UiSystem;
    void notify_focus(bool on);
    void notify_hover(bool on);
    template <class T, class F>
    T lookup(F&& from_theme, T fallback) const;
    template <class Set>
    void override_item(Set&& set, bool affects_layout);

    float anchors_[4] = {0, 0, 0, 0};
    float offsets_[4] = {0, 0, 0, 0};
    Grow grow_h_ = Grow::End, grow_v_ = Grow::End;
    Rect2 rect_;
    glm::vec2 custom_min_{0.0f};
    int h_flags_ = size_flags::FILL, v_flags_ = size_flags::FILL;
    float stretch_ratio_ = 1.0f;
    bool visible_ = true;
    Color modulate_ = COLOR_WHITE;
    float rotation_ = 0.0f;
    glm::vec2 scale_{1.0f};
    glm::vec2 pivot_{0.0f};
    bool clip_ = false;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    std::string tooltip_;
    FocusMode focus_mode_ = FocusMode::None;
    bool focus_scope_ = false;
    std::weak_ptr<void> neighbor_life_[4];
    Control* neighbors_[4] = {nullptr, nullptr, nullptr, nullptr};
    std::shared_ptr<Theme> theme_;
    std::shared_ptr<Theme> overrides_;
    std::string variation_;
    std::function<void(Control&, Canvas&)> draw_fn_;
    std::shared_ptr<CanvasCache> cache_;
    bool live_ = false;
};

}  // namespace eng
