/*
 * Runs a script through the driver and turns the result, or a standard exception, into the exit
 * code.
 */
#include "drive/Driver.h"

#include <cstdlib>
#include <iostream>

using Quorvel::Drive::Driver;

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto settings = Driver::ReadSettings(arguments);
        // The || binds before the ?:, so empty settings give success without constructing a
        // Driver.
        return !settings || Driver(arguments).Run(settings->Script) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "stylaria-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
