/*
 * Checks a running game after each frame by comparing the player's wealth with the frame before
 * and asking what could have paid for a rise. Popups that have just opened are noted first, so
 * that a gain in the same frame can be matched to them. A gain that no popup or shop accounts for
 * is charged to the squares of the level in play, and what exceeds them waits for a reward popup.
 * Wealth, rewarded feats and coins from squares outlast a call of follow, which is how a restarted
 * game is held to the same account.
 */
#include "play/reliability/audit.h"

#include <fmt/core.h>

#include <algorithm>

namespace we {
namespace {

constexpr currency currencies[] = {currency::coins, currency::gems};

bool lists(const std::vector<node>& objects, std::string_view name) {
    return std::ranges::find(objects, name, &node::name) != objects.end();
}

// The most coins that a level's squares may pay, at one coin a square.
int squares_of(const level_& level) {
    auto squares = level.correct_word_equation.size();
    for (const auto& equation : level.correct_word_equations) squares += equation.correct_word_equation.size();
    for (const auto& word : level.word_image_parts_) squares += word.word_parts.size();
    return static_cast<int>(squares);
}

}  // namespace

void audit::follow(driver& game) {
    game_ = &game;
    const auto& screens = game.services().context.screens;
    watched_.clear();
    for (const node& layer : {screens.screen_layer, screens.popup_layer, screens.overlay_layer}) {
        for (const node& each : layer.children()) watched_.push_back(each);
    }
    // With nothing showing, whatever is visible in the first frame counts as just opened. Popups
    // and wins still waiting to be explained are dropped with the old game.
    showing_.clear();
    unpaid_.clear();
    won_unexplained_ = 0;
    for (const auto kind : currencies) {
        // The first call stores the wealth, and a later one finds the old value and compares it.
        const auto [before, is_new] = wealth_.try_emplace(kind, wealth(kind));
        if (before->second != wealth(kind)) fail("a restart has changed a balance");
    }
    game.after_each_frame([this] { check_frame(); });
}

void audit::check_frame() {
    showing_before_.swap(showing_);
    showing_.clear();
    for (const node& each : watched_) {
        if (each.visible()) showing_.push_back(each);
    }
    for (const node& each : showing_) {
        if (std::ranges::count(showing_before_, each) == 0) note_opening(each.name());
    }
    for (const auto kind : currencies) {
        const int now = wealth(kind);
        const int before = std::exchange(wealth_[kind], now);
        if (now < 0 || balance_key(kind).get() < 0) fail("the player is in debt");
        if (now > before) explain_gain(now - before, kind);
    }
    if (won_unexplained_ > 0 && !game_->services().context.cover.raised()) {
        fail(fmt::format("{} coins won without a reward popup", won_unexplained_));
    }
}

void audit::note_opening(const std::string& name) {
    auto& services = game_->services();
    const auto& level = services.context.level;
    const auto& language = services.language.language();
    const auto* list = services.context.lists.showing_level_list();
    if (list && list->levels_count() == 0) fail("the list is empty");

    if (name == "level_s_reward" || name == "pics_mode_reward") {
        // The text is what rewarded_ remembers, so both popups share one reward for a level, while
        // the prefix below keeps a pack's reward apart from it.
        unpaid_[name] = level.asset_name;
    } else if (name == "pack_s_reward" || name == "pack_s_reward__") {
        unpaid_[name] = "the pack of " + level.asset_name;
    } else if (name == "main_pack_s_reward") {
        unpaid_[name] = fmt::format("{} series {}", language, services.context.lists.series->selected_pack_number());
    } else if (name == "daily_puzzle_reward") {
        unpaid_[name] = fmt::format("the {} puzzle of {}", language, today());
    } else if (name == "gift_panel") {
        unpaid_[name] = "the gift of " + today();
    }
    const auto feat = unpaid_.find(name);
    if (won_unexplained_ == 0 || feat == unpaid_.end()) return;
    // The win was gained before this popup opened, so it is settled here and the feat is not left
    // for a later gain to claim.
    if (!rewarded_.insert(feat->second).second) fail("a second reward for " + feat->second);
    unpaid_.erase(feat);
    won_unexplained_ = 0;
}

void audit::explain_gain(int amount, currency kind) {
    const int paid_before = rewards_paid();
    for (const auto& [popup, feat] : unpaid_) {
        if (lists(showing_, popup) && !rewarded_.insert(feat).second) fail("a second reward for " + feat);
    }
    unpaid_.clear();
    // The set grew, so a showing popup accounts for the whole gain, whatever its amount.
    if (rewards_paid() > paid_before) return;

    // The sheet of a purchase or a video may open and close between two frames.
    for (const char* source : {"test_advert", "shop", "gem_shop"}) {
        if (lists(showing_before_, source)) return;
    }

    auto& services = game_->services();
    // From here on only coins can be explained, and only while a game is showing.
    if (kind == currency::gems || !services.context.games.showing()) fail("a gain without a cause");
    const bool daily = services.context.screens.daily_game.shown();
    const auto level = daily ? services.daily.get_a_level_for_daily_puzzle(services.device.local_time())
                             : services.context.level.asset_name;
    // What the squares cannot have paid was won with the level, and is shown by its reward popup.
    int& from_squares = coins_from_squares_[daily ? level + today() : level];
    // With 12 squares of which 10 have paid, a gain of 5 leaves 2 for the squares, and the other 3
    // need the cover raised and go to won_unexplained_. The sum kept never passes the number of
    // squares, so a level played again cannot pay for them twice.
    const int squares_left = squares_of(*services.levels.find(level)) - from_squares;
    from_squares += std::min(amount, squares_left);
    if (amount > squares_left && !services.context.cover.raised()) fail("more coins than squares from " + level);
    won_unexplained_ += std::max(amount - squares_left, 0);
}

int audit::wealth(currency kind) const {
    const auto& keys = game_->services().keys;
    // Counting what is in flight makes a gain show once, as it sets off, and not again when it
    // lands.
    return balance_key(kind).get() + (kind == currency::coins ? keys.coins_in_flight() : keys.gems_in_flight()).get();
}

stored_int audit::balance_key(currency kind) const {
    const auto& keys = game_->services().keys;
    return kind == currency::coins ? keys.coins_amount() : keys.gems_amount();
}

void audit::fail(const std::string& fault) const {
    throw play_error(fault + " on: " + join(game_->shown(), " "));
}

std::string audit::today() const {
    return date_key(game_->services().device.local_time());
}

}  // namespace we
