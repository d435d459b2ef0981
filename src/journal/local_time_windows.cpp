/*
 * Breaks a moment down through the Windows calls, which take the destination first.
 */
#include "journal/local_time.h"

namespace ddz::journal {

std::tm LocalTm(std::time_t t) {
  std::tm out{};
  localtime_s(&out, &t);
  return out;
}

std::tm UtcTm(std::time_t t) {
  std::tm out{};
  gmtime_s(&out, &t);
  return out;
}

}  // namespace ddz::journal
