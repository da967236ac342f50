#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/date.h"
#include "base/text.h"
#include "engine/node.h"
#include "platform/number_text.h"
#include "services/stored_key.h"

namespace we {

/// A language's text record, from assets/languages/<language>.json. Its texts are in display order: `fill_in` them and
/// show the result. text_fields.def lists them.
struct language_font_and_font_size {
    std::string language;
    std::string own_name;  ///< what its speakers call it
    picture flag;
    bool rtl = false;
    std::string locale;    ///< whose digits and grouping numbers take, such as "fa"
    std::string calendar;  ///< that dates are shown in, as ICU names it: "persian", "gregorian"
#define TEXT_FIELD(type, name) type name{};
#include "services/text_fields.def"
};

/// The interface language and its texts.
///
/// Values are filled in after a text is put in display order. Numbers take the digits of the language, as every
/// number shown does; a name stays as it is given, so it must already be in display order.
class game_language {
public:
    /// Restores the player's choice, or takes `first_language`. Throws input_error.
    game_language(const std::filesystem::path& assets, preference_store& store, const std::string& first_language);

    const std::string& language() const { return language_; }
    /// Stores the choice and rewrites the bound labels. A language without a record keeps the texts that were in use.
    void set_language(std::string language);
    /// Runs after each `set_language`.
    void on_change(std::function<void()> handler) { change_handlers_.push_back(std::move(handler)); }

    const language_font_and_font_size& text() const { return *current_; }
    bool rtl() const { return current_->rtl; }
    const std::vector<language_font_and_font_size>& records() const { return records_; }

    /// That English text in the current language, ready for a label. Translations are in the files
    /// assets/languages/<language>/*.json, each an object from English texts to their translations in reading order.
    /// A missing one is logged once and shows the English.
    std::string caption(std::string_view english, std::initializer_list<placeholder_value> values = {}) const;
    /// A format of the text record, filled in.
    std::string fill_in(std::string_view format, std::initializer_list<placeholder_value> values) const;
    /// "3/46" of a progress, or in words where a slash would read as a fraction: "۳ از ۴۶".
    std::string progress(int done, int all) const { return caption("{0}/{1}", {done, all}); }
    /// A number as the language writes it, for counters, prices and level numbers.
    std::string number(int value) const { return numbers_.number(value); }
    /// A number for a counter with no room for it whole, rounded down to the thousands, millions or billions that it
    /// reaches, so that it never reads as more: "2.1B" of 2,147,483,647, "12K" of 12,999. Below a thousand it is whole.
    std::string short_number(int value) const;
    /// The digits of a text such as a time as the language writes them. What is stored keeps 0 to 9.
    std::string digits(std::string_view text) const { return numbers_.digits(text); }
    /// A day in the language's calendar, ready for a label. Stored keys keep the Gregorian year/month/day.
    std::string date(date_time day) const;
    /// Gives the label that caption, now and after every change of language, in place of any bound before.
    node bind(node label, std::string english);

private:
    using translations = std::map<std::string, std::string, std::less<>>;

    const language_font_and_font_size* record_of(std::string_view language) const;

    stored_text stored_language_;
    std::string language_;
    std::vector<language_font_and_font_size> records_;
    const language_font_and_font_size* current_ = nullptr;
    number_writer numbers_{""};
    std::map<std::string, translations> captions_;
    mutable std::set<std::pair<std::string, std::string>> reported_missing_;
    std::vector<std::pair<node, std::string>> bound_;
    std::vector<std::function<void()>> change_handlers_;
};

}  // namespace we
