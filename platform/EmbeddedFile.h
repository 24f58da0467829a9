#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A file built into the program, so that nothing is read from disk at run time.
struct TEmbeddedFile {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};
