/*
 * Cuts a stream into lines over fixed chunks and parses them one at a time, so the text held
 * depends on the line cap and not on the file's size. ReadJournalFile calls ReadJournal, which
 * calls ReadPlacedJournal and drops the offsets. ReadOneLine stands apart: with the stream set to
 * an offset from ReadPlacedJournal, it fetches that one line again.
 */
#include "journal/journal_reader.h"

#include <array>
#include <cstring>
#include <fstream>

#include "platform/utf8_path.h"

namespace ddz::journal {
namespace {

// The carriage return is included so that an empty line with a Windows line end counts as blank.
bool Blank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

void ReadJournal(std::istream& in, const std::string& file, const DealSink& on_deal,
                 const SkipSink& on_skip, std::size_t max_line_bytes) {
  ReadPlacedJournal(
      in, file, [&on_deal](JournalDeal deal, std::uint64_t) { on_deal(std::move(deal)); }, on_skip,
      max_line_bytes);
}

void ReadPlacedJournal(std::istream& in, const std::string& file, const PlacedDealSink& on_deal,
                       const SkipSink& on_skip, std::size_t max_line_bytes) {
  std::array<char, 64 * 1024> chunk{};
  std::string line;
  bool too_long = false;  // the line being read went past the cap and is being passed over
  std::size_t number = 1;
  std::uint64_t chunk_start = 0;  // the offset of chunk[0]
  std::uint64_t line_start = 0;
  // Blank and skipped lines pass through here too, so number stays the line's place in the input.
  const auto finish = [&](bool ended) {
    if (too_long) {
      on_skip({file, number, "longer than " + std::to_string(max_line_bytes) + " bytes"});
    } else if (!Blank(line)) {
      std::string error;
      std::optional<JournalDeal> deal = ParseJournalLine(line, error);
      if (deal) {
        on_deal(std::move(*deal), line_start);
      } else {
        // A last line without its end is a write the program did not finish.
        on_skip({file, number, ended ? error : "torn (no line end): " + error});
      }
    }
    line.clear();
    too_long = false;
    ++number;
  };
  while (in) {
    // The last chunk is usually short: the read then sets the fail state, but gcount still tells
    // how many bytes to handle.
    in.read(chunk.data(), chunk.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    const char* at = chunk.data();
    const char* const stop = chunk.data() + got;
    while (at < stop) {
      const auto* nl = static_cast<const char*>(std::memchr(at, '\n', stop - at));
      const char* piece_end = nl ? nl : stop;
      const auto piece = static_cast<std::size_t>(piece_end - at);
      if (!too_long && line.size() + piece <= max_line_bytes) {
        line.append(at, piece);
      } else if (!too_long) {
        too_long = true;
        // Swapping lets go of the memory; clear would keep the capacity.
        std::string().swap(line);
      }
      // The piece stays in line and is joined with the start of the next chunk.
      if (!nl) break;
      finish(true);
      at = nl + 1;
      // With chunk_start 65536 and the line end at index 9, the next line starts at 65546.
      line_start = chunk_start + static_cast<std::uint64_t>(at - chunk.data());
    }
    chunk_start += got;
  }
  // A line past the cap leaves line empty, so the flag is tested as well.
  if (too_long || !line.empty()) finish(false);
}

std::optional<std::string> ReadOneLine(std::istream& in, std::string& error,
                                       std::size_t max_line_bytes) {
  std::array<char, 16 * 1024> chunk{};
  std::string line;
  bool any = false;
  while (in) {
    in.read(chunk.data(), chunk.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    any = any || got > 0;
    // Only got bytes are searched, as the rest of chunk may be left from an earlier read.
    const auto* nl = static_cast<const char*>(std::memchr(chunk.data(), '\n', got));
    const std::size_t piece = nl ? static_cast<std::size_t>(nl - chunk.data()) : got;
    if (line.size() + piece > max_line_bytes) {
      error = "longer than " + std::to_string(max_line_bytes) + " bytes";
      return std::nullopt;
    }
    line.append(chunk.data(), piece);
    // The stream may have read on past this line, so seek before reading from it again.
    if (nl) return line;
  }
  if (!any) {
    error = "no line there (past the end)";
    return std::nullopt;
  }
  return line;
}

bool ReadJournalFile(const std::filesystem::path& path, const DealSink& on_deal,
                     const SkipSink& on_skip) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  ReadJournal(in, platform::Utf8Name(path), on_deal, on_skip);
  return true;
}

}  // namespace ddz::journal
