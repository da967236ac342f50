#pragma once

#include <functional>
#include <string>

#include "platform/device.h"
#include "platform/http_client.h"

namespace we {

struct world_time_answer {
    std::string error;     ///< why no answer came; empty when one did
    std::string datetime;  ///< like "2024-01-05T21:07:33.48+03:30"; empty when the answer had none
};

class world_time_source {
public:
    using handler = std::function<void(const world_time_answer&)>;

    virtual ~world_time_source() = default;
    /// `on_answer` runs at most once, now or in a later frame.
    virtual void request(handler on_answer) = 0;
};

class device_world_time final : public world_time_source {
public:
    explicit device_world_time(const device& clock) : clock_(clock) {}
    void request(handler on_answer) override { on_answer({.datetime = to_text(clock_.local_time())}); }

private:
    const device& clock_;
};

/// Asks the "/api/ip" endpoint of a world-time service.
class http_world_time final : public world_time_source {
public:
    http_world_time(http_client& http, std::string base_address) : http_(http), address_(std::move(base_address)) {}
    void request(handler on_answer) override;

private:
    http_client& http_;
    std::string address_;
};

}  // namespace we
