#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/preference_store.h"

namespace we {

using analytics_values = std::vector<std::pair<std::string, stored_value>>;

struct analytics_event {
    std::string name;
    analytics_values values;

    bool operator==(const analytics_event&) const = default;
};

class analytics_client {
public:
    virtual ~analytics_client() = default;
    virtual void send(const analytics_event& event) = 0;

    /// `custom_event("english!passed pack", {{"passed pack", 3}})`.
    void custom_event(std::string name, analytics_values values = {});
    // A level goes by its number or by a name.
    void level_start(int level_index, analytics_values values = {});
    void level_start(std::string level_name, analytics_values values = {});
    void level_complete(int level_index, analytics_values values = {});
    void level_complete(std::string level_name, analytics_values values = {});
};

class no_analytics final : public analytics_client {
public:
    void send(const analytics_event&) override {}
};

/// One JSON line for each event, on this machine only. A full file becomes "<file>.old" and a new one begins.
class analytics_file final : public analytics_client {
public:
    analytics_file(std::filesystem::path file, const device& clock, std::size_t size_cap = 512 * 1024)
        : file_(std::move(file)), clock_(clock), size_cap_(size_cap) {}
    void send(const analytics_event& event) override;

private:
    std::filesystem::path file_;
    const device& clock_;
    std::size_t size_cap_;
};

}  // namespace we
