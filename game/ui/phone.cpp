// The phone app «Хоп!»: a phone-shaped panel at the right edge with the
// offers, the active orders, the map and the courier's profile. Pages are
// rebuilt whenever the orders change, not every second.
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_layer.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/events/events.h"
#include "game/orders/orders.h"
#include "game/story/story.h"
#include "game/ui/phone_map.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/ui/trait_note.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr eng::Color QUEST_CARD = eng::rgb_hex(0xfff1c2);
constexpr eng::Color OFFER_CARD = eng::rgb_hex(0xfffdf6);
constexpr double EXPIRY_SHOWN = 900.0;  // seconds; quests never expire so soon
// The phone-shaped frame at the right edge, vertically centred.
constexpr glm::vec2 PHONE_FRAME_SIZE{560.0f, 830.0f};
constexpr float PHONE_FRAME_MARGIN = 24.0f;  // from the right edge
constexpr float NARROW_TAB_TEXT = 20.0f;
constexpr float NARROW_MAP_W = 400.0f;

// The id is what _phone_tab holds and what open_phone compares; the title is just the button's
// text. A new page needs a row here and a branch in open_phone, or it shows the orders page.
struct Page {
    const char* id;
    const char* title;
};
constexpr Page PAGES[] = {
    {"orders", "Заказы"}, {"active", "Мои"}, {"map", "Карта"}, {"profile", "Профиль"}};

// Drops the sign, so a caller that can pass a negative time must say in words that it is late:
// -75.4 gives "1:15". Minutes are not carried into hours, so 3700 gives "61:40".
std::string clock(double seconds) {
    int s = static_cast<int>(std::abs(seconds));
    return text_format("%d:%02d", s / 60, s % 60);
}

// Without a world or a player the phone counts as fully charged, which keeps the offers page from
// reporting a dead battery.
double phone_battery(const World* w) {
    return w && w->player ? w->player->phone : 100.0;
}

// "%s %s — %d/%d (+%d)" for one daily or weekly task.
void task_line(eng::Node* list, const eng::Json& task) {
    bool done = bool_at(task, {"done"});
    long long goal = int_at(task, {"goal"});
    // The progress is capped at the goal, so having 7 of 5 reads 5/5.
    std::string line = text_format(
        "%s %s — %lld/%lld (+%lld)", done ? "[готово]" : "•", str_at(task, {"text"}).c_str(),
        std::min(int_at(task, {"have"}), goal), goal, int_at(task, {"reward"}));
    UiKit::label(list, line, 20, done ? UiKit::DONE : UiKit::INK, true);
}

}  // namespace

