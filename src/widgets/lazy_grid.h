#pragma once

#include <functional>
#include <map>

#include "engine/component.h"

namespace we {

/// A scrolling grid, three items to a row, in which only the rows near the viewport exist. Items are numbered from 1
/// and named "item 3". It looks after itself each frame, so its owner just holds it as a member.
class lazy_grid : public component {
public:
    static constexpr int columns = 3;
    static constexpr float pitch = 350;

    struct contents {
        int count = 0;
        bool right_to_left = false;
        /// Dresses a new copy of the template. An item that scrolls far away and back is made anew.
        std::function<void(node item, int number)> fill;
        std::function<void(int number)> on_tap;
    };

    /// `list` was made by `make_scroll_list`. `item_template` lies outside it and may be hidden. Rows are made down to
    /// `reach` below the list's top edge.
    lazy_grid(node list, node item_template, float reach = 2000);

    /// Drops every item and scrolls to the top. The new ones appear with `scroll_to`, or else in the next frame.
    void reset(contents fresh);
    /// Brings the item's row as near the top as the list's ends allow, and makes the items in view at once.
    void scroll_to(int number);
    /// This item alone shows its outline, and its child "selected" if it has one, now or whenever it is made.
    /// 0 selects none.
    void select(int number);

    /// Empty unless it is near the viewport.
    node item(int number) const;
    /// What scrolls, and holds the items.
    node content() const { return object().scroll_content(); }

private:
    void on_frame(seconds elapsed) override;
    void follow_scroll();
    void create_item(int number);

    node item_template_;
    float reach_;
    contents contents_;
    std::map<int, node> items_;
    int selected_ = 0;
    std::optional<float> followed_scroll_;
};

}  // namespace we
