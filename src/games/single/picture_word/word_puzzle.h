#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "content/level.h"

namespace we {

/// What is kept of a picture-word level between showings.
struct word_puzzle_state {
    std::vector<std::string> parts_text;
    std::vector<bool> parts_enable;  ///< not yet used in a solved word
    std::vector<bool> image_is_answerd;

    /// Every word's parts, shuffled.
    static word_puzzle_state fresh(const std::vector<word_imag_parts>& words, random_source& random);
    /// Whether it is a state that playing those words can reach.
    bool fits(const std::vector<word_imag_parts>& words) const;
};

/// The rules of the picture-word game: spelling words from shuffled parts, and the hint that reveals one word part by
/// part. Words and parts go by their indices.
class word_puzzle {
public:
    static constexpr int most_words = 10;
    static constexpr int most_parts = 30;
    static bool is_playable(const std::vector<word_imag_parts>& words);

    word_puzzle() = default;
    word_puzzle(std::vector<word_imag_parts> words, word_puzzle_state state);

    const std::vector<word_imag_parts>& words() const { return words_; }
    const word_puzzle_state& state() const { return state_; }
    int part_count() const { return static_cast<int>(state_.parts_text.size()); }
    bool is_used(int part) const { return !state_.parts_enable.at(part); }
    bool is_selected(int part) const { return selected_.at(part); }
    bool word_is_answered(int word) const { return state_.image_is_answerd.at(word); }
    std::vector<int> not_answered_words() const;
    int solved_count() const;
    bool finished() const { return not_answered_words().empty(); }

    /// The selected parts' texts, in the order in which they were tapped.
    const std::vector<std::string>& answer_parts() const { return answer_parts_; }
    /// Selects or deselects a part that is not used.
    void toggle(int part);
    /// The open word that the answer spells.
    std::optional<int> spelled_word() const;
    /// Spends the selected parts on the word that they spell, and drops any hint. Returns them in the word's order.
    std::vector<int> solve(int word);

    std::optional<int> word_for_hint() const { return word_for_hint_; }
    /// False once a word is revealed whole, until a word is solved.
    bool can_hint() const;
    bool hint_answer_parts_is_complete() const { return word_for_hint_ && !can_hint(); }
    /// Reveals one more part of the hinted word, which is first drawn from the open ones.
    void reveal_next_part(random_source& random);
    /// Makes all revealed parts but the last the answer, and returns the last, which the player is to tap.
    std::optional<int> select_revealed_parts();

    /// What the tutorial points at: the next part of the last word that the answer begins, or the first part of the
    /// first open word.
    std::optional<int> tutorial_part() const;
    /// A part whose tap leads towards an open word.
    std::optional<int> next_correct_part() const;

private:
    std::optional<int> find_part(const std::string& text, bool selected) const;
    bool answer_begins(int word) const;
    std::optional<int> next_part_of(int word) const;
    void clear_answer();

    std::vector<word_imag_parts> words_;
    word_puzzle_state state_;
    std::vector<bool> selected_;
    std::vector<std::string> answer_parts_;
    std::optional<int> word_for_hint_;
    int revealed_parts_ = 0;
};

}  // namespace we
