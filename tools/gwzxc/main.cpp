/*
 * Forwards the arguments after the program name to gwzxc::Run and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/gwzxc/gwzxc_cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return gwzxc::Run(args, std::cout, std::cerr);
}
