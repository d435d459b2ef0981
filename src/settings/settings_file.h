// The settings file of window positions: four records of two signed 16-bit little-endian
// integers, no header. Record 1 the main window, 2 the history window, 3 the replay window (all in
// twips), 4 the game client's window (screen pixels).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace ddz {

struct PosRecord {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const PosRecord&, const PosRecord&) = default;
};

enum class SettingsRecord : int {
  kMainWindow = 1,
  kHistoryWindow = 2,
  kReplayWindow = 3,
  kGameWindow = 4
};
inline constexpr int kSettingsRecords = 4;
inline constexpr const char* kSettingsFileName = "DDZsetup.qrt";

// The value a record has in a new file.
PosRecord DefaultRecord(SettingsRecord record);

// A position as a record: values beyond the 16-bit range are clamped to it, not wrapped.
PosRecord ClampedRecord(long long x, long long y);

// Where records are kept.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Whether any records are kept yet: false at a first start, before CreateIfMissing.
  virtual bool HasRecords() { return true; }
  // Writes all four defaults when there are no records yet. False when that failed.
  virtual bool CreateIfMissing() { return true; }
  virtual PosRecord Read(SettingsRecord record) = 0;
  virtual void Write(SettingsRecord record, PosRecord value) = 0;
};

// The records in a file. Each access opens the file, moves one record and closes it again.
class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  // Whether the file is there.
  bool HasRecords() override;
  // Writes all four defaults when there is no file yet. False when it cannot be created.
  bool CreateIfMissing() override;
  // A record the file does not hold (missing or short file) reads as its default.
  PosRecord Read(SettingsRecord record) override;
  // A file too short to hold the record is first filled up with the defaults before it. A file
  // that cannot be written is reported once, until a write works again; the program goes on.
  void Write(SettingsRecord record, PosRecord value) override;

 private:
  // False with the reason in `why` when the record could not be written.
  bool WriteRecord(SettingsRecord record, PosRecord value, std::error_code& why);
  void ReportUnwritable(const std::error_code& why);

  std::filesystem::path path_;
  bool unwritable_reported_ = false;
};

// Records held in memory only (offline tracking, tests).
class MemorySettings : public SettingsStore {
 public:
  // Holding the defaults; with `held` false, as a first start finds them: none yet until
  // CreateIfMissing or a write.
  explicit MemorySettings(bool held = true);
  bool HasRecords() override { return held_; }
  bool CreateIfMissing() override;
  PosRecord Read(SettingsRecord record) override;
  void Write(SettingsRecord record, PosRecord value) override;

 private:
  PosRecord records_[kSettingsRecords];
  bool held_ = true;
};

// The settings file's place: beside the executable when that folder is the program's own and can
// be written (a program run from its build or unpacked folder), else in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config; %APPDATA% on Windows) under `program`. A program in a
// `bin` folder is an installed one, whoever runs it.
std::filesystem::path SettingsPath(const std::filesystem::path& executable_dir,
                                   const std::string& program);

}  // namespace ddz
