#include "truth_file.h"

#include <fstream>

namespace ddztable {

bool WriteTruth(const TableShow& show, const std::string& path, std::string* error) {
  std::ofstream out(path, std::ios::trunc);
  out << ddzsim::TruthJson(show.truths());
  out.close();
  if (!out) {
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace ddztable
