#pragma once

#include <cstddef>

// Counts the program's heap allocations, so that benchmarks can report them per iteration.
std::size_t AllocationsSoFar();
