/*
 * Tests what the player sees and hears: settings, sounds, languages, popups and themes. Many tests
 * read the shipped assets themselves, so a mistake in a translation or a sound file fails here
 * just as one in the code does. Farsi is compared in display order, the order in which characters
 * are drawn from left to right, so expected texts go through the same conversion or are written
 * out reversed. A change to options takes effect with restart, which also shows what was restored
 * from the store.
 */
#include <limits>
#include <regex>

#include "base/files.h"
#include "base/input_error.h"
#include "content/json_fields.h"
#include "platform/rtl_text.h"
#include "services/shop_controller.h"
#include "services_fixture.h"
#include "support/drawn_text.h"

namespace we {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(settings_file, an_overlay_changes_only_what_it_names_and_a_mistake_is_refused) {
    const test::temporary_folder folder;
    const auto load = [&](const char* overlay) {
        return load_settings(test::shipped_assets(), folder.write("overlay.json", overlay));
    };
    const auto options = load(R"({"remote": {"coin_1": 7}, "adverts": {"enabled": false}})");
    EXPECT_EQ(options.remote.coin_1, 7);
    EXPECT_FALSE(options.adverts.enabled);
    // None of these is named in the overlay, so they keep their shipped values, even those in the
    // same "remote" group as coin_1.
    EXPECT_TRUE(options.remote.daily_gift && options.remote.hint_with_ad && options.remote.hint_with_ad_multiple);
    // A misspelt key, a value outside the known ones and a negative price. The message has to name
    // the place, and an entry of a list is named by its own name, as in themes.gift.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"remote": {"coin1": 7}})", "remote.coin1"},
        {R"({"game_type": "two"})", "game_type"},
        {R"({"themes": [{"name_of_theme": "gift", "coin_amount": -5}]})", "themes.gift"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { load(mistake.first); }, ThrowsMessage<input_error>(HasSubstr(mistake.second)));
    }
    // This device yields zeros without end, so reading it to its end would never finish. It has to
    // be refused by its kind first.
    EXPECT_THAT([] { load_settings(test::shipped_assets(), "/dev/zero"); },
                ThrowsMessage<input_error>(HasSubstr("/dev/zero: cannot be read: it is a device")));
}

using sound = services_test;

TEST_F(sound, every_shipped_name_has_a_clip_of_its_own) {
    for (const char* name :
         {"click", "click 2", "click 3", "click3", "click 4", "wrong", "wrong answer", "hint", "star", "level reward",
          "pack reward", "coin collect", "coin collect2", "new word is correct"}) {
        services().sound.play_a_sound(name);
    }
    std::set<std::string> clips;
    // Compares the contents and not the paths, so two names that share one recording under
    // different file names are caught too.
    for (const auto& file : audio.played) clips.insert(read_file(file));
    EXPECT_EQ(clips.size(), 14u);
}

TEST_F(sound, needs_the_switch_on_and_an_idle_channel) {
    options.number_of_channels = 2;
    // "click" is listed twice, and playing it once plays both of its clips.
    options.sounds = {{"click", "a.wav"}, {"other", "b.wav"}, {"click", "c.wav"}};
    restart();
    // The channels are tried first with the switch on and both of them busy, then with channel 1
    // free and the switch off. Each condition alone has to keep the sound from playing.
    audio.busy_channels = {0, 1};
    services().sound.play_a_sound("click");
    audio.busy_channels = {0};
    store.set_int("issoundon", 2);
    services().sound.play_a_sound("click");
    EXPECT_THAT(audio.played, IsEmpty());

    store.set_int("issoundon", 1);
    services().sound.play_a_sound("click");
    const auto folder = test::shipped_assets() / "sounds";
    EXPECT_THAT(audio.played, ElementsAre(folder / "a.wav", folder / "c.wav"));
    // Channel 0 was still busy, so the clip had to go to the other one.
    EXPECT_EQ(audio.last_channel, 1);
}

using languages = services_test;

