// Reading a journal back, line by line in bounded memory: every good line is handed over as a
// deal, every line that is not one (torn, no JSON, a field of the wrong type, an unknown "v",
// too long) is named with its number and passed over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "journal/journal_deal.h"

namespace ddz::journal {

// A line longer than this is passed over without being held whole.
inline constexpr std::size_t kMaxLineBytes = 1 << 20;

struct SkippedLine {
  std::string file;      // as the caller named it
  std::size_t line = 0;  // from 1
  std::string reason;
};

using DealSink = std::function<void(JournalDeal)>;
// A deal with the byte offset of its line's start, counted from where `in` stood as reading
// began: where to read that deal again.
using PlacedDealSink = std::function<void(JournalDeal, std::uint64_t offset)>;
using SkipSink = std::function<void(const SkippedLine&)>;

// Reads `in` to its end. `file` names it in the skipped lines. Blank lines are passed over
// silently.
void ReadJournal(std::istream& in, const std::string& file, const DealSink& on_deal,
                 const SkipSink& on_skip, std::size_t max_line_bytes = kMaxLineBytes);
// The same, telling where each deal's line starts.
void ReadPlacedJournal(std::istream& in, const std::string& file, const PlacedDealSink& on_deal,
                       const SkipSink& on_skip, std::size_t max_line_bytes = kMaxLineBytes);

// The one line that starts where `in` stands, without its line end (a last line may lack it).
// Nothing, with why in `error`, when `in` has no byte left or the line runs past the cap.
std::optional<std::string> ReadOneLine(std::istream& in, std::string& error,
                                       std::size_t max_line_bytes = kMaxLineBytes);

// Reads the file; false when it cannot be opened.
bool ReadJournalFile(const std::filesystem::path& path, const DealSink& on_deal,
                     const SkipSink& on_skip);

}  // namespace ddz::journal
