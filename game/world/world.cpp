/*
 * Builds the play scene and connects its systems, then runs it frame by frame until the courier
 * travels, goes to the menu or starts a new day. ready() loads the district and calls build(),
 * which creates the systems in dependency order and sets started last. The systems talk through
 * signals that end in World's relays, and many hold pointers to World's own fields, such as
 * started, battery and ui_free_, so they see changes without being told. Leaving the scene clears
 * started first, which stops process() and handle_input().
 */
#include "game/world/world.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/audio/sfx.h"
#include "game/city/day_night.h"
#include "game/city/fx.h"
#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/events/events.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "game/models/vehicle_model.h"
#include "game/models/vehicles.h"
#include "game/orders/orders.h"
#include "game/people/people.h"
#include "game/story/story.h"
#include "game/traffic/traffic.h"
#include "game/ui/hud.h"
#include "game/ui/key_names.h"
#include "game/ui/refusal_card.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/ui/touch_controls.h"
#include "game/ui/ui_kit.h"
#include "game/world/gps.h"

namespace game {

namespace {

constexpr double LAST_RESUME_HOUR = 22.95;  // 0.05 hours before the shift ends
constexpr float CITY_LOOP_VOLUME = 0.35f;
constexpr float BELL_VOLUME = 0.7f;
constexpr double WARN_RATING = 3.0;
// The mentor's name, as dialogs begin it.
constexpr std::string_view MENTOR = "Михалыч";
// Lower than WARN_RATING, so a rating that sinks gradually brings the warning before the block.
constexpr double BLOCK_RATING = 2.5;
constexpr int UI_Z = 10;
// The day is added to it: day 1 seeds with 4243, day 2 with 4244. Replaying a day therefore starts
// from the same random sequence.
constexpr uint64_t WORLD_SEED = 4242;
// Long enough to read a sentence about the save or the district.
constexpr float NOTICE_SECONDS = 5.0f;

}  // namespace

World::World() : eng::World3D("World") {
    provide<eng::PhysicsWorld>(&physics_);
}

World::~World() = default;

// Tries the saved district, then the first one in DISTRICTS. If what is loaded by then is still
// refused, only the refusal card is added: build() does not run and started stays false.
void World::ready() {
    Game& g = Game::get();
    g.load_level_data();
    // A save may name a district this copy of the game cannot build (its
    // files missing or broken). The Old Town is always there to work in;
    // the save follows at its next writing, and nothing is lost on the way.
    if (!g.level.ok() && g.district() != DISTRICTS[0].id) {
        // Copied before the state changes below, because both messages must name the district that
        // failed.
        std::string lost = g.district();
        eng::log_warn("district " + lost + " cannot be played; playing " +
                      std::string(DISTRICTS[0].id) + " instead");
        g.state["district"] = std::string(DISTRICTS[0].id);
        g.load_level_data();
        g.tell(text_format("Не удалось загрузить район %s — смена продолжается в Старом городе.",
                           std::string(find_district(lost)->short_title).c_str()));
    }
    std::string refusal = g.level_refusal();
    if (!refusal.empty()) {
        eng::log_warn("the district cannot be played: " + refusal);
        refused_ = true;
        add<RefusalCard>(refusal);
        return;
    }
    build();
}

// The order matters: a system is created after those whose pointers it is given. Where two need
// each other, one is created early and set up later, or its link is a function that looks the
// other up when called.
void World::build() {
    Game& g = Game::get();
    eng::Json& state = g.state;
    // Older saves kept one battery for the scooter.
    if (state.contains("battery")) {
        // A charge already stored in the newer place wins over the old key. The key is then
        // erased, so this conversion happens once for a save.
        if (!g.dict("charge").contains("scooter"))
            g.set_charge("scooter", g.get_num({"battery"}, 100.0));
        state.erase("battery");
    }
    // One field holds the charge of the vehicle in use. It is filled before its address is handed
    // to the events, the player and the rig below.
    battery = g.charge_of(g.get_str({"vehicle"}, "bicycle"));
    rng.set_seed(WORLD_SEED + static_cast<uint64_t>(g.get_int({"day"}, 1)));

    level = add<Level>();
    level->trimesh_colliders = g.flag("trimesh");
    level->build(g.layout);
    // Nav works on the level's grid, so the level must be built first.
    nav = std::make_unique<Nav>(level->grid());

    daynight = add<DayNight>();
    daynight->setup(level, g.level.layout.lighting);
    daynight->shift_over.connect(*this, [this] { on_shift_over(); });
    daynight->hour_changed.connect(*this, [this](int h) { on_hour(h); });

    // The courier's node comes first: the orders read its phone and mode;
    // its setup comes at its own turn below.
    player = add<Player>();
    orders = add<Orders>();
    // These are addresses of World's fields, not copies. started is still false here, and the
    // orders see it turn true at the end of build().
    orders->setup({.nav = nav.get(),
                   .daynight = daynight,
                   .player = player,
                   .started = &started,
                   .offers_allowed = &offers_allowed,
                   .rivals_active = &rivals_active});
    orders->toast.connect(*this, [this](std::string text, float s) { toast(text, s); });
    orders->sound.connect(*this, [](std::string name, float v) { Sfx::get().play(name, v); });
    // gps does not exist yet at this point; World::refresh_gps() checks for that, so an early
    // signal is harmless.
    orders->refresh_gps.connect(*this, [this] { refresh_gps(); });

    level->add_plates(g.orders_data.value("doors", eng::Json::array()));
    level->add_bignums(g.orders_data.value("bignums", eng::Json::array()));
    level->apply_quality(g.settings.quality);
    daynight->set_snow_day(g.get_bool({"snow_today"}) || g.flag("snow"));

    events = add<Events>();
    events->setup(g.level, {.nav = nav.get(),
                            .daynight = daynight,
                            .player = player,
                            .started = &started,
                            .battery = &battery});
    // Needs orders as well as events, because it also hooks into the orders' accept signal.
    connect_events();
    story = add<Story>();
    story->setup(*this);
    connect_story();

    // The start, or where the road from the last district comes in.
    const Spot* start = &g.level.population.player;
    std::string from = g.get_str({"arrive_from"});
    // An empty or unknown origin keeps the usual start. The key is erased just below, so the
    // entrance is used for one arrival only.
    if (auto it = g.level.layout.district.entries.find(from);
        !from.empty() && it != g.level.layout.district.entries.end())
        start = &it->second;
    state.erase("arrive_from");
    if (state.contains("hour_resume")) {
        // A saved hour of 23.5 becomes 22.95 and one before START_H becomes START_H, so a resumed
        // shift does not begin already over. apply() then makes the scene match the changed hour.
        daynight->hour = std::clamp(g.get_num({"hour_resume"}, DayNight::START_H),
                                    DayNight::START_H, LAST_RESUME_HOUR);
        state.erase("hour_resume");
        daynight->apply();
    }

    // Comes after events, whose flat field it points to, and after the start spot has been chosen.
    // The spot's yaw is in radians and is converted to the degrees expected here.
    player->setup({.level = level,
                   .daynight = daynight,
                   .started = &started,
                   .ui_free = &ui_free_,
                   .battery = &battery,
                   .flat = &events->flat},
                  start->pos, glm::degrees(start->yaw));
    connect_courier();
    daynight->set_follow(player);
    rig = add<CourierRig>();
    rig->setup(*player, {.level = level,
                         .started = &started,
                         .phone_open = &phone_open_,
                         .battery = &battery,
                         .parked = &parked_body_,
                         .low_end = g.platform().web || g.platform().mobile});

    people = add<People>();
    people->setup(g.level, {.level = level,
                            .nav = nav.get(),
                            .player = player,
                            .daynight = daynight,
                            .started = &started,
                            .parked = &parked_sight_,
                            .rivals_active = [this] { return rivals_active; }});
    connect_people();

    traffic = add<Traffic>();
    traffic->setup(g.level.layout.traffic, g.level.population.traffic, level, daynight, started);
    // People come first, so the police learn the lights only now.
    people->set_traffic(traffic);
    // Traffic asks for this snapshot when it needs it, so it sees the courier's present speed and
    // state. A courier counts as down while fallen is above zero.
    traffic->set_courier(player, [p = player] {
        return CourierState{.riding = p->riding(),
                            .speed = p->speed,
                            .down = p->fallen > 0.0f,
                            .reach = p->body_reach()};
    });
    traffic->knocked_down.connect(*this, [this](const Knockdown& k) {
        player->fall(k.seconds);
        banner(k.title, k.text);
    });
    traffic->sound.connect(*this, [](std::string_view name, float v) { Sfx::get().play(name, v); });

    fx = add<Fx>();
    fx->setup({.spots = &g.level.population.fx,
               .player = player,
               .daynight = daynight,
               .started = &started,
               .game = &g});
    fx->sound.connect(*this, [](std::string_view name, float v) { Sfx::get().play(name, v); });
    // Has to follow the creation of both people and fx, since it calls methods on them directly.
    switch_off_features();

    gps = add<Gps>();
    gps->setup(*nav, *player);
    // The order is the priority: an order's target comes before the mentor, and the mentor before
    // the story's next place. Gps stops at the first one that answers.
    gps->sources.push_back([this] { return orders->gps_target(); });
    gps->sources.push_back([this] { return story->mentor_target(); });
    gps->sources.push_back([this] { return story->guide_target(); });

    // Uses the heading that player->setup() has just given the courier, so it cannot move above
    // that call.
    park_starting_vehicle(start->pos, player->heading);
    build_points();
    apply_dream();

    // The interface over the 3D view: the HUD shows the relayed messages,
    // the screen stack draws over it.
    ui = UiKit::layer(this, UI_Z, "UI");
    // The interface keeps running while the tree is paused; otherwise a pause screen could not be
    // closed again.
    ui->set_process_mode(eng::ProcessMode::Always);
    hud = ui->add<Hud>(*this);
    // Toasts sent before this connection reach the log but not the HUD. That is why the stored
    // notices are shown at the very end of build().
    toasted.connect(*hud, [h = hud](std::string text, float s) { h->toast(text, s); });
    bannered.connect(*hud,
                     [h = hud](std::string title, std::string text) { h->banner(title, text); });
    // The HUD calls this when it wants its cards, and gets a new list made from the orders active
    // at that moment.
    hud->feeds.orders = [this] {
        std::vector<HudOrder> cards;
        for (const OrderPtr& o : orders->active)
            cards.push_back(hud_order_of(*o));
        return cards;
    };
    orders->changed.connect(*hud, [h = hud] { h->refresh_orders(); });
    hud->feeds.flat = &events->flat;
    hud->feeds.objective = [this] { return story->objective(); };
    screens = ui->add<Screens>();
    screens->world = this;
    screens->flat_tyre = [this] { return events->flat; };
    screens->fix_flat = [this] { events->fix_flat(); };
    screens->objective = [this] { return story->objective(); };
    screens->restaurant_income = [this] { return story->restaurant_income(); };
    screens->call_customer = [this] { call_customer(); };

    // Called once by hand for the present setting; the connection below covers later changes.
    _sync_touch();
    g.touch_changed.connect(*this, [this] { _sync_touch(); });

    eng::Input::get().add_handler(
        0,
        [this](const eng::InputEvent& e) {
            if (handle_input(e)) e.handled = true;
        },
        this);

    // Set only when every pointer above is filled, because it lets process(), handle_input() and
    // the systems that watch it begin.
    started = true;
    play_hour_music(static_cast<int>(daynight->hour));
    Sfx::get().set_loop("city_loop", CITY_LOOP_VOLUME);
    _capture_mouse();
    set_process(true);
    story->resume_quests();
    story->start_day();
    show_notices();
}

void World::switch_off_features() {
    // Developer switches, to weigh what each costs a frame: the nodes are
    // built as always (others hold them) but stand still and unseen.
    const Game& g = Game::get();
    // Hiding alone would still leave the frame and physics work running, so all three are switched
    // off.
    auto off = [](eng::Node3D* n) {
        n->set_visible(false);
        n->set_process(false);
        n->set_physics_process(false);
    };
    if (g.flag("nofx")) off(fx);
    if (g.flag("nonpc")) off(people);
}

// Runs at the end of build() and in each unpaused frame, so a notice that arises during play also
// appears without a signal of its own.
void World::show_notices() {
    for (const std::string& n : Game::get().take_notices())
        toast(n, NOTICE_SECONDS);
}

void World::connect_courier() {
    player->toast.connect(*this, [this](std::string text, float s) { toast(text, s); });
    player->fell.connect(*this, [this] { on_fall(); });
    player->battery_used.connect(*this, [this](float metres) { drain_battery(metres); });
    player->sound.connect(*this, [](std::string name, float v) { Sfx::get().play(name, v); });
    player->dismount_wanted.connect(*this, [this] { dismount_here(); });
    player->food_damaged.connect(
        *this, [this](float amount, std::string why) { orders->damage_food(amount, why); });
    player->food_shaken.connect(*this, [this](float amount) { orders->shake_food(amount); });
}

void World::connect_events() {
    events->toast.connect(*this, [this](std::string text, float s) { toast(text, s); });
    events->banner.connect(*this,
                           [this](std::string title, std::string text) { banner(title, text); });
    events->sound.connect(*this, [](std::string name, float volume, float pitch) {
        Sfx::get().play(name, volume, pitch);
    });
    events->refresh_gps.connect(*this, [this] { refresh_gps(); });
    // The orders keep separate signals for the events and the story, so each is told of an
    // accepted order through its own.
    orders->events.on_accept.connect(*events, [this](OrderPtr o) { events->on_accept(o); });
    // A first value for the time before process() starts refreshing it every frame.
    rivals_active = events->rivals_active();
}

void World::connect_story() {
    orders->story.on_accept.connect(*story, [this](OrderPtr o) { story->on_accept(o); });
    orders->story.on_pickup.connect(*story, [this](OrderPtr o) { story->on_pickup(o); });
    orders->story.on_deliver.connect(
        *story, [this](OrderPtr o, DeliveryResult r) { story->on_deliver(o, r); });
    orders->on_rank_up.connect(*story, [this](int rank) { story->on_rank_up(rank); });
    story->sound.connect(*this, [](std::string name, float v) { Sfx::get().play(name, v); });
    // The screens are created later in build(). The function reads the pointer when the signal
    // fires, so it must not fire before then.
    story->ending_due.connect(*this, [this] { screens->open_ending(); });
    story->dream_opened.connect(*this, [this] { apply_dream(); });
}

void World::refresh_gps() {
    // Orders and events are connected before the GPS exists, and their requests can be dropped
    // then: a new Gps updates on its first tick anyway.
    if (gps) gps->refresh();
}

const std::vector<glm::vec3>& World::gps_path() const {
    // Static, because the function returns a reference and needs an empty route that outlives the
    // call.
    static const std::vector<glm::vec3> none;
    return gps ? gps->path() : none;
}

void World::connect_people() {
    people->vehicle_stolen.connect(*this, [this](VehicleModel* model) { vehicle_stolen(model); });
    // The event is passed by a changeable reference so that the model can be moved out of it. A
    // listener called after this one would find the model gone.
    people->vehicle_returned.connect(*this, [this](VehicleReturn& r) {
        vehicle_returned(std::move(r.model), r.kind, r.caught, r.pos);
    });
    people->banner.connect(*this,
                           [this](std::string title, std::string text) { banner(title, text); });
    people->sound.connect(*this, [](std::string name, float volume, float pitch) {
        Sfx::get().play(name, volume, pitch);
    });
}

// ---- Relays.

void World::toast(const std::string& text, float seconds) {
    eng::log_info("toast: " + text);
    toasted.emit(text, seconds);
}

void World::banner(const std::string& title, const std::string& text) {
    eng::log_info("banner: " + title + " / " + text);
    bannered.emit(title, text);
}

void World::dialog(const std::string& speaker, const std::string& text,
                   std::vector<std::pair<std::string, std::function<void()>>> options) {
    // Without a screen stack the dialog is dropped and none of its options is run.
    if (!screens) return;
    // Compares only the beginning, so a speaker line with something added after the name still
    // gets the voice.
    if (speaker.starts_with(MENTOR)) Sfx::get().say("mikhalych", text);
    screens->open_dialog(speaker, text, std::move(options));
}

bool World::ui_phone_open() const {
    return screens && screens->top_name() == "phone";
}

// The player and the rig hold pointers to these two fields, so they must be recalculated whenever
// the stack changes; otherwise the courier would keep acting on the old state. With no screens the
// interface counts as free.
void World::screens_changed() {
    ui_free_ = !screens || screens->free();
    phone_open_ = ui_phone_open();
}

// Creates or removes the touch controls only if the setting and the present state differ, so
// repeated calls do no harm.
void World::_sync_touch() {
    bool want = Game::get().is_touch();
    if (want && !touch) {
        touch = add<TouchControls>();
        touch->world = this;
        release_mouse();
    } else if (!want && touch) {
        // Held controls are let go before the node is removed, so that no press outlives it. The
        // pointer is cleared at once, although queue_free() deletes the node later.
        touch->release_all();
        touch->queue_free();
        touch = nullptr;
    }
}

void World::release_mouse() {
    eng::Input::get().set_mouse_captured(false);
}

void World::_capture_mouse() {
    Game& g = Game::get();
    // The pointer stays free while a screen is open, on touch devices and in harness runs.
    if (!ui_free() || g.is_touch() || plays_harness(g.flags)) return;
    eng::Input::get().set_mouse_captured(true);
}

void World::open_phone() {
    // An empty battery refuses the phone before any sound or screen; the message names the key now
    // bound to use_item.
    if (player->phone <= 0.0) {
        toast(text_format("Телефон сел! Павербанк (%s) или зарядка в кафе.",
                          key_name("use_item").c_str()),
              2.0f);
        return;
    }
    Sfx::get().play("phone_open");
    screens->open_phone();
}

std::string World::current_vehicle() const {
    // The vehicle being ridden goes before a parked one. On foot with nothing parked the result is
    // an empty string, which callers must check.
    if (player && player->riding()) return player->vehicle_kind;
    return parked.empty() ? std::string() : parked.kind;
}

// ---- The frame.

void World::process(double delta) {
    // Covers the time before build() finishes and after the scene has begun to leave, as well as a
    // pause.
    if (!started || (tree() && tree()->is_paused())) return;
    show_notices();
    // The flag and the road closure are refreshed first, so the steps below work with this frame's
    // state of the events.
    rivals_active = events->rivals_active();
    traffic->set_closure(events->roadblock_rect());
    update_focus();
    if (!parked.empty()) tick_parked(delta);
    tick_charging(delta);
    gps->tick(delta);
    // Placed after tick_charging(), so the charge written to the game state is the one that step
    // left.
    tick_vehicle_state();
    watch_rating();
}

void World::tick_vehicle_state() {
    Game& g = Game::get();
    std::string kind = current_vehicle();
    // Written under the current vehicle's kind. Without the check for electric ones a bicycle
    // would get a charge entry too.
    if (!kind.empty() && g.is_electric(kind)) g.set_charge(kind, battery);
    if (player->riding() && player->vehicle_model) {
        bool scooter = player->mode == Mode::SCOOTER;
        // In the dark every vehicle but the scooter is lit; the scooter needs the headlight
        // upgrade at level 1 or more.
        bool lit = daynight->is_dark() && (!scooter || g.upgrade_level("headlight") > 0);
        Vehicles::lights(*player->vehicle_model, lit);
    }
}

void World::watch_rating() {
    // A missing rating counts as 5.0, so a new game gets no warning. At exactly 3.0 nothing
    // happens, 2.9 brings the warning, and a drop straight to 2.4 brings the warning and the block
    // in the same frame.
    double rating = Game::get().get_num({"rating"}, 5.0);
    if (rating < WARN_RATING && !warned_rating) {
        warned_rating = true;
        banner("Предупреждение",
               "Рейтинг ниже 3,0! Ещё немного — и приложение заблокирует аккаунт.");
    }
    if (rating < BLOCK_RATING && !shift_ending) {
        // Also makes on_shift_over() return early, so the summary does not open over the blocked
        // screen.
        shift_ending = true;
        screens->open_blocked();
    }
}

void World::play_hour_music(int hour) {
    const char* track = "music_day";
    // Night runs from 20 to 5 inclusive and goes before snow: a snowy evening at 21 plays the
    // night track, a snowy noon the snow track.
    if (hour >= 20 || hour < 6)
        track = "music_night";
    else if (daynight->snow_target > 0.5f)
        track = "music_snow";
    Sfx::get().play_music(track);
}

void World::on_hour(int hour) {
    story->on_hour(hour);
    play_hour_music(hour);
    if (hour == 22) toast("Скоро конец смены (23:00). Доставь, что успеешь!", 3.0f);
}

void World::on_shift_over() {
    // The flag is raised before anything else happens, so the shift ends once, whether by the
    // clock or by the rating.
    if (shift_ending) return;
    shift_ending = true;
    cancel_active("смена закончилась");
    screens->open_summary();
}

void World::cancel_active(const std::string& reason) {
    // Cancelling takes the order out of the list being walked.
    std::vector<OrderPtr> active = orders->active;
    for (const OrderPtr& order : active)
        orders->cancel(order, reason);
}

// ---- Input.

bool World::handle_input(const eng::InputEvent& e) {
    if (!started || (tree() && tree()->is_paused()) || !e.pressed || e.echo) return false;
    eng::Input& in = eng::Input::get();
    if (in.event_is_action(e, "pause")) {
        // With a screen open the key goes one step back; the pause screen opens only over free
        // play.
        if (!ui_free())
            screens->close_top();
        else
            screens->open_pause();
        return true;
    }
    // The key counts as used even when another screen is open and nothing happens.
    if (in.event_is_action(e, "phone")) {
        if (ui_phone_open())
            screens->close_named("phone");
        else if (ui_free())
            open_phone();
        return true;
    }
    if (!ui_free()) return false;
    if (in.event_is_action(e, "interact")) {
        // While the courier is busy the action is refused with a hint. With no focus the key does
        // nothing, yet is still reported as used.
        if (focus && player->busy > 0.0f)
            busy_hint();
        else if (focus && focus->cb)
            focus->cb();
        return true;
    }
    if (in.event_is_action(e, "mount")) {
        if (player->riding())
            dismount_here();
        else
            mount_parked();
        return true;
    }
    if (in.event_is_action(e, "lock")) {
        toggle_lock();
        return true;
    }
    if (in.event_is_action(e, "bell")) {
        ring_bell();
        return true;
    }
    if (in.event_is_action(e, "use_item")) {
        screens->quick_item();
        return true;
    }
    if (in.event_is_action(e, "call")) {
        call_customer();
        return true;
    }
    if (in.event_is_action(e, "cam_reset")) {
        rig->camera().reset_camera();
        return true;
    }
    // A click in free play catches the pointer again, for example after touch controls were
    // switched off. It returns false, so the click remains available to others.
    if (e.kind == eng::InputEvent::Kind::MouseButton && !Game::get().is_touch()) {
        _capture_mouse();
        return false;
    }
    return false;
}

void World::ring_bell() {
    // On foot there is nothing to ring; of the vehicles only BIKE has a bell, the rest sound the
    // horn.
    if (!player->riding()) return;
    Sfx::get().play(player->mode == Mode::BIKE ? "bell" : "horn", BELL_VOLUME);
}

// ---- Scene flow.

void World::travel_to(const std::string& to) {
    Game& g = Game::get();
    // Checked before anything is given up: a trip that cannot happen leaves the orders, the
    // vehicle and the scene as they are.
    if (!district_open(to)) return;
    if (orders) cancel_active("переезд в другой район");
    // The ridden vehicle comes along, otherwise the parked one. With neither, the stored choice is
    // kept.
    if (player && player->riding())
        g.state["vehicle"] = player->vehicle_kind;
    else if (!parked.empty())
        g.state["vehicle"] = parked.kind;
    store_battery();
    Sfx::get().stop_loops();
    started = false;
    g.travel(to, daynight ? daynight->hour : DayNight::START_H);
}

bool World::district_open(const std::string& to) {
    if (Game::get().district_playable(to)) return true;
    const DistrictInfo* info = find_district(to);
    // The space belongs to the name, so the message reads properly both with a district's title
    // and, for an unknown id, without one.
    std::string name = info ? " " + std::string(info->short_title) : "";
    toast(text_format("Район%s не загрузился — поездка отменяется.", name.c_str()), NOTICE_SECONDS);
    return false;
}

void World::to_menu() {
    // «Продолжить» picks the shift up where it was left; after the shift's
    // end the next start is a new morning.
    if (daynight && !shift_ending)
        Game::get().state["hour_resume"] = daynight->hour;
    else
        Game::get().state.erase("hour_resume");
    // Stopped like a trip, so this scene's last frame leaves a notice of a
    // failed save for the menu to show.
    started = false;
    MainScene::back_to_menu();
}

void World::next_day() {
    Game& g = Game::get();
    eng::Json& s = g.state;
    long long day = g.get_int({"day"}, 1) + 1;
    s["day"] = day;
    s.erase("hour_resume");
    s["rented_today"] = false;
    // Uses the new day's number. Day 2 has no snow, day 3 in chapter 2 has a chance of 0.3, and
    // from chapter 4 on it is 0.4.
    double chance = day < 3 ? 0.0 : g.get_int({"chapter"}) < 4 ? 0.3 : 0.4;
    bool snow = rng.randf() < chance;
    s["snow_today"] = snow;
    if (snow) s["snow_days"] = g.get_int({"snow_days"}) + 1;
    // Checked after rented_today is reset, so it answers for the new day; a vehicle that is no
    // longer usable gives way to the bicycle.
    if (!g.can_use(g.get_str({"vehicle"}, "bicycle"))) s["vehicle"] = "bicycle";
    if (story) story->new_daily();
    started = false;
    // Comes after the day, the weather, the vehicle and the daily task are set, so that the save
    // holds the new morning as a whole.
    g.save_game();
    Sfx::get().stop_loops();
    // Must be set before the reload, which is skipped if no reload function has been given.
    g.go_play = true;
    if (g.reload_main_scene) g.reload_main_scene();
}

}  // namespace game
