#include "settings/preferences.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "diagnostics/diagnostics.h"

namespace ddz {
namespace {

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();  // any name, on either system
  return std::string(text.begin(), text.end());
}

}  // namespace

std::optional<int> PreferenceStore::GetInt(std::string_view key) const {
  const std::optional<std::string> text = Get(key);
  if (!text) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Set(key, std::to_string(value));
}

std::optional<std::string> MemoryPreferences::Get(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPreferences::Set(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

std::string PreferencesText(const std::map<std::string, std::string, std::less<>>& values) {
  std::string text = "# ddz-counter preferences\n";
  for (const auto& [key, value] : values) text += key + "=" + value + "\n";
  return text;
}

std::map<std::string, std::string, std::less<>> ParsePreferences(std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, eq));
    if (key.empty()) continue;
    values.insert_or_assign(std::string(key), std::string(Trimmed(line.substr(eq + 1))));
  }
  return values;
}

PreferencesFile::PreferencesFile(std::filesystem::path path) : path_(std::move(path)) {
  Load();
}

void PreferencesFile::Load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  values_ = ParsePreferences(text.str());
}

void PreferencesFile::Set(std::string_view key, std::string_view value) {
  if (Get(key) == value) return;
  MemoryPreferences::Set(key, value);
  std::string why;
  if (Save(why)) {
    unwritable_reported_ = false;
  } else if (!unwritable_reported_) {
    unwritable_reported_ = true;
    diagnostics::Warn("the preferences file " + PathText(path_) + " cannot be written (" + why +
                      "): the counter's own window places will not be kept for the next run");
  }
}

bool PreferencesFile::Save(std::string& why) const {
  std::filesystem::path temporary = path_;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      why = std::strerror(errno);
      return false;
    }
    out << PreferencesText(values_);
    if (!out.flush()) {
      why = "writing failed";
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    why = ec.message();
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace ddz
