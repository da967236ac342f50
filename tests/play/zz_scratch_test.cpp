/*
 * Prints how wide sample numbers and Farsi words come out, in ems, in the face of the gem button's
 * amount label. The game is started once in English and once in Farsi. Nothing is expected of the
 * widths; they are for reading.
 */
#include <fmt/core.h>

#include "content/picture_table.h"
#include "platform/rtl_text.h"
#include "platform/text_sizes.h"
#include "play/play_test.h"
namespace we {
namespace {
struct scratch : play_test {};
TEST_F(scratch, measure) {
    const picture_table pictures(options.assets);
    const text_sizes sizes(pictures);
    for (const char* lang : {"english", "farsi"}) {
        start_in(lang);
        const bool rtl = services().language.rtl();
        node l = game->find("top_bar/gem_shop_button_1/amount");
        fmt::print("face {}\n", int(l.label_look().face));
        for (std::string t : {"2,147,483,647", "99,999", "۹۹٬۹۹۹", "۹٬۹۹۹", "هزار", "میلیون", "میلیارد", "۲٫۱", "۹۹۹",
                              "۹۹۹K", "۲٫۱B", "۲٫۱ ب", " ", "۲.۱", "ه", "م", "KMB"}) {
            fmt::print("{} {:>16} {:.2f}em\n", lang, t,
                       sizes.width_in_ems(to_display_order(t, rtl), l.label_look().face));
        }
        // Ends this game before the loop starts one in the other language.
        game.reset();
    }
}
}  // namespace
}  // namespace we
