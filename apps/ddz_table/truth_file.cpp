#include "truth_file.h"

#include <filesystem>
#include <fstream>

namespace ddztable {

bool WriteTruth(const TableShow& show, const std::string& path, std::string* error) {
  // Through a UTF-8 path: on Windows a narrow name would be taken in the ANSI code page.
  std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())),
                    std::ios::trunc);
  out << ddzsim::TruthJson(show.truths());
  out.close();
  if (!out) {
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace ddztable
