#pragma once

#include <cstddef>
#include <vector>

namespace test {

// The bytes the program holds on the heap right now: the sanitizer's own count under the
// address sanitizer, whose allocator the C library's figures do not see, else the C library's.
std::size_t LiveHeapBytes();

// How much a series sampled at even steps rises from its start to its end, along the straight
// line that fits it best: a leak climbs steadily, while the ups and downs of a shift cancel out.
double RiseAlongTrend(const std::vector<double>& samples);

}  // namespace test
