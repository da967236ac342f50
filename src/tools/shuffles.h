#pragma once

#include "base/random.h"
#include "content/level.h"

// Every offered part keeps its place and its kind; only the pictures, or the texts, change hands.
namespace we {

/// How a text part is told. The two differ only for a part that has both a picture and a text, or neither.
enum class text_part_test { no_picture, has_text };

void shuffle_offered_pictures(level_& level, random_source& random);
void shuffle_offered_texts(level_& level, text_part_test test, random_source& random);

}  // namespace we
