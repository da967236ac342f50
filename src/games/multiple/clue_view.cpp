/*
 * Shows a level's clue either as a picture that a tap enlarges or as a plain icon.
 */
#include "games/multiple/clue_view.h"

namespace we {

clue_view::clue_view(clue_objects objects) : objects_(objects) {
    const node large = objects_.one_picture_enlarged;
    objects_.one_picture.on_tap([large] { large.show(); });
    large.on_tap([large] { large.hide(); });
}

void clue_view::show(const picture& main_image, clue_form form, std::string_view pack_kind) const {
    // A "picture" pack shows the picture under any form. Under `picture_for_photo` a "photo" pack
    // does too and a "normal" one gets the icon; under the remaining form those two swap.
    const bool as_picture = form == clue_form::always_picture || pack_kind == "picture" ||
                            pack_kind == (form == clue_form::picture_for_photo ? "photo" : "normal");
    objects_.one_picture.set_visible(as_picture);
    objects_.enlarge_text.set_visible(as_picture);
    objects_.one_icon.set_visible(!as_picture);
    for (const node& view : {objects_.one_picture, objects_.one_picture_enlarged, objects_.one_icon}) {
        view.child("Image").set_picture(main_image);
    }
}

}  // namespace we