// Opens the phone or rebuilds it in place; both go through a full close and a fresh tree. An empty
// tab means the page shown last, which is how a refresh asks for the same page again.
void Screens::open_phone(const std::string& tab) {
    float keep_scroll = 0.0f;
    eng::ScrollContainer* old = phone_body.get();
    // The scroll offset survives when the same page is rebuilt with the phone on top; a switch to
    // another page starts at the top. This must run before _phone_tab is overwritten and before
    // the old phone closes, since both the comparison and the offset depend on the earlier state.
    if ((tab.empty() || tab == _phone_tab) && old && top_name() == "phone")
        keep_scroll = old->scroll();
    if (!tab.empty()) _phone_tab = tab;
    // From here on the code reads _phone_tab and not tab, because tab may refer to the string held
    // by a tab button of the phone being closed.
    close_named("phone");

    auto root = std::make_unique<eng::Control>("Phone");
    root->fill_parent();
    root->set_mouse_filter(eng::MouseFilter::Ignore);
    auto* frame = root->add<eng::PanelContainer>();
    frame->set_theme(UiKit::theme());
    frame->add_style_override("panel", UiKit::box(UiKit::INK, UiKit::INK, 6, 46, 18));
    // A narrow window holds the phone across its width at the foot, below
    // the touch controls' top row.
    const bool narrow = UiKit::narrow();
    if (narrow) {
        // Zero leaves the width to the bottom-wide preset and its margins, while the height stays
        // that of the normal phone.
        frame->set_custom_minimum_size({0.0f, PHONE_FRAME_SIZE.y});
        UiKit::place(frame, eng::LayoutPreset::BottomWide,
                     {eng::UiLayer::NARROW_MARGIN, -eng::UiLayer::NARROW_MARGIN});
    } else {
        frame->set_custom_minimum_size(PHONE_FRAME_SIZE);
        UiKit::place(frame, eng::LayoutPreset::CenterRight, {-PHONE_FRAME_MARGIN, 0.0f});
    }
    // Kept so that phone_reach_from_right can measure the frame as it really is.
    phone_frame_ = NodeRef<eng::Control>(frame);
    eng::PanelContainer* screen = UiKit::panel(frame, {0.0f, 0.0f});
    eng::VBoxContainer* col = UiKit::vbox(screen, 10);

    eng::HBoxContainer* header = UiKit::hbox(col, 8);
    UiKit::title(header, "Хоп!", 36, UiKit::TURQ_D);
    eng::Label* status =
        UiKit::label(header,
                     text_format("рейтинг %s · тел. %d%%",
                                 ru::decimal(Game::get().get_num({"rating"}), 1).c_str(),
                                 static_cast<int>(phone_battery(world))),
                     20, UiKit::INK);
    status->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    status->set_h_align(eng::HAlign::Right);

    eng::HBoxContainer* tabs = UiKit::hbox(col, 6);
    eng::Button* current = nullptr;
    for (const Page& p : PAGES) {
        // The callback outlives this loop, so it captures its own copy of the id.
        std::string id = p.id;
        eng::Button* b = UiKit::button(
            tabs, p.title, [this, id] { open_phone(id); }, narrow ? 0.0f : 120.0f,
            id == _phone_tab ? UiKit::TURQ : UiKit::PAPER);
        // On a narrow window the tabs have no width of their own: they share the row equally by
        // expanding, with a smaller font so that the titles fit.
        if (narrow) {
            b->add_font_size_override("font_size", NARROW_TAB_TEXT);
            b->set_h_size_flags(eng::size_flags::EXPAND_FILL);
        }
        if (id == _phone_tab) current = b;
    }

    auto* scroll = col->add<eng::ScrollContainer>();
    scroll->set_custom_minimum_size({narrow ? 0.0f : 520.0f, 600.0f});
    scroll->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    eng::VBoxContainer* list = UiKit::vbox(scroll, 10);
    list->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    // The orders page is the fallback, so an id without a branch here lands on it. The page
    // methods just add rows to the list they are given.
    if (_phone_tab == "active")
        _phone_active(list);
    else if (_phone_tab == "map")
        _phone_map(list);
    else if (_phone_tab == "profile")
        _phone_profile(list);
    else
        _phone_orders(list);
    // Now refers to the new container, both for the deferred scroll below and for the next
    // rebuild's offset.
    phone_body = NodeRef<eng::ScrollContainer>(scroll);

    UiKit::button(
        col, Game::get().is_touch() ? "Закрыть" : "Закрыть (Tab)", [this] { close_named("phone"); },
        260, UiKit::PAPER);
    // The offers page starts on the first offer's "Принять"; elsewhere on the
    // page's own tab, so a stray accept never cancels an order.
    eng::Control* start = _phone_tab == "orders" ? _first_focusable(list) : nullptr;
    push("phone", std::move(root));
    focus_later(start ? start : current);

    // The new list has only just been built, so the offset is restored in a deferred call. The
    // reference is read again there, because the phone may have been closed or rebuilt in the
    // meantime.
    if (keep_scroll > 0.0f && tree())
        tree()->call_deferred(
            [this, keep_scroll] {
                if (eng::ScrollContainer* s = phone_body.get()) s->set_scroll(keep_scroll);
            },
            this);
    // Connected once, on the first opening that finds the orders. Without the flag each rebuild
    // would add another connection, and one change would then rebuild the phone several times
    // over. If the orders are not there yet, the next opening tries again.
    if (!phone_subscribed_ && world && world->orders) {
        world->orders->changed.connect(*this, [this] { _phone_refresh(); });
        phone_subscribed_ = true;
    }
}

