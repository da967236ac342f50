/*
 * Loads a text record and a caption table for each language and answers from those of the current
 * one. Texts are put in display order once, while loading, so that later calls only look them up
 * and fill in values. The constructor ends in set_language, which moves current_ and the number
 * writer and then refreshes the bound labels and the handlers. Because current_ points into
 * records_, that vector must not change after construction.
 */
#include "services/game_language.h"

#include <cstdlib>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "content/json_fields.h"
#include "platform/date_text.h"
#include "platform/rtl_text.h"
#include "services/keys.h"

namespace we {

void read_value(const json& from, font& face, const json_place& place) {
    place.expect(from == "rounded" || from == "plain", R"("rounded" or "plain")");
    face = from == "rounded" ? font::rounded : font::plain;
}

// The text fields come from the same list as the members of the struct, so an entry added to
// text_fields.def is read from the files as well.
void describe(is_record<language_font_and_font_size> auto& record, auto&& field) {
    field("language", record.language);
    field("own_name", record.own_name);
    field("flag", record.flag);
    field("rtl", record.rtl);
    field("locale", record.locale);
    field("calendar", record.calendar);
#define TEXT_FIELD(type, name) field(#name, record.name);
#include "services/text_fields.def"
}

namespace {

/// Captions are written in it, so it needs no translations.
constexpr std::string_view source_language = "english";

language_font_and_font_size load_record(const std::filesystem::path& file) {
    language_font_and_font_size record;
    read_json_file(file, record);
    // Runs after reading, when rtl is known. The language name is told apart by its address and
    // left as read, since record_of and captions_ look it up by that spelling.
    describe(record, [&]<class Value>(const char*, Value& value) {
        if constexpr (std::same_as<Value, std::string>) {
            if (&value != &record.language) value = to_display_order(value, record.rtl);
        }
    });
    return record;
}

auto load_captions(const std::filesystem::path& folder, bool right_to_left) {
    std::map<std::string, std::string> in_reading_order;
    for (const auto& file : files_below(folder, ".json")) read_json_file(file, in_reading_order);

    std::map<std::string, std::string, std::less<>> captions;
    for (const auto& [english, translation] : in_reading_order)
        captions[english] = to_display_order(translation, right_to_left);
    return captions;
}

/// Rounded towards the smaller number, below zero too.
long long rounded_down(long long value, long long unit) {
    // Division in C++ cuts towards zero, so a negative remainder takes one more off: -1,500 by
    // 1,000 gives -1 with -500 left over, hence -2.
    return value / unit - (value % unit < 0 ? 1 : 0);
}

}  // namespace

game_language::game_language(const std::filesystem::path& assets, preference_store& store,
                             const std::string& first_language)
    : stored_language_(key_catalogue::language_name(store, first_language)) {
    const auto folder = assets / "languages";
    for (const auto& file : files_below(folder, ".json")) {
        // The caption files lie in folders below this one and are no records, so they are passed
        // over here.
        if (file.parent_path() != folder) continue;
        const auto& record = records_.emplace_back(load_record(file));
        captions_[record.language] = load_captions(folder / file.stem(), record.rtl);
    }
    // Looked up only after the loop, as a growing vector would move the records. The first
    // language must exist, because it stands in for a damaged choice.
    current_ = record_of(first_language);
    if (!current_) throw input_error(folder, fmt::format("there is no language \"{}\"", first_language));
    auto stored = stored_language_.get();
    if (!record_of(stored)) {
        log_error("the stored \"{}\" is damaged: there is no language \"{}\"; {} is used", stored_language_.name(),
                  stored, first_language);
        stored = first_language;
    }
    set_language(std::move(stored));
}

void game_language::set_language(std::string language) {
    language_ = std::move(language);
    stored_language_.set(language_);
    // For a language without a record current_ stays, although the name is already stored. The
    // number writer follows before any handler runs, so that handlers write their numbers in the
    // new digits.
    if (const auto* record = record_of(language_)) current_ = record;
    numbers_ = number_writer(current_->locale);

    for (const auto& [label, english] : bound_) label.set_text(caption(english));
    for (const auto& handler : change_handlers_) handler();
}

std::string game_language::caption(std::string_view english, std::initializer_list<placeholder_value> values) const {
    const auto& language = current_->language;
    const auto& captions = captions_.at(language);
    if (const auto found = captions.find(english); found != captions.end()) return fill_in(found->second, values);

    // A text of numbers, signs and pictures alone needs no translation, only the language's order.
    if (language != source_language && has_letters(english) && reported_missing_.emplace(language, english).second) {
        log_warning("no {} caption for \"{}\"", language, on_one_line(english));
    }
    return fill_in(to_display_order(english, rtl()), values);
}

std::string game_language::fill_in(std::string_view format, std::initializer_list<placeholder_value> values) const {
    // The elements of an initializer list are constant, so the numbers are turned into text in a
    // copy.
    std::vector<placeholder_value> written(values);
    for (auto& value : written) {
        if (value.number) value.text = number(*value.number);
    }
    return we::fill_in(format, written);
}

std::string game_language::short_number(int value) const {
    const std::pair<long long, const std::string*> units[] = {
        {1'000, &current_->amount_in_thousands},
        {1'000'000, &current_->amount_in_millions},
        {1'000'000'000, &current_->amount_in_billions},
    };
    // Widened first, since the smallest int has no positive counterpart in 32 bits.
    const long long size = std::abs(static_cast<long long>(value));
    if (size < units[0].first) return number(value);
    for (const auto& [unit, format] : units) {
        // The smallest unit in which the figure is three letters at most, a minus among them: below zero, rounding
        // down may reach the next unit, as -999,999 does.
        const long long whole = rounded_down(value, unit);
        // 150,000 stays at 150 thousands, but -150,000 has four characters and moves on to
        // millions, where it is rounded down to -2 tenths. The last unit takes whatever is left.
        if (std::to_string(whole).size() > 3 && unit != units[std::size(units) - 1].first) continue;
        // A figure of one digit keeps a tenth, so that "2.1B" tells more than "2B".
        const std::string figure =
            size < 10 * unit ? numbers_.tenths(rounded_down(value, unit / 10)) : numbers_.number(whole);
        return we::fill_in(*format, {figure});
    }
    return number(value);
}

std::string game_language::date(date_time day) const {
    return to_display_order(written_date(day, current_->locale, current_->calendar));
}

node game_language::bind(node label, std::string english) {
    // Drops the label's former binding, which would otherwise overwrite the new caption at the
    // next change of language, and clears out nodes that no longer exist.
    std::erase_if(bound_, [&](const auto& binding) { return !binding.first || binding.first == label; });
    label.set_text(caption(english));
    bound_.emplace_back(label, std::move(english));
    return label;
}

const language_font_and_font_size* game_language::record_of(std::string_view language) const {
    // If several records share a name, the last one loaded wins. Null means that there is none,
    // which the callers test.
    const language_font_and_font_size* last_match = nullptr;
    for (const auto& record : records_) {
        if (record.language == language) last_match = &record;
    }
    return last_match;
}

}  // namespace we
