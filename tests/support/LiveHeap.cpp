/*
 * Measures live heap bytes and fits a least-squares line through a series of samples.
 */
#include "support/LiveHeap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro above; Clang answers through __has_feature.
#define MIDNIGHT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIDNIGHT_ASAN 1
#endif
#endif

#ifdef MIDNIGHT_ASAN
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test {

std::size_t LiveHeapBytes() {
#ifdef MIDNIGHT_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

double RiseAlongTrend(const std::vector<double>& samples) {
  const double count = double(samples.size());
  // A single sample would make the divisor below zero.
  if (samples.size() < 2) return 0;
  double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double x = double(i);
    sumX += x;
    sumY += samples[i];
    sumXY += x * samples[i];
    sumXX += x * x;
  }
  const double slope = (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
  // Samples 1, 3, 5 give slope (39 - 27) / (15 - 9) = 2 and a rise of 4 over two steps.
  return slope * (count - 1);
}

}  // namespace test
