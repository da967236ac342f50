/*
 * Runs the complete game services against fakes, so a test can drive them without screens or
 * network. Constructing the fixture calls restart(), which builds a new world and context, puts
 * the fakes in place and creates the services on them. Tests then act through services(), advance
 * time with wait(), and check the store, the log or what the fakes recorded. The store, options,
 * audio, http, device, navigation and game outlive a restart, while the world, context and
 * services do not.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "base/log.h"
#include "engine/stage.h"
#include "platform/fake_services.h"
#include "platform/fakes.h"
#include "services/game_services.h"
#include "support/folders.h"

namespace we {

/// Notes what the services ask of navigation, as "show shop" or "hide gift".
struct recorded_messages final : messages {
    void show_message_(std::string key) override { sent.push_back("show " + key); }
    void hide_message_(std::string key) override { sent.push_back("hide " + key); }
    void promise_reward(std::string key) override { sent.push_back("promise " + key); }
    void do_back() override { sent.push_back("back"); }
    void do_button(std::string action, node) override { sent.push_back("button " + action); }
    void change_language(std::string language) override { sent.push_back("language " + language); }

    // In call order. It keeps growing across restart(), because the fixture holds one object for
    // all runs.
    std::vector<std::string> sent;
};

struct fake_game final : game_screen, picture_word_hints {
    bool showing() const override { return is_showing; }
    void set_playing(bool playing) override { is_playing = playing; }
    int add_hint_price() const override { return 0; }
    void do_hint_add() override { hints.push_back("add"); }
    void do_hint_remove() override { hints.push_back("remove"); }
    void do_hint_pass() override { hints.push_back("pass"); }
    void do_hint_second_version(bool with_coin) override { hints.push_back(with_coin ? "paid part" : "free part"); }
    void cancel_hint() override {}
    void go_back() override {}
    node next_correct_tap() const override { return {}; }

    // Returned by showing(), so a test can clear it to make the game look off screen.
    bool is_showing = true;
    bool is_playing = true;
    std::vector<std::string> hints;
};

struct fake_pack_list final : pack_list {
    explicit fake_pack_list(node screen) : object(screen) {}
    node screen() const override { return object; }
    // The lone co_return makes this a coroutine that ends without waiting for a frame.
    routine slide_out() override { co_return; }
    int selected_pack_number() const override { return 3; }
    int pack_number_for_start() const override { return 3; }
    int get_previous_packs_levels_count() const override { return 0; }
    picture pack_image(int) const override { return {}; }
    int completed_levels_count(std::string_view) const override { return 0; }
    int all_levels_count(std::string_view) const override { return 0; }
    bool have_access_to_new_packs() const override { return true; }
    bool has_next_pack() const override { return true; }
    void do_unlock() override {}
    level_source selected_pack_source() const override { return {}; }

    node object;
};

struct fake_level_list final : level_list {
    fake_level_list(node screen, pack_list& chosen_from) : object(screen), pack_source(&chosen_from) {}
    node screen() const override { return object; }
    routine slide_out() override { co_return; }
    void do_play_button() override {}
    int selected_level_number() const override { return 1; }
    int levels_count() const override { return 4; }
    pack_list* packs() const override { return pack_source; }
    void show_remaining_pass_videos(int remaining) override { video_counts.push_back(remaining); }

    node object;
    // Not owned: the pack list handed to the constructor must outlive this object.
    pack_list* pack_source;
    std::vector<int> video_counts;
};

/// The services on the shipped assets, with every outside service faked and no screens.
struct services_test : testing::Test {
    struct run {
        stage world;
        navigation_context context{world.root()};
        // Optional because the context has to be filled in first. Declared last, so it is
        // destroyed first, while the world and context it was built on still exist.
        std::optional<game_services> services;
    };

    services_test() { restart(); }

    /// Ends the game as it stands and starts it again on the same store, with `options`.
    void restart() {
        // Destroys the previous run before making the next, so references taken earlier from
        // services(), context() or root() are dead after this line.
        current.emplace();
        context().navigation = &navigation;
        context().games.add(game);
        context().games.picture_word = &game;
        outside_services fakes;
        remote_config = install<fake_remote_config>(fakes.remote_config);
        world_time = install<fake_world_time>(fakes.world_time);
        video = install<fake_video_network>(fakes.video_ads);
        mobile = install<fake_mobile_network>(fakes.mobile_ads);
        purchases = install<fake_purchases>(fakes.purchases);
        boards = install<fake_leaderboards>(fakes.leaderboards);
        analytics = install<fake_analytics>(fakes.analytics);
        // Moving the fakes hands over ownership but leaves the objects where they are, so the raw
        // pointers set above still reach them.
        current->services.emplace(context(), root(), options, test::shipped_assets(), "", 1, store, audio, http, device,
                                  std::move(fakes));
        // Comes after the services are built on the root, so they are already there when the world
        // begins.
        current->world.begin();
    }

    // Puts a new Fake in the slot and returns it under its own type, which the slot's interface
    // type would hide. The cast holds because the object was made one line earlier.
    template <class Fake>
    static Fake* install(auto& slot) {
        slot = std::make_unique<Fake>();
        return static_cast<Fake*>(slot.get());
    }

    /// In frames of 0.05 s, which divide every wait of the services.
    void wait(seconds duration) {
        constexpr seconds frame = 0.05s;
        // Rounded, since the division can land just under a whole number: 1.5 s gives 30 frames,
        // and 0.02 s gives none.
        for (auto frames = std::lround(duration / frame); frames > 0; --frames) current->world.update(frame);
    }

    game_services& services() { return *current->services; }
    navigation_context& context() { return current->context; }
    screen_objects& screens() { return context().screens; }
    node root() { return current->world.root(); }
    int coins() { return services().wallet.get_amount_of_player_coins(); }
    int gems() { return services().wallet.get_amount_of_player_gems(); }

    // Declared first, so it exists before load_settings() runs and outlasts the services.
    log_capture log;
    // Handed to the services by restart(), so a test that changes an option calls restart()
    // afterwards.
    settings options = load_settings(test::shipped_assets());
    memory_store store;
    fake_audio audio;
    fake_http http;
    fake_device device;
    recorded_messages navigation;
    fake_game game;
    // This pointer and the six after it are renewed by each restart(); a copy kept from before one
    // no longer points to a live fake.
    fake_remote_config* remote_config = nullptr;
    fake_world_time* world_time = nullptr;
    fake_video_network* video = nullptr;
    fake_mobile_network* mobile = nullptr;
    fake_purchases* purchases = nullptr;
    fake_leaderboards* boards = nullptr;
    fake_analytics* analytics = nullptr;
    // Declared last, so the services go before the store, fakes and navigation they were given.
    std::optional<run> current;
};

}  // namespace we
