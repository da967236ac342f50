/*
 * Draws the list of series, each a run of four topics, and reacts when one is chosen. Each showing
 * rebuilds the rules and names, stores newly earned series as open, and only then fills the
 * counters and tells the browser what is open. The browser's callbacks for filling, selecting and
 * opening work from the rules and names of that showing. Choosing a series stores its number and
 * gives way to the topic list.
 */
#include "packs/series_display.h"

#include "packs/pack_texts.h"
#include "services/game_services.h"
#include "widgets/display_texts.h"

namespace we {
namespace {

constexpr float grid_reach = 2000;

}  // namespace

// The order of the members matters: services_ must be set before current_rules and catalogue_of
// read it. The browser receives this object while rules_ and names_ are still unbuilt, so its
// constructor must not call back.
series_display::series_display(game_services& services, pack_browser_objects browser, series_preview_objects preview)
    : component(browser.screen),
      services_(services),
      preview_(std::move(preview)),
      browser_(services, *this, std::move(browser), grid_reach),
      rules_(current_rules()),
      names_(catalogue_of(services.catalogues.series)) {
    services.context.lists.series = this;
}

pack_catalogue series_display::catalogue_of(const std::vector<language_packs>& entries) const {
    return {entries, services_.language.language(), services_.keys, services_.remote};
}

// Progress is measured on the topic catalogue. The series catalogue supplies only the names and
// the reading direction.
series_rules series_display::current_rules() const {
    return {catalogue_of(services_.catalogues.topics), services_.keys, services_.remote};
}

void series_display::on_show() {
    // Both are built anew because the language, and with it the entries and texts, may have
    // changed since the last showing.
    rules_ = current_rules();
    names_ = catalogue_of(services_.catalogues.series);
    // Has to come before the counters and the browser, which both read the stored open flags;
    // otherwise a series earned since the last showing would still appear locked.
    rules_.define_packs_statue();
    show_counters();
    preview_.title_pack_name.set_font(services_.language.text().font_of_subject_of_level_and_level_number);
    const int count = rules_.series_count();
    // The last reachable number is the count of open series, which marks the right place as long
    // as they open in order without gaps. With all_packs_unlocked every series is reachable,
    // though `open` still lists only those stored as open.
    browser_.show({.count = count,
                   .right_to_left = names_.rtl(),
                   .last_reachable = services_.context.all_packs_unlocked ? count : rules_.get_unlocked_packs_amount(),
                   .open = rules_.unlocked_series(),
                   .show_all_packs = services_.keys.show_all_series(),
                   .of_series = true},
                  services_.keys.selected_serie().get(), browser_.only_open());
}

void series_display::show_counters() const {
    const auto& language = services_.language;
    const auto& topics = rules_.topics();
    const int count = rules_.series_count();
    // Leaves out topics that fill no series: 14 topics make 3 series and so 12 topics, and the
    // level total below is then taken as the levels before topic 13.
    const int topics_count = count * series_rules::topics_in_a_series;
    const int completed_topics = topics.completed_packs_count();
    // Kept for define_amount_of_another_topics_for_completion_for_unlock, which works from the
    // stored count instead of counting again.
    services_.keys.completed_topics().set(completed_topics);
    const auto levels =
        progress_text(topics.completed_levels_count(), topics.get_previous_packs_levels_count_(topics_count + 1));
    preview_.completed_levels.set_text(language.caption("COMPLETED: {0}", {levels}));
    preview_.completed_packs.set_text(
        language.caption("COMPLETED TOPICS: {0}", {language.progress(completed_topics, topics_count)}));
    preview_.open_packs.set_text(
        language.caption("UNLOCKED PACKS: {0}", {language.progress(rules_.get_unlocked_packs_amount(), count)}));
}

void series_display::fill_item(node item, int series) const {
    const auto& language = services_.language;
    const bool unlocked = is_unlocked(series);
    show_topics(item.child("4 icons"), series);
    // A language may name a series apart from a pack, where English calls both packs.
    item.child("Text =").set_text(language.caption("PACK {0}", {series}));
    item.child("Text")
        .set_visible(unlocked)
        .set_font(language.text().font_of_subject_in_level_button)
        .set_text(item_label(names_.get_pack_info(series).pack_name, names_.rtl()));
    item.child("completed")
        .set_visible(unlocked && rules_.get_pack_completeded_levels(series) == rules_.get_pack_levels_number(series));

    // Only the first series after the open ones shows how many levels it needs. With 3 open,
    // series 4 shows the progress towards its requirement and series 5 just the lock text.
    const bool opens_next = series == rules_.get_unlocked_packs_amount() + 1;
    const auto requirement = opens_next ? progress_text(rules_.topics().completed_levels_count(),
                                                        rules_.get_pack_required_completed_levels(series))
                                        : language.caption("LOCK");
    item.child("lock2").set_visible(!unlocked).child("Text").set_text(
        language.caption("<sprite index=1>{0}", {requirement}));
}

void series_display::pack_be_selected(int series) {
    const auto& language = services_.language;
    // Number 0 means that nothing is selected: the prompt replaces the preview.
    const bool any = series != 0;
    const bool unlocked = any && is_unlocked(series);
    preview_.title_subject.set_visible(!any).set_text(language.caption("Select a pack for start!"));
    for (const node& part : {preview_.one_picture, preview_.title_pack_name, preview_.title_pack_details})
        part.set_visible(any);
    preview_.play.set_visible(unlocked).child("Text").set_text(language.caption("SELECT"));
    preview_.middle_text.set_visible(any && !unlocked);
    // The lines below need a real series; for 0 the first topic would come out as -3.
    if (!any) return;

    show_topics(preview_.one_picture, series);
    preview_.title_pack_name.set_text(language.caption("PACK {0}", {series}));
    preview_.title_pack_details.set_text(
        unlocked ? progress_text(rules_.get_pack_completeded_levels(series), rules_.get_pack_levels_number(series))
                 : language.caption("LOCK"));
    // For an open series this can be zero or negative, which does no harm because middle_text was
    // hidden above. With 50 levels required and 49 completed it is 1 and takes the singular
    // caption.
    const int missing = rules_.get_pack_required_completed_levels(series) - rules_.topics().completed_levels_count();
    preview_.middle_text.set_text(
        language.caption(missing == 1 ? "COMPLETE {0} LEVEL TO UNLOCK" : "COMPLETE {0} LEVELS TO UNLOCK", {missing}));
}

void series_display::open_pack_levels() {
    // Stored before leaving, so that on_show can select the same series again on return.
    services_.keys.selected_serie().set(browser_.selected());
    browser_.give_way_to(services_.context.screens.packs);
}

void series_display::show_topics(node slots, int series) const {
    slots.set_layout_right_to_left(names_.rtl());
    // The number of child slots decides how many topics are shown, so the layout has to hold four.
    // Series 2 starts at topic 5 and fills its slots with topics 5 to 8.
    int number = series_rules::first_topic_of(series);
    for (const node& slot : slots.children()) {
        const auto& topic = rules_.topics().get_pack_info(number++);
        slot.child("Image").set_picture(topic.pack_image);
        // The preview names its topics; the smaller items show only their pictures.
        slot.find_child("Text").set_text(item_label(topic.pack_name, names_.rtl()));
    }
}

std::string series_display::progress_text(int levels, int of) const {
    return services_.language.caption("{0} LvL", {services_.language.progress(levels, of)});
}

}  // namespace we
