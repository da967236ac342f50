/*
 * Builds the list of queries that a tool asks for by the bits set in `which`. The argument is read
 * from the shop when a query runs, not when the list is made. The shop is held by reference, so it
 * must outlive the list.
 */
#include "tools/queries.h"

#include "tools/rules/single_equation_checks.h"
#include "tools/words.h"

namespace we {

operation_list shared_queries(unsigned which, workshop& shop) {
    operation_list queries;
    const auto add = [&](shared_query kind, const char* name, const char* help, std::function<void()> run) {
        if (which & kind) queries.push_back(query(name, help, run));
    };
    const auto print = [&shop](std::string (*word_of)(const picture&)) {
        // word_of is copied because print has returned by the time this runs. The answer is a
        // note, so asking does not count as a finding.
        return [&shop, word_of] { shop.report.note("{}", word_of(picture(shop.argument))); };
    };
    add(image_name, "name_of_image", "NAME: prints the word of that picture", print(name_of_image));
    add(image_name_without_space, "name_of_image_without_space", "NAME: prints the word of that picture without blanks",
        print(name_of_image_without_space));
    add(image_name_with_space, "name_of_image_with_space",
        "NAME: prints the word of that picture with - read as a blank", print(name_of_image_with_space));
    add(unique_answer, "there_is_not_another_answer", "LEVEL: reports the other pictures that its texts spell",
        [&shop] {
            for (const auto& listed : shop.levels({shop.argument}, if_missing::refuse)) {
                there_is_not_another_answer(*listed.level, listed.name, shop.report);
            }
        });
    return queries;
}

}  // namespace we
