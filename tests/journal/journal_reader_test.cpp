// The reader passes over every line that is no deal, names it by file and number, and goes on.
#include "journal/journal_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>

#include "allocation_probe.h"
#include "sample_journal_deals.h"

namespace ddz::testing {
namespace {

using journal::JournalDeal;
using journal::SkippedLine;

struct ReadBack {
  std::vector<JournalDeal> deals;
  std::vector<SkippedLine> skipped;
};
ReadBack Read(const std::string& text, std::size_t cap = journal::kMaxLineBytes) {
  std::istringstream in(text);
  ReadBack r;
  journal::ReadJournal(
      in, "j.jsonl", [&r](JournalDeal d) { r.deals.push_back(std::move(d)); },
      [&r](const SkippedLine& s) { r.skipped.push_back(s); }, cap);
  return r;
}

// A good line with one field changed (or removed, for a null `value` and `remove`).
std::string Changed(const std::string& key, const nlohmann::json& value, bool remove = false) {
  auto doc = nlohmann::json::parse(journal::JournalLine(SampleDeals()[0]));
  if (remove) {
    doc.erase(key);
  } else {
    doc[key] = value;
  }
  return doc.dump();
}

TEST(JournalReader, PassesOverLinesThatAreNoDealAndGoesOn) {
  using nlohmann::json;
  struct Case {
    std::string line;
    const char* reason;  // a part of what the skip says
  };
  const Case cases[] = {
      {"garbage", "not JSON"},
      {"[1, 2, 3]", "no JSON object"},
      {Changed("v", 2), "unknown version 2"},
      {Changed("v", "1"), "unknown version \"1\""},
      {Changed("v", nullptr, true), "no \"v\""},
      {Changed("landlord", "left"), "\"landlord\" is no integer"},
      {Changed("landlord", 3), "\"landlord\" is out of range"},
      {Changed("turns", json::object()), "\"turns\" is no array"},
      {Changed("turns", json::array({{{"seat", 1}, {"ranks", json::array({3, 2})}}})),
       "\"ranks\" is out of range"},
      {Changed("hand", json::array({1, 99})), "\"hand\" is out of range"},
      {Changed("base", json::array({1, 2})), "\"base\" holds no three cards"},
      {Changed("started", "yesterday"), "\"started\""},
      {Changed("started", "9999-99-99T99:99:99+99:99"), "\"started\""},
      {Changed("started", "2026-02-30T10:00:00+08:00"), "\"started\""},
      {Changed("end", "fell_asleep"), "\"end\" is unknown"},
      {Changed("result", "maybe"), "\"result\""},
      {Changed("winner", 1.5), "\"winner\" is no integer"},
      {Changed("warnings", json::array({{{"turn", 0}, {"check", "luck"}, {"detail", ""}}})),
       "\"check\" is unknown"},
      {Changed("unseen", nullptr, true), "no \"unseen\""},
  };
  const std::string good = journal::JournalLine(SampleDeals()[1]);
  for (const Case& c : cases) {
    const ReadBack r = Read(good + c.line + "\n" + good);
    EXPECT_EQ(r.deals.size(), 2U) << c.line;
    ASSERT_EQ(r.skipped.size(), 1U) << c.line;
    EXPECT_EQ(r.skipped[0].file, "j.jsonl");
    EXPECT_EQ(r.skipped[0].line, 2U) << c.line;
    EXPECT_NE(r.skipped[0].reason.find(c.reason), std::string::npos)
        << c.line << ": " << r.skipped[0].reason;
  }
}

TEST(JournalReader, ALineOverTheCapIsPassedOverWhole) {
  const std::string good = journal::JournalLine(SampleDeals()[0]);
  // Valid JSON but for its length: only the cap decides. Several MiB, over the 1 MiB cap, so
  // that it spans many of the reader's chunks.
  const std::string huge = Changed("detail_of_nothing", std::string(3 << 20, 'x'));
  const ReadBack r = Read(good + huge + "\n" + good + "\n" + good);
  EXPECT_EQ(r.deals.size(), 3U);
  ASSERT_EQ(r.skipped.size(), 1U);
  EXPECT_EQ(r.skipped[0].line, 2U);
  EXPECT_NE(r.skipped[0].reason.find("longer than 1048576 bytes"), std::string::npos);
  // A line just under a small cap is read; the same line over it is not.
  const std::size_t size = good.size() - 1;
  EXPECT_EQ(Read(good, size).deals.size(), 1U);
  EXPECT_EQ(Read(good, size - 1).skipped.size(), 1U);
}

// `head`, then a line of `huge` bytes made on the fly (a JSON object's start and a string that
// never ends), then `tail`: far more than could be held, without the memory to hold it.
class HugeLineBuf : public std::streambuf {
 public:
  HugeLineBuf(std::string head, std::uint64_t huge, std::string tail)
      : head_(std::move(head)), huge_(huge), tail_(std::move(tail)) {
    std::fill(filler_.begin(), filler_.end(), 'x');
    std::memcpy(filler_.data(), "{\"v\":1,\"x\":\"", 13);
    setg(head_.data(), head_.data(), head_.data() + head_.size());
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (part_ == 0) {
      part_ = 1;
    } else if (part_ == 1 && made_ < huge_) {
      // Only the first piece holds the object's start.
      char* from = made_ == 0 ? filler_.data() : filler_.data() + 13;
      const std::uint64_t n =
          std::min<std::uint64_t>(filler_.data() + filler_.size() - from, huge_ - made_);
      made_ += n;
      setg(from, from, from + n);
      return traits_type::to_int_type(*gptr());
    } else if (part_ == 1) {
      part_ = 2;
      tail_.insert(0, "\n");
      setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
      return traits_type::to_int_type(*gptr());
    } else {
      return traits_type::eof();
    }
    return underflow();
  }

