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
    virtual void report_progress(const std::string& achievement, int percentage) = 0;
    virtual void show_achievements() = 0;
};

/// The highest value reported under each name, kept in a file.
class best_values {
public:
    explicit best_values(std::filesystem::path file);

    void report(const std::string& name, std::int64_t value);
    /// The highest first.
    std::vector<board_score> rows() const;

private:
    std::filesystem::path file_;
    std::map<std::string, int> values_;
};

/// The best scores and the achievements reached on this machine, kept in the data folder and shown on a sheet.
class local_leaderboards final : public leaderboard_service {
public:
    local_leaderboards(const std::filesystem::path& data, const stand_in_sheets& sheets, bool signed_in);

    bool signed_in() const override { return signed_in_; }
    void report_score(const std::string& board, std::int64_t score) override { scores_.report(board, score); }
    void show_leaderboards() override;
    void report_progress(const std::string& achievement, int percentage) override;
    void show_achievements() override;

private:
    const stand_in_sheets& sheets_;
    bool signed_in_;
    best_values scores_;
    best_values achievements_;
};

}  // namespace we