// Measures how far the phone extends from the right edge, margin included. With no frame to
// measure it falls back to the design width, 24 + 560 = 584; content with a larger minimum width
// pushes the result beyond that.
float Screens::phone_reach_from_right() const {
    const eng::Control* frame = phone_frame_.get();
    // Placed from the right edge, it grows left by its content's width.
    const float width = frame ? frame->combined_minimum_size().x : PHONE_FRAME_SIZE.x;
    return PHONE_FRAME_MARGIN + width;
}

// Called on each change of the orders. It leaves the phone alone when another screen is on top,
// since rebuilding would close and push it again, and when the map or profile is showing, as
// neither lists the orders. Calling open_phone without a tab keeps the page and its scroll offset.
void Screens::_phone_refresh() {
    if (top_name() == "phone" && (_phone_tab == "orders" || _phone_tab == "active")) open_phone();
}

void Screens::_phone_orders(eng::VBoxContainer* list) {
    // A flat battery blocks this page alone; the active orders, the map and the profile do not
    // test it.
    if (phone_battery(world) <= 0.0) {
        UiKit::label(list, "Телефон разряжен.", 22, UiKit::CORAL, true);
        return;
    }
    Orders* orders = world ? world->orders : nullptr;
    if (!orders || orders->offers.empty()) {
        UiKit::label(list,
                     "Новых заказов пока нет. Они приходят каждые 10–20 секунд — с уведомлением.",
                     20, UiKit::INK, true);
        // The extra hint appears at the story's step 0 while offers are still barred, so that the
        // player knows why the list stays empty.
        if (world && world->story && !world->story->offers_allowed() && world->story->step() == 0)
            UiKit::label(list, "Сначала поговори с наставником Михалычем.", 20, UiKit::INK, true);
        return;
    }
    // Accepting rebuilds the list under this loop: walk a copy.
    std::vector<OrderPtr> offers = orders->offers;
    for (const OrderPtr& o : offers) {
        auto [card, box] = _card(list, o->quest.empty() ? OFFER_CARD : QUEST_CARD);
        eng::HBoxContainer* top = UiKit::hbox(box, 8);
        UiKit::label(top, o->rest_name, 22, UiKit::INK)
            ->set_h_size_flags(eng::size_flags::EXPAND_FILL);
        UiKit::label(top, text_format("%d мон.", coins(o->pay)), 22, UiKit::GOLD);
        UiKit::label(box, text_format("%s  »  %s", o->item.name.c_str(), o->door.label.c_str()), 20,
                     UiKit::INK, true);
        UiKit::label(
            box,
            text_format("%d м · %s на доставку · этаж %d · риск: %s", static_cast<int>(o->dist),
                        clock(o->limit).c_str(), o->floor, o->risk.c_str()),
            18, UiKit::GREY, true);
        // One note per offer, by priority: a quest's title, then a regular customer's name with
        // the trait, then the trait alone. An empty note adds no row.
        std::string note;
        if (!o->quest.empty()) {
            const Quest* q = orders->data.quest(o->quest);
            // A quest id missing from the data gives a bare heading rather than a null
            // dereference.
            note = "КВЕСТ: " + (q ? q->title : std::string());
            if (o->needs == "rack") note += "  (нужен багажник)";
        } else if (!o->customer.id.empty()) {
            note = ru::sentences(
                {"Постоянный клиент: " + o->customer.name, trait_note(o->customer.trait)});
        } else {
            note = trait_note(o->customer.trait);
        }
        if (!note.empty()) UiKit::label(box, note, 18, UiKit::CORAL, true);
        // Quests stay above this limit, so the countdown is for ordinary offers. The number is cut
        // to whole seconds and is fixed when the page is built.
        if (o->expires < EXPIRY_SHOWN)
            UiKit::label(box, text_format("Исчезнет через %d с", static_cast<int>(o->expires)), 18,
                         UiKit::GREY);
        eng::HBoxContainer* buttons = UiKit::hbox(box, 8);
        UiKit::button(
            buttons, "Принять",
            [this, o] {
                // The page changes to the active orders when accept reports success; a refusal
                // does not switch it. The callback holds its own copy of o because the loop
                // variable is gone by the time of the press.
                if (world && world->orders && world->orders->accept(o)) open_phone("active");
            },
            200, UiKit::GO);
        UiKit::button(
            buttons, "Скрыть",
            [this, o] {
                if (world && world->orders) world->orders->decline(o);
                // An empty tab rebuilds the current page, so the player stays at the same offset
                // among the remaining offers.
                open_phone();
            },
            200, UiKit::PAPER);
    }
}

