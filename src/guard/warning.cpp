#include "guard/warning.h"

namespace ddz::guard {

const char* CheckName(Check check) {
  switch (check) {
    case Check::kCombination:
      return "combination";
    case Check::kBeats:
      return "beats";
    case Check::kCount:
      return "count";
    case Check::kEnd:
      return "end";
  }
  return "";
}

}  // namespace ddz::guard
