/*
 * Connects a pack catalogue, the browser that lists it and the presenter that draws what is
 * special to it. on_show reads the catalogue anew, works out how far the player may go and hands
 * the browser a listing; the browser then calls back to fill items, preview a pack, offer its
 * unlocking or open it. Selecting a pack copies its data into the shared context, and leaving adds
 * what the next screen needs. listed_ and last_reached_ date from the latest on_show, and the
 * callbacks rely on both.
 */
#include "packs/packs_display.h"

#include <algorithm>

#include "packs/pack_texts.h"
#include "services/game_services.h"
#include "widgets/display_texts.h"

namespace we {
namespace {

constexpr float grid_reach = 1500;
constexpr float faded = 0.45f;
constexpr std::string_view bonus_code = "bonus__";

// A shake takes nine steps of 0.1 s, or 0.9 s, so it is over well before the next one starts.
constexpr seconds first_shake = 5s;
constexpr seconds shake_period = 6s;
constexpr seconds shake_step = 0.1s;
constexpr float shake_angles[] = {10, -10, 0, 10, -10, 0, 10, -10, 0};

struct notice {
    int remote_values::*packs_passed;
    stored_flag (key_catalogue::*sent)() const;
    const char* message;
};

// The order matters when both are due at the same count: the first row is sent, and the second has
// to wait for another search.
constexpr notice notices[] = {
    {&remote_values::minimum_pass_level_for_daily_puzzle, &key_catalogue::go_to_daily, "go to daily"},
    {&remote_values::minimum_pass_level_for_classified, &key_catalogue::go_to_master, "go to master"},
};

}  // namespace

// The base reads browser.screen before browser is moved from. listed_ comes last because
// catalogue() already uses services_ and profile_.
packs_display::packs_display(game_services& services, const pack_list_profile& profile, pack_browser_objects browser,
                             pack_preview_objects preview, std::unique_ptr<pack_presenter> presenter)
    : component(browser.screen),
      services_(services),
      profile_(profile),
      preview_(std::move(preview)),
      presenter_(std::move(presenter)),
      browser_(services, *this, std::move(browser), grid_reach),
      listed_(catalogue()) {
    // The context keeps a plain pointer, so this object must stay in place for as long as others
    // may look it up there.
    services.context.lists.*profile.entry = this;
    preview_.go_to_bonus_button.on_tap([this] { do_bonus_button(); });
}

// Built anew at each call, so it follows a change of language or game type. An empty family stands
// for the current type_of_game; lists that are not mixed ignore it.
pack_catalogue packs_display::catalogue(std::string_view family) const {
    const auto& all = services_.catalogues;
    const auto& language = services_.language.language();
    if (family.empty()) family = services_.context.type_of_game;
    if (mixed()) return {all.mixed, language, family, services_.keys, services_.remote};
    return {topics_or_tiles(), language, services_.keys, services_.remote};
}

const std::vector<language_packs>& packs_display::topics_or_tiles() const {
    const auto& all = services_.catalogues;
    return profile_.origin == level_origin::tiles ? all.tiles : all.topics;
}

level_source packs_display::source_of_selected(std::string_view what) const {
    const auto& all = services_.catalogues;
    return {mixed() ? catalogue_file(all, all.mixed) : catalogue_file(all, topics_or_tiles()),
            fmt::format("{}, {}", listed_.place_of(browser_.selected()), what)};
}

level_source packs_display::selected_pack_source() const {
    return source_of_selected(fmt::format("{} levels", selected_pack().levels_count));
}

int packs_display::get_previous_packs_levels_count() const {
    // Uses a fresh catalogue, since listed_ may date from before a change of language or type.
    return catalogue().get_previous_packs_levels_count_(browser_.selected());
}

int packs_display::completed_levels_count(std::string_view family) const {
    return catalogue(family).completed_levels_count();
}

void packs_display::on_show() {
    listed_ = catalogue();
    // Must precede open_packs, which takes in only unlocked packs.
    listed_.unlock_free_packs();
    const int offered = listed_.offered_packs_count();
    // The frontier can lie beyond the offered packs: at 23 with 20 offered, the last reached is
    // 20.
    last_reached_ = services_.context.all_packs_unlocked ? offered : std::min(pack_frontier(), offered);

    auto open = listed_.open_packs(last_reached_);
    const auto show_all_packs = services_.keys.show_all_packs(services_.context.type_of_game);
    // With nothing open, the view of open packs would be empty, so the stored choice is turned to
    // all packs before it is read for the browser below.
    if (open.empty() && !mixed()) show_all_packs.set(true);

    presenter_->show_progress(listed_);
    preview_.play_more.set_visible(offered < listed_.all_packs_count());
    preview_.title_subject.set_font(services_.language.text().font_of_subject_of_level_and_level_number);
    preview_.go_to_bonus_button.set_rotation(0);
    browser_.show({.count = offered,
                   .right_to_left = listed_.rtl(),
                   .last_reachable = last_reached_,
                   .open = std::move(open),
                   .in_view_without_selection = listed_.first_open_pack(),
                   .open_tab_selects = true,
                   .show_all_packs = show_all_packs},
                  first_selection(), !show_all_packs.get());
    start_ambient(playing_time_manager());
}

int packs_display::pack_frontier() const {
    return (services_.keys.*profile_.pack_frontier)(listed_.pack_number_for_start()).get();
}

// Usually the newest reached pack is selected. With all packs unlocked that would just be the last
// one offered, so mixed lists start with the prompt and the others with the stored
// last_opened_pack.
int packs_display::first_selection() const {
    if (!services_.context.all_packs_unlocked) return last_reached_;
    return mixed() ? 0 : (services_.keys.*profile_.last_opened_pack)(1).get();
}

// Exactly one of "hard", "lock" and "progress" shows: beyond last_reached_, reached but not
// unlocked, or playable. The presenter comes last, so it can adjust what is set here.
void packs_display::fill_item(node item, int number) const {
    const auto& language = services_.language;
    const auto& pack = listed_.get_pack_info(number);
    const bool reached = number <= last_reached_;
    const bool playable = reached && is_unlocked(number);
    item.child("Text")
        .set_font(language.text().font_of_subject_in_level_button)
        .set_text(item_label(pack.pack_name, listed_.rtl()));
    item.child("art").set_opacity(playable ? 1 : faded);
    item.child("pack number")
        .set_visible(reached && !services_.context.all_packs_unlocked)
        .child("Text")
        .set_text(language.number(number));
    item.child("hard").set_visible(!reached);
    item.child("lock")
        .set_visible(reached && !playable)
        .child("Text")
        .set_text(language.caption("PRICE={0}<sprite index=3>", {pack.pack_price}));
    item.child("progress").set_visible(playable);
    presenter_->fill_item(item, listed_, number, reached);
}

void packs_display::pack_be_selected(int number) {
    const bool any = number != 0;
    for (const node& part : {preview_.one_picture, preview_.pack_details, preview_.play}) part.set_visible(any);
    preview_.title_pack_details.set_visible(any && listed_.rtl());
    // Both start hidden for each selection, and the presenter, called later, can bring them back.
    preview_.middle_text.hide();
    preview_.go_to_bonus_button.hide();
    if (!any) return presenter_->show_prompt(listed_);

    const auto& language = services_.language;
    const auto& pack = listed_.get_pack_info(number);
    preview_.title_pack_details.set_text(
        numbered(language.text().word_for_pack, language.number(number), listed_.rtl()));
    preview_.play.child("Text").set_text(
        is_unlocked(number) ? language.caption("SELECT") : language.caption("UNLOCK {0}<sprite=3>", {pack.pack_price}));
    presenter_->show_pack(listed_, number);
    hand_over(pack);
}

// Runs on selection, not on opening, so the context already describes the pack while the list is
// still up. open_pack_bonus replaces the two codes, and the next selection of a pack sets them
// again.
void packs_display::hand_over(const pack_info& pack) const {
    auto& context = services_.context;
    context.pack_name = pack.pack_name;
    context.pack_name_for_reward = pack.pack_name_for_reward;
    context.pack_code_for_load = pack.pack_code + " ";
    context.pack_code_for_prefs = pack.pack_code + "!";
    context.levels_count = pack.levels_count;
    context.level_number_for_start = pack.level_number_for_start;
    context.pack_image = pack.pack_image;
}

void packs_display::offer_unlock() {
    auto& context = services_.context;
    context.pack_name_for_unlock_with_coin = selected_pack().name_in_offer;
    context.pack_price = selected_pack().pack_price;
    context.navigation->show_message_(profile_.unlock_message);
}

// Takes no payment itself; it records the unlocking and goes straight on to the levels, without
// the slide-out that open_selected plays.
void packs_display::do_unlock() {
    listed_.unlock(browser_.selected());
    open_pack_levels();
}

void packs_display::open_pack_levels() {
    auto& context = services_.context;
    const auto kind = selected_pack().kind;
    // In the "others" family, pic_eq packs go by the kind a_word. Only type_of_game_ is changed;
    // type_of_game keeps the family, by which catalogue() finds the entry.
    const bool played_as_words = kind == pack_kind::pic_eq && context.type_of_game == "others";
    if (mixed()) context.type_of_game_ = kind_text(played_as_words ? pack_kind::a_word : kind);
    context.pack_sort_number = browser_.selected();
    leave_for(context.screens.*profile_.level_list);
}

std::string packs_display::bonus_asset_name() const {
    return level_asset_name(services_.language.language(), services_.context.game_type, bonus_code,
                            selected_pack().bonus_number);
}

// The level is requested before the list slides out, under the name that open_pack_bonus later
// puts into the context. Both take it from the selected pack, so the selection must not change in
// between.
void packs_display::do_bonus_button() {
    services_.levels.listed(bonus_asset_name(),
                            source_of_selected(fmt::format("bonus level {}", selected_pack().bonus_number)));
    browser_.leave([this] { open_pack_bonus(); });
}

void packs_display::open_pack_bonus() {
    auto& context = services_.context;
    context.pack_code_for_load = std::string(bonus_code) + " ";
    context.pack_code_for_prefs = std::string(bonus_code) + "!";
    context.level = {.asset_name = bonus_asset_name(),
                     .level_number = selected_pack().bonus_number,
                     .kind = context.type_of_game_,
                     .origin = profile_.origin,
                     .packs = this};
    leave_for(context.screens.bonus_game);
}

void packs_display::leave_for(node next_screen) const {
    (services_.keys.*profile_.last_opened_pack)(0).set(browser_.selected());
    browser_.give_way_to(next_screen);
}

// Never ends by itself, so it has to run where something else stops it. Visibility is tested each
// round, as a new selection can show or hide the button. The shake is not awaited, so rounds come
// at 5 s, 11 s, 17 s and so on.
routine packs_display::playing_time_manager() {
    co_await delay(first_shake);
    for (;;) {
        if (preview_.go_to_bonus_button.visible()) start(do_punch_rotation_gift_icon());
        co_await delay(shake_period);
    }
}

routine packs_display::do_punch_rotation_gift_icon() {
    for (const float angle : shake_angles) co_await tweens.rotate(preview_.go_to_bonus_button, angle, shake_step);
}

routine packs_display::show_go_to_message() {
    co_await delay(0.2s);
    do {
        // The first try comes after 1.2 s, then one each second until a notice is sent. While the
        // reward screen is shown, send_due_notice is not even called, so no flag is used up.
        co_await delay(1s);
    } while (services_.context.screens.pack_s_reward.shown() || !send_due_notice());
}

bool packs_display::send_due_notice() const {
    const int passed = pack_frontier() - 1;
    for (const auto& notice : notices) {
        const auto sent = (services_.keys.*notice.sent)();
        // The count must match exactly: a frontier of 6 means 5 packs passed, which suits a remote
        // value of 5 but not 4. The flag is set before the message appears, so the notice is not
        // repeated.
        if (passed != services_.remote.*notice.packs_passed || sent.get()) continue;
        sent.set(true);
        services_.context.navigation->show_message_(notice.message);
        return true;
    }
    return false;
}

}  // namespace we