void Screens::_phone_active(eng::VBoxContainer* list) {
    Orders* orders = world ? world->orders : nullptr;
    if (!orders || orders->active.empty()) {
        UiKit::label(list, "Активных заказов нет. Загляни во вкладку «Заказы».", 20, UiKit::INK,
                     true);
        return;
    }
    // A copy again, so the loop does not depend on the order list staying unchanged while the
    // cards are built.
    std::vector<OrderPtr> active = orders->active;
    for (const OrderPtr& o : active) {
        auto [card, box] = _card(list);
        UiKit::label(box, text_format("%s — %s", o->item.name.c_str(), o->rest_name.c_str()), 22,
                     UiKit::INK, true);
        UiKit::label(box,
                     text_format("Клиент: %s · %s · этаж %d", o->customer.name.c_str(),
                                 o->door.label.c_str(), o->floor),
                     18, UiKit::INK, true);
        // A state outside these three gives an empty string, which keeps the pointer valid for the
        // %s below.
        const char* doing = o->state == OrderState::ToRestaurant ? "Едь в ресторан"
                            : o->state == OrderState::Waiting    ? "Кухня готовит"
                            : o->state == OrderState::Carrying   ? "Вези клиенту"
                                                                 : "";
        // The sign chooses the word and clock then prints the size: 75 gives "осталось 1:15", -75
        // gives "опоздание 1:15". Exactly zero still counts as on time.
        double left = Orders::time_left(*o);
        UiKit::label(
            box,
            text_format("%s · %s %s · оплата %d мон.", doing,
                        left >= 0.0 ? "осталось" : "опоздание", clock(left).c_str(), coins(o->pay)),
            18, UiKit::INK, true);
        std::string note = trait_note(o->customer.trait);
        if (!note.empty()) UiKit::label(box, note, 18, UiKit::CORAL, true);
        eng::HBoxContainer* buttons = UiKit::hbox(box, 8);
        // Calling the customer is offered only once the food is in the bag. Before that the card
        // has just the cancel button.
        if (o->state == OrderState::Carrying)
            UiKit::button(
                buttons, "Позвонить",
                [this] {
                    // The phone leaves the stack first, so whatever the call opens does not end up
                    // above or beneath it. The callback is tested because it may not have been
                    // set.
                    close_named("phone");
                    if (call_customer) call_customer();
                },
                200, UiKit::TURQ);
        UiKit::button(
            buttons, "Отменить",
            [this, o] {
                if (world && world->orders) world->orders->cancel(o, "отказ курьера");
                // Names the page outright, so the player lands on the active orders even if the
                // tab has changed since the card was built.
                open_phone("active");
            },
            200, UiKit::CORAL);
    }
}

// The map widget draws itself from the world; this page adds its size and a legend. The sentence
// on roadblocks is chosen when the page is built, so it follows a change at the next opening.
void Screens::_phone_map(eng::VBoxContainer* list) {
    auto* map = list->add<PhoneMap>(world);
    map->set_custom_minimum_size({UiKit::narrow() ? NARROW_MAP_W : 510.0f, 560.0f});
    std::string legend = "Зелёная линия — твой маршрут. Красная точка — цель.";
    if (world && world->events && !world->events->roadblock_nodes().empty())
        legend += " Красный крест — перекрытие: GPS ведёт в объезд.";
    UiKit::label(list, legend, 18, UiKit::INK, true);
}

