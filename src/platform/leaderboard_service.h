#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/stand_in_sheets.h"

namespace we {

class leaderboard_service {
public:
    virtual ~leaderboard_service() = default;

    virtual bool signed_in() const = 0;
    virtual void report_score(const std::string& board, std::int64_t score) = 0;
    virtual void show_leaderboards() = 0;
};

/// The best scores reached on this machine, kept in a file and shown on a sheet.
class local_leaderboards final : public leaderboard_service {
public:
    local_leaderboards(std::filesystem::path file, const stand_in_sheets& sheets, bool signed_in);

    bool signed_in() const override { return signed_in_; }
    void report_score(const std::string& board, std::int64_t score) override;
    void show_leaderboards() override;

private:
    std::filesystem::path file_;
    const stand_in_sheets& sheets_;
    bool signed_in_;
    std::map<std::string, int> best_scores_;
};

}  // namespace we
