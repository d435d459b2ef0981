/*
 * The checks run in order, and the first that fails gives the one-line reason: a file in the
 * folder's place, creating it, a trial write, then a scan for pictures.
 */
#include "platform/recording/record_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "diagnostics/write_troubles.h"
#include "platform/utf8_path.h"

namespace ddz::platform {
namespace {

bool IsPng(const std::filesystem::path& path) {
  std::string ext = Utf8Name(path.extension());
  // Lower-cased so that "A.PNG" counts too; taking `unsigned char` keeps tolower defined for bytes
  // above 127.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

}  // namespace

std::string PrepareRecordFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
    return "cannot record into " + Utf8Name(folder) + ": it is a file, not a folder";
  }
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot record into " + Utf8Name(folder) + ": " + ec.message();
  // A folder that takes no file (read-only, or not the user's) is refused now, not after the
  // first deal has gone by unrecorded.
  const std::filesystem::path probe = folder / ".ddz-record-probe";
  // The stream is a temporary, closed once the condition is evaluated, so the probe is not held
  // open when it is removed below.
  if (!std::ofstream(probe, std::ios::binary)) {
    const std::error_code why = diagnostics::LastSystemError();
    return "cannot record into " + Utf8Name(folder) + ": " + why.message();
  }
  std::filesystem::remove(probe, ec);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (IsPng(entry.path())) {
      return Utf8Name(folder) + " already holds pictures (" + Utf8Name(entry.path().filename()) +
             "): give an empty or new folder, so that two recordings are not mixed";
    }
  }
  return {};
}

std::string RecordedPictureName(std::int64_t ms) {
  char name[32];
  // Pads but never cuts: 1000000 gives "1000000.png". The longest 64-bit value takes 25 bytes with
  // suffix and terminator.
  std::snprintf(name, sizeof name, "%06lld.png", static_cast<long long>(ms));
  return name;
}

}  // namespace ddz::platform
