#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/http_client.h"
#include "platform/preference_store.h"

namespace we {

enum class config_origin { defaults, cached, remote };

struct remote_answer {
    config_origin origin = config_origin::defaults;
    std::map<std::string, stored_value, std::less<>> values;
};

class remote_config_client {
public:
    using handler = std::function<void(const remote_answer&)>;

    virtual ~remote_config_client() = default;
    /// `on_answer` runs at most once, now or in a later frame.
    virtual void fetch(handler on_answer) = 0;
};

class offline_remote_config final : public remote_config_client {
public:
    void fetch(handler on_answer) override { on_answer({}); }
};

/// Expects one JSON object from names to values. Any other answer, or none, has the default origin.
class http_remote_config final : public remote_config_client {
public:
    http_remote_config(http_client& http, std::string address) : http_(http), address_(std::move(address)) {}
    void fetch(handler on_answer) override;

private:
    http_client& http_;
    std::string address_;
};

}  // namespace we
