/*
 * Gives the steady-clock time since start_ as fractional seconds.
 */
#include "platform/Stopwatch.h"

namespace platform {

double Stopwatch::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace platform
