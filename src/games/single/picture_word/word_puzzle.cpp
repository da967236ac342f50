/*
 * Keeps the state of one level: which parts are spent, which are selected and in what order, which
 * words are solved and how far a hint has gone. Selected parts build up the answer through
 * toggle(); once spelled_word() finds an open word equal to it, solve() spends those parts and
 * drops the answer and the hint together. Words are matched by the texts of their parts, so tiles
 * with equal texts can stand in for each other.
 */
#include "games/single/picture_word/word_puzzle.h"

#include <algorithm>

namespace we {
namespace {

std::vector<std::string> parts_of(const std::vector<word_imag_parts>& words) {
    std::vector<std::string> parts;
    for (const auto& word : words) parts.insert(parts.end(), word.word_parts.begin(), word.word_parts.end());
    return parts;
}

template <class Item>
std::vector<Item> those_flagged(const std::vector<Item>& items, const std::vector<bool>& flags, bool wanted) {
    std::vector<Item> chosen;
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (flags[item] == wanted) chosen.push_back(items[item]);
    }
    return chosen;
}

}  // namespace

word_puzzle_state word_puzzle_state::fresh(const std::vector<word_imag_parts>& words, random_source& random) {
    auto parts = parts_of(words);
    random.shuffle(parts);
    return {parts, std::vector<bool>(parts.size(), true), std::vector<bool>(words.size(), false)};
}

// The size checks come first because those_flagged() indexes the flags by item. The parts still
// enabled must be just those of the open words: with {ab, cd} solved and {ef} open, only ef may be
// left.
bool word_puzzle_state::fits(const std::vector<word_imag_parts>& words) const {
    return parts_enable.size() == parts_text.size() && image_is_answerd.size() == words.size() &&
           std::ranges::is_permutation(parts_text, parts_of(words)) &&
           std::ranges::is_permutation(those_flagged(parts_text, parts_enable, true),
                                       parts_of(those_flagged(words, image_is_answerd, false)));
}

bool word_puzzle::is_playable(const std::vector<word_imag_parts>& words) {
    // A word without parts is refused, since an empty answer would already spell it.
    return !words.empty() && std::ssize(words) <= most_words && std::ssize(parts_of(words)) <= most_parts &&
           std::ranges::none_of(words, [](const word_imag_parts& word) { return word.word_parts.empty(); });
}

word_puzzle::word_puzzle(std::vector<word_imag_parts> words, word_puzzle_state state)
    : words_(std::move(words)), state_(std::move(state)), selected_(state_.parts_text.size()) {}

std::vector<int> word_puzzle::not_answered_words() const {
    std::vector<int> open;
    for (int word = 0; word < std::ssize(words_); ++word) {
        if (!word_is_answered(word)) open.push_back(word);
    }
    return open;
}

int word_puzzle::solved_count() const {
    return static_cast<int>(std::ranges::count(state_.image_is_answerd, true));
}

void word_puzzle::toggle(int part) {
    const std::string& text = state_.parts_text.at(part);
    selected_[part].flip();
    if (selected_[part]) {
        answer_parts_.push_back(text);
    } else {
        // Takes out the last equal text, whichever tile was tapped: a, b, a becomes a, b. The - 1
        // is needed because base() points one past the element found.
        answer_parts_.erase(std::ranges::find(answer_parts_.rbegin(), answer_parts_.rend(), text).base() - 1);
    }
}

std::optional<int> word_puzzle::spelled_word() const {
    for (const int word : not_answered_words()) {
        if (words_[word].word_parts == answer_parts_) return word;
    }
    return std::nullopt;
}

// The selected parts must spell the word, or value() throws. Each part is spent as soon as it is
// found, so a text that occurs twice in the word gets a second tile.
std::vector<int> word_puzzle::solve(int word) {
    std::vector<int> spent;
    for (const auto& text : words_.at(word).word_parts) {
        spent.push_back(find_part(text, true).value());
        state_.parts_enable[spent.back()] = false;
    }
    state_.image_is_answerd[word] = true;
    clear_answer();
    word_for_hint_.reset();
    revealed_parts_ = 0;
    return spent;
}

bool word_puzzle::can_hint() const {
    return word_for_hint_ ? revealed_parts_ < std::ssize(words_[*word_for_hint_].word_parts) : !finished();
}

// Call it only while can_hint() is true, as the first hint needs an open word to draw.
void word_puzzle::reveal_next_part(random_source& random) {
    if (!word_for_hint_) {
        const auto open = not_answered_words();
        word_for_hint_ = random.pick(open);
    }
    ++revealed_parts_;
}

// With 3 parts revealed, the first 2 are selected and the tile for the third is returned.
std::optional<int> word_puzzle::select_revealed_parts() {
    clear_answer();
    if (!word_for_hint_) return std::nullopt;
    while (std::ssize(answer_parts_) < revealed_parts_ - 1) toggle(next_part_of(*word_for_hint_).value());
    return next_part_of(*word_for_hint_);
}

std::optional<int> word_puzzle::tutorial_part() const {
    if (answer_parts_.empty()) return next_correct_part();
    for (int word = static_cast<int>(words_.size()) - 1; word >= 0; --word) {
        if (answer_begins(word)) return next_part_of(word);
    }
    return std::nullopt;
}

// An answer that begins no open word leads back: the result is then a selected tile with the last
// text, whose tap deselects it. For the word a, b and the answer a, x that is x.
std::optional<int> word_puzzle::next_correct_part() const {
    for (const int word : not_answered_words()) {
        if (answer_begins(word)) return next_part_of(word);
    }
    return answer_parts_.empty() ? std::nullopt : find_part(answer_parts_.back(), true);
}

std::optional<int> word_puzzle::find_part(const std::string& text, bool selected) const {
    for (int part = 0; part < part_count(); ++part) {
        if (!is_used(part) && selected_[part] == selected && state_.parts_text[part] == text) return part;
    }
    return std::nullopt;
}

bool word_puzzle::answer_begins(int word) const {
    // mismatch() stops at the end of the shorter list, so an answer longer than the word does not
    // begin it.
    return std::ranges::mismatch(answer_parts_, words_[word].word_parts).in1 == answer_parts_.end();
}

std::optional<int> word_puzzle::next_part_of(int word) const {
    const auto& parts = words_[word].word_parts;
    return answer_parts_.size() < parts.size() ? find_part(parts[answer_parts_.size()], false) : std::nullopt;
}

void word_puzzle::clear_answer() {
    answer_parts_.clear();
    selected_.assign(selected_.size(), false);
}

}  // namespace we