// A snapshot of the saved progress, read from Game when the page opens. Only the chapter and
// objective need a world with a story, so the rest still shows without one.
void Screens::_phone_profile(eng::VBoxContainer* list) {
    Game& g = Game::get();
    if (world && world->story) {
        UiKit::title(list, world->story->chapter_title(), 24, UiKit::TURQ_D);
        UiKit::label(list, world->story->objective(), 20, UiKit::INK, true);
    }
    UiKit::label(list,
                 text_format("Рейтинг: %s из 5   (ниже 3,0 — предупреждение, ниже 2,5 — "
                             "блокировка)",
                             ru::decimal(g.get_num({"rating"}), 2).c_str()),
                 20, UiKit::INK, true);
    UiKit::label(list, "Звание: " + g.rank_title(), 22, UiKit::INK);
    UiKit::bar(list, g.rank_progress(), UiKit::SUN, 480);
    int rank = g.rank();
    long long xp = g.get_int({"xp"});
    // The rank is an index into RANKS, so the next one exists only below the last entry. With five
    // ranks, 3 still shows a goal and 4 takes the branch for the highest title; without this test
    // the lookup would run past the end.
    if (rank + 1 < static_cast<int>(RANKS.size())) {
        const Rank& next = RANKS[static_cast<size_t>(rank + 1)];
        UiKit::label(list,
                     text_format("Опыт %lld / %lld до %s: %s", xp, next.xp,
                                 ru::quoted(next.title).c_str(), std::string(next.perk).c_str()),
                     18, UiKit::INK, true);
    } else {
        UiKit::label(list, text_format("Высшее звание! Опыт: %lld", xp), 18, UiKit::INK);
    }
    const eng::Json& stats = g.dict("stats");
    UiKit::label(
        list,
        text_format("Доставлено: %lld · опозданий: %lld · чаевые: %lld · штрафы: %lld · "
                    "падения: %lld",
                    int_at(stats, {"delivered"}), int_at(stats, {"late"}), int_at(stats, {"tips"}),
                    int_at(stats, {"fines"}), int_at(stats, {"falls"})),
        18, UiKit::INK, true);
    UiKit::title(list, "Задания дня", 24, UiKit::TURQ_D);
    for (const eng::Json& task : g.list("daily"))
        task_line(list, task);
    // Days count from 1 and weeks here from 0: day 7 gives 6 / 7 = 0, shown as week 1, and day 8
    // gives 1, shown as week 2. The lower bound holds the result at 0 for a day below 1.
    long long week = std::max<long long>(0, (g.get_int({"day"}, 1) - 1) / 7);
    UiKit::title(list, text_format("Задания недели (неделя %lld)", week + 1), 24, UiKit::TURQ_D);
    for (const eng::Json& task : g.list("weekly"))
        task_line(list, task);

    const eng::Json& got = g.list("keepsakes");
    UiKit::title(list,
                 text_format("Подарки для ресторана: %zu / %zu", got.size(), KEEPSAKES.size()), 24,
                 UiKit::TURQ_D);
    if (got.empty())
        UiKit::label(list,
                     "Постоянные клиенты дарят их за выполненные квесты. Каждый подарок — +6 "
                     "монет в день, когда ресторан откроется.",
                     18, UiKit::INK, true);
    // The save holds quest ids, and the text comes from the KEEPSAKES table. An id without an
    // entry there prints no row, though the count in the heading includes it. The type is tested
    // before the string is read.
    for (const eng::Json& id : got)
        for (const Keepsake& k : KEEPSAKES)
            if (id.is_string() && k.quest == id.get<std::string>())
                UiKit::label(list,
                             text_format("• %s — %s", std::string(k.title).c_str(),
                                         std::string(k.text).c_str()),
                             18, UiKit::INK, true);
    UiKit::label(list,
                 text_format("Сумка: перекус %d · энергетик %d · павербанк %d · ремкомплект %d",
                             g.item_count("snack"), g.item_count("energy_drink"),
                             g.item_count("powerbank"), g.item_count("repair_kit")),
                 18, UiKit::INK, true);
    // Touch controls have no X key: the button alone says it.
    const char* use = Game::get().is_touch() ? "Использовать предмет" : "Использовать предмет (X)";
    // The phone closes before the item is used, so quick_item starts with this screen already off
    // the stack.
    UiKit::button(list, use, [this] {
        close_named("phone");
        quick_item();
    });
}

}  // namespace game
