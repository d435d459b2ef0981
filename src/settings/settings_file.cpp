/*
 * Turns a record number into a byte offset and moves four bytes at a time between a position and
 * the disk, opening the file afresh for each access. Reading never fails for the caller: whatever
 * cannot be read comes back as its DefaultRecord. Writing repairs a short file on the way, and its
 * failures end in ReportUnwritable, which shares one flag with Write so that a lasting fault is
 * warned about once. MemorySettings answers the same calls from an array, and SettingsPath decides
 * which folder the file belongs in.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>

#include "diagnostics/diagnostics.h"
#include "diagnostics/user_folders.h"
#include "diagnostics/write_troubles.h"
#include "platform/utf8_path.h"

namespace ddz {
namespace {

constexpr std::streamoff kRecordBytes = 4;

// Record numbers start at 1, so record 1 is at byte 0 and record 3 at (3 - 1) * 4 = 8.
std::streamoff OffsetOf(SettingsRecord record) {
  return (static_cast<std::streamoff>(record) - 1) * kRecordBytes;
}

// The bytes are split by hand, so the layout does not depend on the machine's byte order: 9750 is
// 0x2616 and is stored as 16 26. Going through uint16_t first gives negative values their two's
// complement bits, so -2 is stored as FE FF.
std::array<char, 4> Encode(PosRecord r) {
  const auto x = static_cast<std::uint16_t>(r.x);
  const auto y = static_cast<std::uint16_t>(r.y);
  return {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
          static_cast<char>(y >> 8)};
}

PosRecord Decode(const std::array<char, 4>& b) {
  // The step through unsigned char matters where char is signed: the low byte E4 of 7140 (0x1BE4)
  // would otherwise widen to a negative number, and its set high bits would swamp the other byte
  // in the OR.
  const auto byte = [&b](int i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[static_cast<std::size_t>(i)]));
  };
  return PosRecord{static_cast<std::int16_t>(byte(0) | byte(1) << 8),
                   static_cast<std::int16_t>(byte(2) | byte(3) << 8)};
}

// Whether a file can be made in `dir`, found by making one: permission bits say too little on
// Windows, where a folder under Program Files is writable only to an administrator.
bool IsWritableDir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return false;
  // The random suffix makes it unlikely that the probe meets an existing file, which opening would
  // empty and the removal below would delete.
  const std::filesystem::path probe =
      dir / (std::string(kSettingsFileName) + ".probe-" + std::to_string(std::random_device{}()));
  // The stream is a temporary, closed at the end of this statement. That must come before the
  // removal, because Windows refuses to delete a file that is still open.
  const bool made = static_cast<bool>(std::ofstream(probe, std::ios::binary));
  std::filesystem::remove(probe, ec);
  return made;
}

// A `bin` folder is shared with other programs (/usr/bin, /usr/local/bin, ~/.local/bin): an
// installed program's, whose settings belong to each user. Writability alone cannot tell, since
// every folder is writable to root.
bool IsInstalledProgramDir(const std::filesystem::path& dir) {
  // A path with a trailing separator has an empty last part: "/usr/bin/" has no filename, so its
  // parent "/usr/bin" supplies "bin".
  const std::filesystem::path name =
      dir.has_filename() ? dir.filename() : dir.parent_path().filename();
  return name == "bin";
}

}  // namespace

PosRecord DefaultRecord(SettingsRecord record) {
  switch (record) {
    case SettingsRecord::kMainWindow:
      return {120, 120};
    case SettingsRecord::kHistoryWindow:
      // In twips, at 15 to the pixel (96 dpi), this is pixel (8, 650). The game window's record
      // below is in pixels already and must not be scaled.
      return {120, 9750};
    case SettingsRecord::kReplayWindow:
      return {7140, 9750};
    case SettingsRecord::kGameWindow:
      return {175, 8};
  }
  return {};
}

// Clamping happens in long long, before the narrowing casts, so those cannot change the value:
// 40000 becomes 32767, where a bare cast would give -25536.
PosRecord ClampedRecord(long long x, long long y) {
  constexpr long long kLow = std::numeric_limits<std::int16_t>::min();
  constexpr long long kHigh = std::numeric_limits<std::int16_t>::max();
  return {static_cast<std::int16_t>(std::clamp(x, kLow, kHigh)),
          static_cast<std::int16_t>(std::clamp(y, kLow, kHigh))};
}

bool SettingsFile::HasRecords() {
  std::error_code ec;
  // With the error code form, a path that cannot be examined counts as having no records instead
  // of throwing.
  return std::filesystem::exists(path_, ec);
}

bool SettingsFile::CreateIfMissing() {
  std::error_code ec;
  // A file of any length counts as present, even an empty one. Its gaps are left to Read, which
  // supplies defaults, and to WriteRecord, which fills them.
  if (std::filesystem::exists(path_, ec)) return true;
  std::ofstream out(path_, std::ios::binary);
  if (!out) {
    ReportUnwritable(diagnostics::LastSystemError());
    return false;
  }
  for (int n = 1; n <= kSettingsRecords; ++n) {
    const auto bytes = Encode(DefaultRecord(static_cast<SettingsRecord>(n)));
    out.write(bytes.data(), bytes.size());
  }
  // The few bytes written above may still be in the stream's buffer, so an error such as a full
  // disk may not show before the flush.
  if (!out.flush()) {
    ReportUnwritable(diagnostics::LastSystemError());
  }
  return static_cast<bool>(out);
}

// Diagnostics hears of every failure, but the warning is given for the first in a row; a
// successful Write clears the flag and arms it again.
void SettingsFile::ReportUnwritable(const std::error_code& why) {
  const std::string name = platform::Utf8Name(path_);
  diagnostics::WriteFailed(diagnostics::KeptFile::kSettings, name, why);
  if (unwritable_reported_) return;
  unwritable_reported_ = true;
  diagnostics::Warn("the settings file " + name + " cannot be written (" + why.message() +
                    "): window positions will not be kept for the next run");
}

PosRecord SettingsFile::Read(SettingsRecord record) {
  std::ifstream in(path_, std::ios::binary);
  std::array<char, 4> bytes{};
  // Seeking past the end can succeed, so it is the read that detects a short file. A partial
  // record counts as absent: in a 10-byte file record 3 has two of its four bytes, the read fails
  // and the default is returned.
  if (in && in.seekg(OffsetOf(record)) && in.read(bytes.data(), bytes.size())) {
    return Decode(bytes);
  }
  return DefaultRecord(record);
}

void SettingsFile::Write(SettingsRecord record, PosRecord value) {
  std::error_code why;
  if (WriteRecord(record, value, why)) {
    unwritable_reported_ = false;
    diagnostics::WriteWorked(diagnostics::KeptFile::kSettings);
  } else {
    ReportUnwritable(why);
  }
}

bool SettingsFile::WriteRecord(SettingsRecord record, PosRecord value, std::error_code& why) {
  const auto failed = [&why] {
    why = diagnostics::LastSystemError();
    return false;
  };
  // Cleared so that an errno left over from earlier work is not taken for the reason of a failure
  // here.
  errno = 0;
  std::error_code ec;
  // Opening for both reading and writing, as done below, does not create a file, so a missing one
  // is first made empty. The fill loop then treats it as a file of size 0.
  if (!std::filesystem::exists(path_, ec) && !std::ofstream(path_, std::ios::binary)) {
    return failed();
  }
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(path_, ec));
  // On an error file_size returns a value that is no size, so this check has to come before `size`
  // is used.
  if (ec) {
    why = ec;
    return false;
  }
  // Opening with both in and out keeps the existing contents; out alone would empty the file and
  // lose the other records.
  std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
  if (!file) return failed();
  // Records before this one that the file lacks get their defaults, so they read back sanely.
  for (std::streamoff at = size / kRecordBytes * kRecordBytes; at < OffsetOf(record);
       at += kRecordBytes) {
    // The start is rounded down to a whole record, so a torn one is overwritten too. With 6 bytes
    // present and record 4 to write, `at` takes 4 and 8, which are records 2 and 3, and stops
    // before offset 12.
    const auto bytes = Encode(DefaultRecord(static_cast<SettingsRecord>(at / kRecordBytes + 1)));
    file.seekp(at);
    file.write(bytes.data(), bytes.size());
  }
  const auto bytes = Encode(value);
  file.seekp(OffsetOf(record));
  file.write(bytes.data(), bytes.size());
  // A failed seek or write leaves the stream in a failed state, so this one check covers all the
  // steps above.
  if (!file.flush()) return failed();
  return true;
}

// The defaults are filled in whatever `held` says, so Read works before CreateIfMissing, which
// therefore has nothing to do but set the flag.
MemorySettings::MemorySettings(bool held) : held_(held) {
  for (int n = 1; n <= kSettingsRecords; ++n) {
    records_[n - 1] = DefaultRecord(static_cast<SettingsRecord>(n));
  }
}

PosRecord MemorySettings::Read(SettingsRecord record) {
  return records_[static_cast<int>(record) - 1];
}

bool MemorySettings::CreateIfMissing() {
  held_ = true;
  return true;
}

void MemorySettings::Write(SettingsRecord record, PosRecord value) {
  held_ = true;
  records_[static_cast<int>(record) - 1] = value;
}

std::filesystem::path SettingsPath(const std::filesystem::path& executable_dir,
                                   const std::string& program) {
  // The name is tested first, so no probe file is ever made in a `bin` folder.
  if (!IsInstalledProgramDir(executable_dir) && IsWritableDir(executable_dir)) {
    return executable_dir / kSettingsFileName;
  }
  const std::optional<std::filesystem::path> config = UserFolderOf(UserFolder::kConfig);
  if (!config) return executable_dir / kSettingsFileName;
  std::error_code ec;
  // An error here is dropped on purpose of the path still being returned; if the folder is
  // missing, creating or writing the file fails and is reported then.
  std::filesystem::create_directories(*config / program, ec);
  return *config / program / kSettingsFileName;
}

}  // namespace ddz
