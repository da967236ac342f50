/*
 * Looks up the pictures named by levels and by the catalogues in the picture tables and reports
 * those not found. The table is built anew for each run, and both sources go through one lookup,
 * which writes findings and changes no level.
 */
#include <set>

#include "content/catalogue.h"
#include "content/picture_table.h"
#include "tools/toolbox.h"

namespace we {
namespace {

/// A picture name that no table has passes every other check, and the game draws a placeholder in its place.
class picture_checker : public tool {
public:
    explicit picture_checker(workshop& shop) : shop_(shop) {}

    setting_list settings() override { return {}; }

    operation_list operations() override {
        return {{.name = "pictures_are_in_tables",
                 .help = "names every level and pack with a picture that no picture table has",
                 .run = [this] { check(); },
                 .needs_password = false}};
    }

private:
    void check() {
        const picture_table table(shop_.assets);
        const auto report_unknown = [&](const std::string& place, const std::vector<picture>& pictures) {
            // The set drops repeats, so a picture that a level uses three times is reported once.
            for (const auto& image : std::set(pictures.begin(), pictures.end())) {
                if (!table.find(image)) shop_.report.finding("{}: no picture table has {}", place, image.name());
            }
        };
        for (const auto& name : shop_.library.names()) report_unknown(name, named_pictures(*shop_.library.find(name)));
        // Catalogue pictures arrive one by one with their place, so each is wrapped in a list of
        // its own.
        for (const auto& [place, image] : named_pictures(load_catalogues(shop_.assets))) report_unknown(place, {image});
    }

    workshop& shop_;
};

}  // namespace

std::unique_ptr<tool> make_picture_checker(workshop& shop) {
    return std::make_unique<picture_checker>(shop);
}

}  // namespace we