TEST_F(languages, bound_labels_follow_the_choice_and_it_is_restored) {
    EXPECT_EQ(store.get_text("language_name"), "english");
    const node label = services().language.bind(root().add_child("label"), "COINS");
    // Binding the same label again replaces its first caption, so the change of language must
    // bring the word for gems and not the one for coins.
    services().language.bind(label, "GEMS");
    services().language.set_language("farsi");
    EXPECT_EQ(label.text(), to_display_order("الماس"));

    restart();
    EXPECT_TRUE(services().language.rtl());
    EXPECT_EQ(services().language.text().word_for_level, to_display_order("مرحلهٔ"));
    EXPECT_EQ(services().language.caption("Untranslated {0}", {4}), "Untranslated \u06F4");
    // The same text with another number: the missing translation is logged once for each text, not
    // each time it is shown, so the log below holds a single line.
    services().language.caption("Untranslated {0}", {5});
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Untranslated {0}")));
}

TEST_F(languages, an_amount_and_its_picture_read_in_the_direction_of_the_language_with_no_translation) {
    auto& language = services().language;
    language.set_language("farsi");
    // Seen from the right, where Farsi begins, the number comes first and then its picture, as in
    // English from the left. The digits of 15 keep their own order, and the sprite tag stays
    // whole.
    EXPECT_EQ(language.fill_in(language.text().gem_amount_unlock, {15}), "<sprite index=3> \u06F1\u06F5");
    EXPECT_EQ(language.caption("+{0}<sprite index=0>", {50}), "<sprite index=0>\u06F5\u06F0+");
    // A text made only of numbers, signs and pictures has no words to translate, so it is not
    // reported as missing.
    EXPECT_THAT(log.problems, IsEmpty());

    language.set_language("english");
    EXPECT_EQ(language.fill_in(language.text().gem_amount_unlock, {15}), "15 <sprite index=3>");
    EXPECT_EQ(language.caption("+{0}<sprite index=0>", {50}), "+50<sprite index=0>");
}

