/*
 * Reads and writes preferences as lines of text, with a map in memory as the current state.
 * PreferencesFile loads once in its constructor, keeping both the parsed values and the raw text.
 * Each Set that alters a value updates the map, then Save has PreferencesText merge the map into
 * that raw text and replaces the file with the result. A failed write leaves the new value in the
 * map, so the next write that works carries it too.
 */
#include "settings/preferences.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>

#include "diagnostics/diagnostics.h"
#include "diagnostics/write_troubles.h"
#include "platform/utf8_path.h"

namespace ddz {
namespace {

std::string_view Trimmed(std::string_view s) {
  // Dropping '\r' as well lets a file with Windows line ends give the same keys and values.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<int> PreferenceStore::GetInt(std::string_view key) const {
  const std::optional<std::string> text = Get(key);
  if (!text) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  // The number must fill the whole text: "-3" is read, but "12px", " 12", "+5", an empty value and
  // one too large for an int all give nothing.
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

namespace {

// Both members are views into the line that was parsed, so they must not outlive its text;
// ParsePreferences copies them into strings.
struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// The key and value a line holds; nothing for a blank line, a comment or a line without a key.
std::optional<KeyValue> KeyValueOf(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  // The first '=' divides the line, so "a=b=c" has the key "a" and the value "b=c". A value may be
  // empty, a key may not.
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trimmed(line.substr(0, eq));
  if (key.empty()) return std::nullopt;
  return KeyValue{key, Trimmed(line.substr(eq + 1))};
}

// Calls `each` with every line of `text`, without its '\n'.
template <typename Each>
void ForEachLine(std::string_view text, const Each& each) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    each(text.substr(0, end));
    // A '\n' at the very end leaves nothing to loop on, so it yields no extra blank line;
    // otherwise each save would add one.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
}

}  // namespace

// Walks the old lines in order, then appends the keys not met. From "# note", "x=1" and the values
// x=2, y=3 it makes "# note", "x=2", "y=3". If a key stands on several lines, each that differs is
// rewritten, so they end up agreeing.
std::string PreferencesText(std::string_view previous, const PreferenceValues& values) {
  std::string text = previous.empty() ? "# ddz-counter preferences\n" : "";
  // Holds views of the keys inside `values`, which stays unchanged during the call.
  std::set<std::string_view, std::less<>> written;
  ForEachLine(previous, [&](std::string_view line) {
    const std::optional<KeyValue> kv = KeyValueOf(line);
    const auto now = kv ? values.find(kv->key) : values.end();
    if (now != values.end() && now->second != kv->value) {
      text += now->first + "=" + now->second + "\n";
    } else {
      // The raw line is copied, not the trimmed key and value, so its spacing and any '\r'
      // survive; a last line without '\n' gains one.
      text.append(line).push_back('\n');
    }
    if (now != values.end()) written.insert(now->first);
  });
  for (const auto& [key, value] : values) {
    if (!written.contains(key)) text += key + "=" + value + "\n";
  }
  return text;
}

PreferenceValues ParsePreferences(std::string_view text) {
  PreferenceValues values;
  ForEachLine(text, [&values](std::string_view line) {
    if (const std::optional<KeyValue> kv = KeyValueOf(line)) {
      values.insert_or_assign(std::string(kv->key), std::string(kv->value));
    }
  });
  return values;
}

PreferencesFile::PreferencesFile(std::filesystem::path path) : path_(std::move(path)) {
  Load();
}

void PreferencesFile::Load() {
  std::ifstream in(path_, std::ios::binary);
  // Without a file both the map and the raw text stay empty, and the first save then starts a new
  // text with the heading comment.
  if (!in) return;
  // One byte past the cap tells a file that is too large without reading the rest of it.
  std::string text(kMaxPreferencesBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxPreferencesBytes) {
    left_alone_ = true;
    diagnostics::Warn("the preferences file " + platform::Utf8Name(path_) + " is larger than " +
                      std::to_string(kMaxPreferencesBytes / 1024) +
                      " KiB and is not read: the counter starts with its default window places "
                      "and choices and leaves the file as it is, so this run's are not kept; "
                      "shorten or remove the file to have them kept again");
    return;
  }
  values_ = ParsePreferences(text);
  read_text_ = std::move(text);
}

void PreferencesFile::Set(std::string_view key, std::string_view value) {
  // A missing key differs even from an empty value, so setting a key to "" for the first time is
  // still stored and saved.
  if (Get(key) == value) return;
  MemoryPreferences::Set(key, value);
  // This must come before Save, whose rename would replace the oversized file with only this run's
  // values.
  if (left_alone_) return;
  std::error_code why;
  if (Save(why)) {
    unwritable_reported_ = false;
    diagnostics::WriteWorked(diagnostics::KeptFile::kPreferences);
    return;
  }
  diagnostics::WriteFailed(diagnostics::KeptFile::kPreferences, platform::Utf8Name(path_), why);
  // Each failure goes to WriteFailed, but the warning is given once per run of failures; a
  // successful save arms it again.
  if (!unwritable_reported_) {
    unwritable_reported_ = true;
    diagnostics::Warn("the preferences file " + platform::Utf8Name(path_) + " cannot be written (" +
                      why.message() +
                      "): the counter's own window places will not be kept for the next run");
  }
}

bool PreferencesFile::Save(std::error_code& why) const {
  std::filesystem::path temporary = path_;
  // The temporary file lies in the same directory, as a rename cannot in general cross file
  // systems.
  temporary += ".new";
  {
    // A stream says only that it failed, so errno is cleared first to keep an older error from
    // passing for the reason.
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      why = diagnostics::LastSystemError();
      return false;
    }
    // The raw text remains as loaded; all later changes are in the map, so each save merges the
    // two afresh and does not read the file again.
    out << PreferencesText(read_text_, values_);
    // Buffered output may fail only when flushed, so this check must precede the rename, or a
    // cut-off file could replace a whole one.
    if (!out.flush()) {
      why = diagnostics::LastSystemError();
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  // The stream's block has ended by now, so the file is closed; Windows can refuse to rename one
  // that is open.
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    why = ec;
    // A separate error code keeps a failed clean-up from overwriting the reason in `why`.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace ddz
