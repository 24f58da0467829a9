#pragma once

#include <cstdint>

// The layer's basic value types, under the names the toy's code uses for them.
using Integer = std::int32_t;   // positions and sizes in pixels; wraps in two's complement
using Word = std::uint16_t;     // a virtual-key code
using Cardinal = std::uint32_t; // a timer interval in milliseconds
