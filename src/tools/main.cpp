/*
 * Runs the level tool on the standard streams and returns its status as exit code.
 */
#include <iostream>

#include "tools/command_line.h"

int main(int argc, char** argv) {
    return static_cast<int>(we::run_level_tool({argv + 1, argv + argc}, std::cout, std::cerr));
}
