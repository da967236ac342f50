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
    virtual void report_progress(const std::string& achievement, int percent) = 0;
    virtual void show_leaderboards() = 0;
    virtual void show_achievements() = 0;
};

/// The best scores reached on this machine, kept in a file and shown on a sheet.
class local_leaderboards final : public leaderboard_service {
public:
    local_leaderboards(std::filesystem::path file, const stand_in_sheets& sheets, bool signed_in);

    bool signed_in() const override { return signed_in_; }
    void report_score(const std::string& board, std::int64_t score) override;
    void report_progress(const std::string& achievement, int percent) override;
    void show_leaderboards() override { show("scores"); }
    void show_achievements() override { show("achievements"); }

private:
    void keep_best(const std::string& section, const std::string& name, int value);
    void show(const std::string& section);

    std::filesystem::path file_;
    const stand_in_sheets& sheets_;
    bool signed_in_;
    std::map<std::string, std::map<std::string, int>> sections_;
};

}  // namespace we