TEST(language_files, every_text_is_drawn_whole_in_its_language) {
    std::vector<std::string> faults;
    // Goes down through nested lists and objects to the texts in them; numbers and switches are
    // passed over. A lambda cannot call itself by name, so it is handed itself as the last
    // argument.
    const auto check = [&](const std::filesystem::path& file, const json& value, bool right_to_left,
                           auto& self) -> void {
        if (value.is_string()) {
            const auto fault =
                test::fault_of_drawn_text(to_display_order(value.get<std::string>(), right_to_left), right_to_left);
            if (!fault.empty()) faults.push_back(file.filename().string() + ": " + value.dump() + " " + fault);
        }
        if (!value.is_structured()) return;
        for (const auto& member : value) self(file, member, right_to_left, self);
    };
    const auto folder = test::shipped_assets() / "languages";
    for (const auto& record_file : files_below(folder, ".json")) {
        // files_below also lists the subfolders, whose files hold captions and have no "rtl" of
        // their own. They are left to the inner loop, which checks them with the direction of the
        // record they belong to.
        if (record_file.parent_path() != folder) continue;
        const json record = json::parse(read_file(record_file));
        const bool right_to_left = record.at("rtl").get<bool>();
        check(record_file, record, right_to_left, check);
        for (const auto& file : files_below(folder / record_file.stem(), ".json")) {
            check(file, json::parse(read_file(file)), right_to_left, check);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(languages, numbers_shown_take_the_digits_of_the_language_and_follow_its_change) {
    auto& language = services().language;
    const node balance = root().add_child("balance");
    services().wallet.add_label(currency::gems, balance);
    // change takes a difference, so the balance held so far is subtracted to arrive at 1234.
    services().wallet.change(currency::gems, 1234 - services().wallet.balance(currency::gems));
    EXPECT_EQ(balance.text(), "1,234");
    EXPECT_EQ(language.progress(0, 46), "0/46");

    language.set_language("farsi");
    // The label was not touched since; it has to follow the change of language by itself.
    EXPECT_EQ(balance.text(), "۱٬۲۳۴");
    EXPECT_EQ(language.number(25800), "۲۵٬۸۰۰");
    EXPECT_EQ(language.digits("2026/12/28"), "۲۰۲۶/۱۲/۲۸");
    EXPECT_EQ(language.caption("Level {0}", {12}), fill_in(to_display_order("مرحلهٔ {0}"), {"۱۲"}));
    // A slash would read as a fraction.
    EXPECT_EQ(language.progress(0, 46), fill_in(to_display_order("{0} از {1}"), {"۰", "۴۶"}));
    // Two values are given, but the Farsi text has a place only for the first, and the second is
    // left out.
    EXPECT_EQ(language.fill_in(language.text().text_for_remove_hint_button, {3, "7"}),
              fill_in(to_display_order("حذف {0}"), {"۳"}));
    // The digits change only on the screen: the balance and the stored number stay plain integers.
    EXPECT_EQ(services().wallet.balance(currency::gems), 1234);
    EXPECT_EQ(store.get_int(services().keys.gems_amount().name()), 1234);
}

TEST_F(languages, a_short_number_is_rounded_down_to_the_largest_unit_it_reaches) {
    // One decimal is kept below ten of a unit, and dropped when it is zero: 1999 gives 1.9K, 1099
    // gives 1K and 10000 gives 10K. Rounding down means that 999999 stays 999K and is not shown as
    // a million that has not been reached. Going down from -999999 does reach -1M, and the lowest
    // int, whose positive counterpart does not fit an int, gives -2.2B.
    const struct {
        int value;
        const char* english;
        const char* farsi;
    } cases[] = {
        {999, "999", "۹۹۹"},
        {1000, "1K", "۱K"},
        {1099, "1K", "۱K"},
        {1999, "1.9K", "۱٫۹K"},
        {9999, "9.9K", "۹٫۹K"},
        {10000, "10K", "۱۰K"},
        {999999, "999K", "۹۹۹K"},
        {1000000, "1M", "۱M"},
        {25'999'999, "25M", "۲۵M"},
        {coin_controller::most_held, "2.1B", "۲٫۱B"},
        {-999, "-999", "-۹۹۹"},
        // Below zero, rounding down reads as the larger debt.
        {-1001, "-1.1K", "-۱٫۱K"},
        {-999'999, "-1M", "-\u06F1M"},
        {-12'345, "-13K", "-\u06F1\u06F3K"},
        // The minus takes the room of a digit.
        {-444'444'444, "-0.5B", "-\u06F0\u066B\u06F5B"},
        {std::numeric_limits<int>::min(), "-2.2B", "-۲٫۲B"},
    };
    auto& language = services().language;
    for (const auto& [value, english, farsi] : cases) {
        language.set_language("english");
        EXPECT_EQ(language.short_number(value), english) << value;
        language.set_language("farsi");
        EXPECT_EQ(language.short_number(value), farsi) << value;
    }
}

TEST_F(languages, a_stored_language_without_a_record_is_damaged_and_the_first_is_used) {
    // A bad value in the store is logged and the game goes on in the first language, whose name
    // also begins the keys. The same name in the settings, tried at the end, stops the start
    // instead.
    store.set_text("language_name", "welsh");
    restart();
    EXPECT_THAT(log.problems, Contains(HasSubstr("welsh")));
    EXPECT_EQ(services().keys.completed_topics().name(), "english!completed_topics");
    EXPECT_EQ(services().language.text().word_for_level, "LEVEL");

    options.language = "welsh";
    EXPECT_THAT([&] { restart(); }, ThrowsMessage<input_error>(HasSubstr("welsh")));
}

TEST(shipped_languages, translations_are_whole_and_keep_their_placeholders) {
    // Lists the marks found in a fixed order and once each, so a translation may move or repeat a
    // placeholder but not lose or add one.
    const auto placeholders = [](const std::string& text) {
        std::string found;
        for (const char* mark : {"{0}", "{1}", "{2}"}) found += text.find(mark) == text.npos ? "" : mark;
        return found;
    };
    const auto folder = test::shipped_assets() / "languages";
    const auto english = read_json_file(folder / "english.json");
    const auto farsi = read_json_file(folder / "farsi.json");
// Holds both records to the table of texts that the code reads; the loops after it compare the two
// languages with each other.
#define TEXT_FIELD(type, name) EXPECT_TRUE(english.contains(#name) && farsi.contains(#name)) << #name;
#include "services/text_fields.def"
    for (const auto& field : english.items()) {
        EXPECT_EQ(placeholders(field.value().dump()), placeholders(farsi.at(field.key()).dump())) << field.key();
    }
    for (const auto& file : files_below(folder / "farsi", ".json")) {
        const auto captions = read_json_file(file);
        for (const auto& caption : captions.items()) {
            // In a caption file the key is the English text and the value its translation.
            EXPECT_EQ(placeholders(caption.key()), placeholders(caption.value())) << file << ' ' << caption.key();
        }
    }
}

/// Every text of the Farsi record and captions.
std::vector<std::string> farsi_texts() {
    const auto folder = test::shipped_assets() / "languages";
    std::vector<std::string> texts;
    const auto record = read_json_file(folder / "farsi.json");
    for (const auto& field : record.items()) {
        // The record also holds values that are not texts, such as the direction. The caption
        // files below hold texts only, and another kind of value there would throw.
        if (field.value().is_string()) texts.push_back(field.value().get<std::string>());
    }
    for (const auto& file : files_below(folder / "farsi", ".json")) {
        const auto captions = read_json_file(file);
        for (const auto& caption : captions.items()) texts.push_back(caption.value().get<std::string>());
    }
    return texts;
}

TEST(shipped_languages, a_farsi_noun_before_a_number_or_a_name_takes_the_ezafe_and_no_text_writes_short_vowels) {
    // A noun that ends in ه takes the ezafe mark ٔ before what describes it:
    // «مرحلهٔ ۱», «بستهٔ «میوه‌ها»», «مرحلهٔ تازه».
    // Other nouns, and every other word, go without their short vowels, as printed Farsi does:
    // «حالت «جورچین»», never «حالتِ».
    const std::regex bare("(مرحله|مجموعه|بسته) (\\{|«|تازه)");
    const auto farsi = read_json_file(test::shipped_assets() / "languages" / "farsi.json");
    for (const char* before_a_number : {"word_for_level", "word_for_pack"}) {
        // Here the noun ends the text and the number is added later, so the pattern above has
        // nothing after it to match and the ending is checked directly.
        EXPECT_TRUE(farsi.at(before_a_number).get<std::string>().ends_with("ٔ")) << before_a_number;
    }
    for (const auto& text : farsi_texts()) {
        EXPECT_FALSE(std::regex_search(text, bare)) << text;
        // The search runs on code points, since these marks take two bytes each in UTF-8 and a
        // search by bytes would hit parts of other letters. The ezafe mark, U+0654, is not in the
        // list.
        EXPECT_EQ(to_code_points(text).find_first_of(U"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652"),
                  std::u32string::npos)
            << text;
    }
}

TEST(shipped_languages, no_farsi_line_ends_with_the_conjunction_and) {
    // «و» begins what it joins, so it goes to the next line with it.
    for (const auto& text : farsi_texts()) {
        // The space before the letter keeps out words that merely end in it.
        for (const auto& line : split(text, '\n')) EXPECT_FALSE(line == "و" || line.ends_with(" و")) << text;
    }
}

using popups = services_test;

TEST_F(popups, shops_pause_the_games_and_only_the_coin_shop_resumes_them) {
    const shop_controller coin_shop(services(), screens().shop, coin_shop_profile, {});
    const shop_controller gem_shop(services(), screens().gem_shop, gem_shop_profile, {});
    // Starts from a running game and tells whether it runs again after the popup was opened and
    // closed.
    const auto playing_after = [&](node popup) {
        game.is_playing = true;
        popup.show();
        popup.hide();
        return game.is_playing;
    };
    EXPECT_FALSE(playing_after(screens().gem_shop));
    EXPECT_TRUE(playing_after(screens().shop));
    // With the hint dialog opened first, closing the coin shop must leave the game paused.
    screens().request_for_hint_equation_add.show();
    EXPECT_FALSE(playing_after(screens().shop));

    screens().rate.show().hide();
    EXPECT_TRUE(game.is_playing);
}

TEST_F(popups, an_unknown_stored_theme_gives_way_to_the_default) {
    const node bg = root().add_child("bg");
    const node panel_background = root().add_child("down_bg");
    auto& themes = services().themes;
    themes.attach({.bg = bg});
    themes.down_bg_main = {panel_background};

    store.set_text("theme", "withdrawn");
    themes.set_bg();
    // The unknown name is also replaced in the store, so the next start does not meet it again.
    EXPECT_EQ(store.get_text("theme"), "none");
    EXPECT_FALSE(bg.visible() || panel_background.visible());

    store.delete_key("theme");
    themes.set_bg();
    EXPECT_FALSE(bg.visible() || panel_background.visible());
    // With no choice stored, the default from the remote values is shown but not written to the
    // store. A later change of the default can therefore still reach a player who has not chosen.
    services().remote.default_theme_name = "meadow";
    themes.set_bg();
    EXPECT_EQ(bg.shown_picture(), picture("theme_meadow"));
    EXPECT_TRUE(bg.visible() && panel_background.visible());
    EXPECT_FALSE(store.has_key("theme"));
}

}  // namespace
}  // namespace we
