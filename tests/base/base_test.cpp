/*
 * Checks the helpers for text, dates, random numbers and files through their public functions. The
 * tests share no state, and those that write to the disk do so in a temporary folder of their own.
 * Tables of cases drive several of them, with the input in the message so that a failing row can
 * be found. The last test reads on a second thread, because a read that never returns would
 * otherwise stop the whole run instead of failing.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>

#include "base/date.h"
#include "base/files.h"
#include "base/input_error.h"
#include "base/random.h"
#include "base/text.h"
#include "support/folders.h"

namespace we {

// The first three letters take 2, 2 and 4 bytes in UTF-8, so a count or a reversal by bytes would
// give 8 or broken letters.
TEST(text, goes_by_code_point) {
    EXPECT_EQ(reversed("گل🌻a"), "a🌻لگ");
    EXPECT_EQ(code_point_count("گل🌻"), 3);
    EXPECT_EQ(to_upper("café"), "CAFÉ");
    // The two bytes begin a three-byte letter whose end is missing; together they become one
    // replacement mark, not two.
    EXPECT_EQ(to_code_points("a\xE2\x82"), U"a\uFFFD");
}

// The text goes through once: the "{0}" that replaces "{1}" is not filled in again. "{2}" has no
// argument, and "{x}" and the lone brace are no placeholders, so they stay.
TEST(text, fills_placeholders_once_and_leaves_the_rest) {
    EXPECT_EQ(fill_in("{1} of {0}, {2} {x} {", {5, "{0}"}), "{0} of 5, {2} {x} {");
}

TEST(text, a_path_reads_from_the_home_folder_and_breaks_after_its_slashes_and_blanks_or_gives_way_in_its_middle) {
    const struct {
        const char* path;
        const char* home;
        // The most letters in a line, with a slash or blank at its end counted: "/media/a disk "
        // has 14, and "of " would make 17, over the limit of 16.
        std::size_t longest;
        // The most lines; SIZE_MAX sets no limit, so that long names are split over lines instead
        // of losing their middle.
        std::size_t lines;
        const char* shown;
    } cases[] = {
        {"/home/ana/.local/share/word-equations", "/home/ana", 40, 3, "~/.local/share/word-equations"},
        {"/home/ana/.local/share/word-equations", "/home/ana/", 40, 3, "~/.local/share/word-equations"},
        {"/home/anabel/games", "/home/ana", 40, 3, "/home/anabel/games"},  // another's home
        {"/home/ana/games", "", 40, 3, "/home/ana/games"},
        {"/home/ana/games", "/", 40, 3, "/home/ana/games"},
        {"/media/a disk of games/word-equations/data", "/home/ana", 16, 4,
         "/media/a disk \nof games/\nword-equations/\ndata"},
        {"/srv/фото/игры", "", 9, 3, "/srv/\nфото/игры"},  // letters, not bytes
        // Too many lines: the middle folders give way, the start and the folder's own name stay.
        {"/media/ana/stick/games/word-equations-progress", "/home/ana", 34, 1, "/…/games/word-equations-progress"},
        {"/media/ana/a stick of mine/games/word-equations-progress", "/home/ana", 16, 3,
         "/media/…/games/\nword-equ…rogress"},
        // A name longer than a line gives way in its middle, and keeps its slash.
        {"/tmp/a_name_far_longer_than_a_line/x", "", 10, 3, "/tmp/\na_na…line/\nx"},
        {"/tmp/a_name_far_longer_than_a_line/x", "", 10, SIZE_MAX, "/tmp/\na_name_far\n_longer_th\nan_a_line/\nx"},
        {"/tmp/aبازیمعادله/x", "", 8, SIZE_MAX, "/tmp/\naبازیمعا\nدله/x"},
        {"فِعلی", "", 2, SIZE_MAX, "فِع\nلی"},  // a mark goes with its letter
        {"/tmp/ab\xff\xfe"
         "cd",
         "", 4, SIZE_MAX, "/\ntmp/\nab\xff\xfe\ncd"},  // bytes that are not letters stay as they are
    };
    for (const auto& [path, home, longest, lines, shown] : cases) {
        EXPECT_EQ(path_for_reading(path, home, longest, lines), shown) << path;
    }
}

// 2024 is a leap year, so ten seconds before midnight's far side on 28 February lead to the 29th.
// A date without a time is accepted, and its key drops the leading zeros.
TEST(date, rolls_over_and_refuses_impossible_moments) {
    EXPECT_EQ(to_text(add_seconds(*parse_date_time("2024-02-28 23:59:58"), 10)), "2024-02-29 00:00:08");
    EXPECT_EQ(date_key(*parse_date_time("2024-01-05")), "2024/1/5");
    // In turn: nothing at all, a day that 2023 lacks, missing zeros, an hour past 23, and a letter
    // left over at the end.
    for (const char* text : {"", "2023-02-29", "2024-1-5", "2024-01-05 24:00:00", "2024-01-05x"}) {
        EXPECT_FALSE(parse_date_time(text)) << text;
    }
}

// The upper bound is excluded: from -1 to 3 gives -1, 0, 1 and 2. An empty range gives its lower
// bound.
TEST(random, covers_its_range_and_survives_an_empty_one) {
    random_source random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.range(5, 5), 5);
}

// What counts is where the path ends up, not whether it holds "..": "a/../b.svg" stays inside,
// while "a/../../x" climbs one folder too far.
TEST(files, names_stay_inside_their_folder) {
    EXPECT_EQ(path_inside("assets", "a/../b.svg"), "assets/b.svg");
    for (const char* name : {"", "/etc/passwd", "../x", "a/../../x"}) {
        EXPECT_THROW(path_inside("assets", name), input_error) << name;
    }
}

TEST(files, a_failed_write_is_reported_and_leaves_nothing_behind) {
    const test::temporary_folder folder;
    // This makes "taken" a folder with something in it, so that no file can be put in its place
    // and the write must fail at its end.
    folder.write("taken/inside", "kept");
    EXPECT_THROW(write_file_atomically(folder.path() / "taken", "new"), input_error);
    EXPECT_TRUE(files_below(folder.path(), ".draft").empty());
    EXPECT_EQ(read_file(folder.path() / "taken/inside"), "kept");
}

TEST(files, what_is_not_a_file_is_refused_by_name_before_a_read_can_hang_on_it) {
    const test::temporary_folder folder;
    const auto pipe = folder.path() / "settings.json";
    // Opening a pipe for reading waits until someone opens it for writing, which nobody does here,
    // so the kind of file has to be checked first.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    const auto socket_path = folder.path() / "socket.json";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const auto file = folder.write("real.json", "{}");
    const auto link = folder.path() / "link.json";
    std::filesystem::create_symlink(file, link);
    EXPECT_EQ(read_file(link), "{}") << "a link to a file is that file";
    // The second argument is the longest content accepted, and "{}" has 2 bytes.
    EXPECT_THAT([&] { read_file(file, 1); },
                testing::ThrowsMessage<input_error>(testing::HasSubstr("cannot be read: it is longer than 1 bytes")));

    const std::pair<std::filesystem::path, const char*> refused[] = {
        {pipe, "a pipe"}, {folder.path(), "a folder"}, {"/dev/zero", "a device"}, {socket_path, "a socket"}};
    for (const auto& [path, what] : refused) {
        SCOPED_TRACE(path);
        // The thread returns the refusal as text, and a read that succeeds gives a different text,
        // so one comparison below settles both outcomes.
        auto reading = std::async(std::launch::async, [&]() -> std::string {
            try {
                return "read as \"" + read_file(path, 1000) + '"';
            } catch (const input_error& refusal) {
                return refusal.what();
            }
        });
        if (reading.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            // Lets the read that hangs on the pipe end, so that the failure is told.
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the read hangs";
        }
        EXPECT_EQ(reading.get(), path.string() + ": cannot be read: it is " + what + ", not a file");
    }
    ::close(listening);
}

}  // namespace we
