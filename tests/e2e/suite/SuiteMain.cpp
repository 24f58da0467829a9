// A behaviour suite's test program: GoogleTest's options, then the suite's settings.
#include "SuiteSettings.h"

#include <exception>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    try {
        ReadSuiteSettings(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 2;
    }
    return RUN_ALL_TESTS();
}
