#include <algorithm>

#include "base/log.h"
#include "engine/node_data.h"
#include "engine/stage.h"
#include "engine/visibility_watcher.h"

namespace we {
namespace {

using watcher_list = std::vector<std::weak_ptr<visibility_watcher*>>;

void collect_watchers(node_data& object, watcher_list& found) {
    std::erase_if(object.watchers, [](const auto& watcher) { return watcher.expired(); });
    found.insert(found.end(), object.watchers.begin(), object.watchers.end());
    for (const auto& child : object.children) {
        if (child->visible) collect_watchers(*child, found);
    }
}

/// Makes a change and then tells the watchers. They are listed first, as their handlers may reshape the tree.
void change_and_notify(node_data& object, auto change) {
    watcher_list watchers;
    collect_watchers(object, watchers);
    object.home->mark_changed();
    object.home->request_layout();
    change();
    for (const auto& weak : watchers) {
        if (const auto watcher = weak.lock()) (*watcher)->visibility_changed();
    }
}

void attach(const std::shared_ptr<node_data>& child, node_data& parent) {
    child->parent = &parent;
    parent.children.push_back(child);
    parent.disturb_layout();
}

void detach(node_data& child) {
    auto* parent = std::exchange(child.parent, nullptr);
    if (!parent) return;
    std::erase(parent->children, child.shared_from_this());
    parent->disturb_layout();
}

/// Handles may keep the husk alive, so it lets go of everything that could point back at it.
void tear_down(node_data& object) {
    object.home = nullptr;
    object.parent = nullptr;
    object.tap_handler = nullptr;
    for (const auto& child : std::exchange(object.children, {})) tear_down(*child);
}

std::shared_ptr<node_data> deep_copy(const node_data& original) {
    auto copy = std::make_shared<node_data>(*original.home);
    static_cast<node_state&>(*copy) = original;
    for (const auto& child : original.children) attach(deep_copy(*child), *copy);
    return copy;
}

}  // namespace

node_data* node::data() const {
    return data_ && data_->home ? data_.get() : nullptr;
}

node_data* edit(const node& object) {
    auto* data = object.data();
    if (object.shown()) data->home->mark_changed();
    return data;
}

void node_data::disturb_layout() {
    arranged_at_size.reset();
    if (layout_enabled) home->request_layout();
}

node node::add_child(std::string_view name) const {
    auto* parent = edit(*this);
    if (!parent) return {};
    auto child = std::make_shared<node_data>(*parent->home);
    child->name = name;
    attach(child, *parent);
    return node(child);
}

node node::copy_to(node parent) const {
    if (!*this || !edit(parent)) return {};
    auto copy = deep_copy(*data_);
    attach(copy, *parent.data_);
    copy->home->request_layout();
    return node(copy);
}

void node::destroy() const {
    if (!*this) return;
    const auto doomed = data_;  // this very handle may live in a handler that is about to go
    change_and_notify(*doomed, [&] {
        detach(*doomed);
        tear_down(*doomed);
    });
}

void node::destroy_children() const {
    for (const node& child : children()) child.destroy();
}

node node::set_parent(node parent) const {
    const node self = *this;
    if (!self || !parent || contains(parent)) return self;
    change_and_notify(*data_, [&] {
        detach(*data_);
        attach(data_, *parent.data_);
    });
    return self;
}

node node::set_sibling_index(int index) const {
    if (auto* owner = edit(parent())) {
        auto& siblings = owner->children;
        std::erase(siblings, data_);
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), data_);
        owner->disturb_layout();
    }
    return *this;
}

node node::bring_to_front() const {
    return set_sibling_index(parent().child_count());
}

node node::set_name(std::string_view name) const {
    if (*this) data_->name = name;
    return *this;
}

const std::string& node::name() const {
    static const std::string nameless;
    return *this ? data_->name : nameless;
}

std::string node::path() const {
    return parent().parent() ? parent().path() + "/" + name() : name();
}

node node::parent() const {
    return *this && data_->parent ? node(data_->parent->shared_from_this()) : node{};
}

std::vector<node> node::children() const {
    if (!*this) return {};
    return std::vector<node>(data_->children.begin(), data_->children.end());
}

int node::child_count() const {
    return *this ? static_cast<int>(data_->children.size()) : 0;
}

node node::child(std::string_view name) const {
    if (!*this) return {};
    const node found = find_child(name);
    if (!found) log_fault("\"{}\" has no \"{}\"", path(), name);
    return found;
}

node node::find_child(std::string_view name) const {
    if (!*this) return {};
    if (const auto slash = name.find('/'); slash != name.npos) {
        return find_child(name.substr(0, slash)).find_child(name.substr(slash + 1));
    }
    const auto found = std::ranges::find_if(data_->children, [&](const auto& child) { return child->name == name; });
    return found == data_->children.end() ? node{} : node(*found);
}

bool node::contains(node other) const {
    for (const auto* step = other.data(); step; step = step->parent) {
        if (step == data()) return true;
    }
    return false;
}

node node::set_visible(bool visible) const {
    const node self = *this;
    if (!self || data_->visible == visible) return self;
    change_and_notify(*data_, [&] {
        data_->visible = visible;
        if (data_->parent) data_->parent->disturb_layout();
    });
    return self;
}

bool node::visible() const {
    return *this && data_->visible;
}

bool node::shown() const {
    const auto* step = data();
    while (step && step->visible && step->parent) step = step->parent;
    return step && step->visible;
}

visibility_watcher::visibility_watcher(node watched)
    : watched_(watched), self_(std::make_shared<visibility_watcher*>(this)) {
    if (auto* data = watched.data()) data->watchers.push_back(self_);
}

visibility_watcher::~visibility_watcher() = default;

}  // namespace we