 private:
  std::string head_;
  std::uint64_t huge_;
  std::string tail_;
  std::array<char, 256 * 1024> filler_{};
  int part_ = 0;  // head, huge line, tail
  std::uint64_t made_ = 0;
};

TEST(JournalReader, AGigabyteLineIsPassedOverInBoundedMemoryAndTheOffsetsStayRight) {
  const std::string first = journal::JournalLine(SampleDeals()[0]);
  const std::string last = journal::JournalLine(SampleDeals()[1]);
  const std::uint64_t huge = std::uint64_t{1} << 30;
  HugeLineBuf buf(first, huge, last);
  std::istream in(&buf);
  std::vector<std::pair<std::string, std::uint64_t>> deals;
  std::vector<SkippedLine> skipped;
  ResetLargestAllocation();
  journal::ReadPlacedJournal(
      in, "j.jsonl",
      [&deals](JournalDeal d, std::uint64_t at) { deals.emplace_back(d.started, at); },
      [&skipped](const SkippedLine& s) { skipped.push_back(s); });
  // The line grows to near the cap before it is given up; it is never held whole.
  EXPECT_GE(LargestAllocation(), journal::kMaxLineBytes / 2);
  EXPECT_LT(LargestAllocation(), 4 * journal::kMaxLineBytes);
  ASSERT_EQ(deals.size(), 2U);
  EXPECT_EQ(deals[0], std::make_pair(SampleDeals()[0].started, std::uint64_t{0}));
  // The next line's start counts every byte of the one passed over.
  EXPECT_EQ(deals[1], std::make_pair(SampleDeals()[1].started, first.size() + huge + 1));
  ASSERT_EQ(skipped.size(), 1U);
  EXPECT_EQ(skipped[0].line, 2U);
}

TEST(JournalReader, ATornLastLineIsNamedByItsNumber) {
  const std::string good = journal::JournalLine(SampleDeals()[0]);
  const ReadBack r = Read(good + "\n" + good + good.substr(0, good.size() / 2));
  EXPECT_EQ(r.deals.size(), 2U) << "the blank line is passed over";
  ASSERT_EQ(r.skipped.size(), 1U);
  EXPECT_EQ(r.skipped[0].line, 4U);
  EXPECT_NE(r.skipped[0].reason.find("torn"), std::string::npos) << r.skipped[0].reason;
  // A last line that lost only its end is whole: it is read.
  EXPECT_EQ(Read(good + good.substr(0, good.size() - 1)).deals.size(), 2U);
}

TEST(JournalReader, AFileThatCannotBeOpenedSaysSo) {
  EXPECT_FALSE(journal::ReadJournalFile(
      "/nonexistent/journal.jsonl", [](JournalDeal) {}, [](const SkippedLine&) {}));
}

}  // namespace
}  // namespace ddz::testing
