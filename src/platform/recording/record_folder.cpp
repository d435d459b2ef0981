/*
 * Readies a recording's folder, refusing one with a PNG directly inside, and names pictures by
 * elapsed milliseconds.
 */
#include "platform/recording/record_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "platform/utf8_path.h"

namespace ddz::platform {
namespace {

bool IsPng(const std::filesystem::path& path) {
  std::string ext = Utf8Name(path.extension());
  // Lower case makes "A.PNG" count too; tolower needs the unsigned char, as negative values are
  // undefined.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

}  // namespace

std::string PrepareRecordFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) return {};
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
  // Six digits are a minimum: 1250 gives 001250.png, 1000000 gives 1000000.png. The longest 64-bit
  // value needs 25 bytes with its ending, so nothing is cut.
  std::snprintf(name, sizeof name, "%06lld.png", static_cast<long long>(ms));
  return name;
}

}  // namespace ddz::platform
