// The counter's own preferences, kept beside the settings file (which holds exactly its four
// records): the places of the windows that file has no record for, and the player's choices. A
// small text file of `key=value` lines; lines this version does not know (keys of another
// version, comments, anything else) are kept as they are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ddz {

inline constexpr const char* kPreferencesFileName = "ddz-counter.conf";

using PreferenceValues = std::map<std::string, std::string, std::less<>>;

// Where preferences are kept.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // The value of `key`; nothing when it has none.
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;

  // A whole number, or nothing when the value is missing or not one.
  std::optional<int> GetInt(std::string_view key) const;
  void SetInt(std::string_view key, int value);
};

// Preferences in memory only (offline tracking, tests).
class MemoryPreferences : public PreferenceStore {
 public:
  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string_view value) override;

 protected:
  PreferenceValues values_;
};

// The largest preferences file that is read. The counter writes some dozens of short lines; a
// file far beyond that is not its own, and is neither held in memory nor written again.
inline constexpr std::size_t kMaxPreferencesBytes = 64 * 1024;

// Preferences in a file: read once when made, written whole after each change that alters a
// value (to a temporary name beside it, then renamed over it, so a crash leaves the old file or
// the new one, never half of one). A file that cannot be read counts as empty; one that cannot be
// written is reported once, until a write works again, and the program goes on. A file over
// kMaxPreferencesBytes is reported and left as it is: the run keeps its values in memory only.
class PreferencesFile : public MemoryPreferences {
 public:
  explicit PreferencesFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  void Set(std::string_view key, std::string_view value) override;

 private:
  void Load();
  // False with the reason in `why` when the file could not be replaced.
  bool Save(std::error_code& why) const;

  std::filesystem::path path_;
  std::string read_text_;    // the file as read, whose other lines each write keeps
  bool left_alone_ = false;  // too large to read, so not written over either
  bool unwritable_reported_ = false;
};

// The text of a preferences file that held `previous` (empty for none) and now holds `values`:
// the line of a key whose value changed is rewritten, keys no line holds are added at the end,
// and every other line (comments, blank lines, lines without `=`) stays as it was.
std::string PreferencesText(std::string_view previous, const PreferenceValues& values);
// The values such a text holds; lines that are blank, comments or without `=` are passed over,
// and of a key given twice the last line counts.
PreferenceValues ParsePreferences(std::string_view text);

}  // namespace ddz
