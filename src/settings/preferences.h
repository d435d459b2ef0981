// The counter's own preferences, kept beside the settings file (which holds exactly its four
// records): the places of the windows that file has no record for, and the player's choices. A
// small text file of `key=value` lines; keys this version does not know are kept as they are.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ddz {

inline constexpr const char* kPreferencesFileName = "ddz-counter.conf";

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
  std::map<std::string, std::string, std::less<>> values_;
};

// Preferences in a file: read once when made, written whole after each change that alters a
// value (to a temporary name beside it, then renamed over it, so a crash leaves the old file or
// the new one, never half of one). A file that cannot be read counts as empty; one that cannot be
// written is reported once, until a write works again, and the program goes on.
class PreferencesFile : public MemoryPreferences {
 public:
  explicit PreferencesFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  void Set(std::string_view key, std::string_view value) override;

 private:
  void Load();
  // False with the reason in `why` when the file could not be replaced.
  bool Save(std::string& why) const;

  std::filesystem::path path_;
  bool unwritable_reported_ = false;
};

// The text of a preferences file holding `values`, and the values such a text holds (lines that
// are blank, comments or without `=` are passed over).
std::string PreferencesText(const std::map<std::string, std::string, std::less<>>& values);
std::map<std::string, std::string, std::less<>> ParsePreferences(std::string_view text);

}  // namespace ddz
