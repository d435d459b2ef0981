/*
 * Breaks a moment down through the POSIX calls that fill a caller's struct.
 */
#include "journal/local_time.h"

namespace ddz::journal {

std::tm LocalTm(std::time_t t) {
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

std::tm UtcTm(std::time_t t) {
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

}  // namespace ddz::journal
