#pragma once

#include "tools/tool.h"
#include "tools/workshop.h"

namespace we {

/// Questions that the tools ask of themselves, and that an author can ask too. A tool has a set of them.
enum shared_query : unsigned {
    image_name = 1,
    image_name_without_space = 2,
    image_name_with_space = 4,
    unique_answer = 8,
};

/// Each takes the run's argument and needs no password.
operation_list shared_queries(unsigned which, workshop& shop);

}  // namespace we
