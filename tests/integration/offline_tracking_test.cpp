// Offline tracking over folders of recorded pictures: what the folder must look like, and the
// deals followed through files coming out as they do in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "crafted_png.h"
#include "deal_checks.h"
#include "game/settle.h"
#include "insight/infer.h"
#include "insight/snapshot.h"
#include "offline/insight_json.h"
#include "offline/offline_run.h"
#include "offline/recorded_frames.h"
#include "platform/png/png_file.h"
#include "platform/utf8_path.h"
#include "run_to_end.h"
#include "sample_deals.h"
#include "test_dir.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;

class OfflineTrackingTest : public ::testing::Test {
 protected:
  OfflineTrackingTest() : dir_(FreshTestDir(DDZ_TEST_TMP)) {}

  void Save(std::int64_t ms, const Picture& p, const std::string& name = "") {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%06lld.png", static_cast<long long>(ms));
    ASSERT_TRUE(platform::SavePng((dir_ / (name.empty() ? buf : name)).string(), p));
  }
  // Writes a deal's pictures from `start_ms`; returns the time after its last picture.
  std::int64_t SaveDeal(const DealScript& deal, std::int64_t start_ms) {
    std::int64_t end = 0;
    for (const auto& [at, picture] : TimedPictures(deal, start_ms, &end)) Save(at, picture);
    return end;
  }

  // Runs ddz-track with `args`; its standard output, error and exit status (-1 when it did not
  // end by itself).
  struct Run {
    int status;
    std::string out, err;
  };
  Run Track(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {DDZ_TRACK_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    Finished run = RunToEnd(argv);
    return {run.status.value_or(-1), std::move(run.out), std::move(run.err)};
  }

  fs::path dir_;
};

TEST_F(OfflineTrackingTest, DealsThroughFilesComeOutAsInMemory) {
  const std::int64_t second = SaveDeal(FarmerDeal(), 0);
  SaveDeal(LandlordDeal(), second + 1000);
  std::ofstream(dir_ / "notes.txt") << "other files are ignored";

  platform::Timeline timeline;
  const RecordedFrames frames = LoadRecordedFrames(dir_, timeline);
  ASSERT_EQ(frames.error, "");
  OfflineRun run;
  run.end_ms = frames.last_ms + 2000;
  const std::vector<DealReport> deals = TrackTimeline(std::move(timeline), run);
  EXPECT_EQ(*frames.load_error, "");

  // The same deals followed in memory by the test rig.
  TrackerRig rig;
  PlayScript(rig, FarmerDeal());
  PlayScript(rig, LandlordDeal());
  ASSERT_EQ(rig.resets.size(), 2U);
  ASSERT_EQ(deals.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const DealModel& m = rig.resets[i].model;
    const DealReport& r = deals[i];
    EXPECT_EQ(r.landlord, std::optional<int>(m.LandlordSeat));
    EXPECT_EQ(r.face_up, m.KnownCards[0]);
    EXPECT_EQ(r.base, (std::array<CardCode, 3>{m.KnownCards[1], m.KnownCards[2], m.KnownCards[3]}));
    EXPECT_EQ(r.cards_left, m.CardsLeft);
    EXPECT_EQ(r.unseen, UnseenCodesOf(m));
    ASSERT_EQ(r.turns.size(), static_cast<std::size_t>(m.LogCount));
    for (std::size_t t = 0; t < r.turns.size(); ++t) {
      EXPECT_EQ(r.turns[t].seat, (m.LandlordSeat + static_cast<int>(t)) % 3);
      EXPECT_EQ(r.turns[t].pass, m.TurnLog[t].IsPass());
    }
    EXPECT_EQ(r.warnings, m.Warnings);
  }
  EXPECT_EQ(deals[0].end, DealEnd::kHandEmpty);
  EXPECT_EQ(deals[1].end, DealEnd::kGameEndScreen);
  // The first deal's table shows from 300 ms on; the search finds the window at 1000 ms, and
  // the start timer, due at the same moment, fires after it and reads the table, which counts
  // once the read has settled over the start timer's ticks.
  EXPECT_EQ(deals[0].start_ms, 1000 + (SettleReads(50) - 1) * 50);
  EXPECT_LT(deals[0].end_ms, deals[1].start_ms);
}

TEST_F(OfflineTrackingTest, ADealCutOffByTheEndOfTheInputIsReported) {
  DealScript deal = FarmerDeal();
  deal.turns.resize(3);
  std::int64_t at = 1000;
  for (const Picture& p : StartPictures(deal)) {
    Save(at, p);
    at += kStartStateMs;
  }
  Save(at, TurnPicture(deal, 0));
  const Run run = Track({"--json", dir_.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  ASSERT_EQ(doc["deals"].size(), 1U);
  const auto& d = doc["deals"][0];
  EXPECT_EQ(d["end"], "input_end");
  EXPECT_EQ(d["end_ms"], at + 2000);
  EXPECT_EQ(d["landlord"], 1);
  EXPECT_EQ(d["face_up"], 17);
  EXPECT_EQ(d["base"], nlohmann::json::parse("[50, 53, 8]"));
  EXPECT_EQ(d["turns"], nlohmann::json::parse(R"([{"seat": 1, "ranks": [3, 3]}])"));
  EXPECT_EQ(d["cards_left"], nlohmann::json::parse("[17, 18, 17]"));
  EXPECT_EQ(d["unseen"].size(), 54U - 17U - 2U);
  EXPECT_EQ(d["warnings"], nlohmann::json::array());
}

// The scripted deals break the rules: their warnings point at entries of "turns".
TEST_F(OfflineTrackingTest, WarningsNameTheirTurnCheckAndWhatWasRead) {
  const std::int64_t second = SaveDeal(FarmerDeal(), 0);
  SaveDeal(LandlordDeal(), second + 1000);
  const Run run = Track({"--json", dir_.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  ASSERT_EQ(doc["deals"].size(), 2U);
  const auto& farmer = doc["deals"][0];
  EXPECT_EQ(farmer["warnings"], nlohmann::json::parse(R"([
      {"turn": 2, "check": "beats", "detail": "4 does not beat the play before it"},
      {"turn": 15, "check": "combination",
       "detail": "K K K K 2 2 10 10 9 9 2 is no combination"}])"));
  EXPECT_EQ(farmer["turns"][2], nlohmann::json::parse(R"({"seat": 0, "ranks": [4]})"));
  EXPECT_EQ(farmer["turns"][15]["ranks"].size(), 11U);
  const auto& landlord = doc["deals"][1];
  EXPECT_EQ(landlord["end"], "game_end_screen");
  EXPECT_EQ(landlord["warnings"], nlohmann::json::parse(R"([
      {"turn": 4, "check": "combination", "detail": "K K Q Q J is no combination"},
      {"turn": -1, "check": "end",
       "detail": "the end screen showed with seats holding 19, 11 and 16 cards"}])"));
}

TEST_F(OfflineTrackingTest, ADealEndingBeforeItsLandlordReportsNone) {
  DealScript deal = FarmerDeal();
  const std::vector<Picture> start = StartPictures(deal);
  Save(0, start[1]);  // the table only, then the end screen
  Save(2000, TablePicture().GameEnd().picture());
  const Run run = Track({"--json", dir_.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  ASSERT_EQ(doc["deals"].size(), 1U);
  EXPECT_TRUE(doc["deals"][0]["landlord"].is_null());
  EXPECT_EQ(doc["deals"][0]["base"], nlohmann::json::parse("[0, 0, 0]"));
  EXPECT_EQ(doc["deals"][0]["end"], "input_end") << "the end screen is only watched in play";
}

TEST_F(OfflineTrackingTest, TheReadableSummaryNamesTheCards) {
  SaveDeal(FarmerDeal(), 0);
  // In a folder whose name has a blank and characters no ANSI code page holds, given whole.
  const fs::path named =
      dir_.parent_path() / platform::PathFromUtf8(platform::Utf8Name(dir_.filename()) + " 牌局");
  fs::remove_all(named);
  fs::rename(dir_, named);
  const Run run = Track({platform::Utf8Name(named)});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* text :
       {"Deal 1", "ended: hand_empty", "landlord: seat 1 (right)", "face-up card: 黑桃7",
        "base cards: 红桃2 小王 方片4", "seat 1 (right): 大王 小王", "seat 2 (left): pass",
        "cards left: own 15, right 0, left 12",
        "warning (beats): turn 3: 4 does not beat the play before it"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

// The opponents' figures the model gives just after each turn is logged, followed in memory by
// the test rig; by turn-log index.
std::vector<std::optional<Insight>> FiguresAfterEachTurn(const DealScript& deal) {
  TrackerRig rig;
  std::vector<std::optional<Insight>> figures;
  rig.tracker.SetTurnLoggedObserver([&figures](const DealModel& m, int turn) {
    figures.resize(std::max(figures.size(), static_cast<std::size_t>(turn) + 1));
    figures[static_cast<std::size_t>(turn)] = Infer(SnapshotOf(m));
  });
  PlayScript(rig, deal);
  return figures;
}

TEST_F(OfflineTrackingTest, InsightGivesEveryTurnTheFiguresOfTheModelJustAfterIt) {
  const std::int64_t second = SaveDeal(FarmerDeal(), 0);
  SaveDeal(LandlordDeal(), second + 1000);
  const Run run = Track({"--json", "--insight", dir_.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  ASSERT_EQ(doc["deals"].size(), 2U);
  const DealScript scripts[] = {FarmerDeal(), LandlordDeal()};
  int with_figures = 0;
  int without_figures = 0;
  for (std::size_t d = 0; d < 2; ++d) {
    const std::vector<std::optional<Insight>> expected = FiguresAfterEachTurn(scripts[d]);
    const auto& turns = doc["deals"][d]["turns"];
    ASSERT_EQ(turns.size(), expected.size()) << "deal " << d;
    for (std::size_t t = 0; t < turns.size(); ++t) {
      SCOPED_TRACE("deal " + std::to_string(d) + ", turn " + std::to_string(t));
      ASSERT_TRUE(turns[t].contains("insight"));
      const auto& insight = turns[t]["insight"];
      if (!expected[t]) {
        EXPECT_TRUE(insight.is_null()) << insight;
        ++without_figures;
        continue;
      }
      ++with_figures;
      ASSERT_TRUE(insight.is_object()) << insight;
      EXPECT_EQ(insight.size(), 2U);
      for (int seat : {1, 2}) {
        const OpponentInsight& figures = expected[t]->opponents[static_cast<std::size_t>(seat - 1)];
        EXPECT_EQ(insight[std::to_string(seat)],
                  nlohmann::json::parse(OpponentInsightToJson(figures)))
            << "seat " << seat;
      }
    }
  }
  // Both kinds of turn are in these deals: the landlord's emptied hand ends the first one.
  EXPECT_GT(with_figures, 0);
  EXPECT_GT(without_figures, 0);

  // The landlord on the right holds the base cards, 2 of hearts, small joker and 4 of diamonds,
  // until it plays them: the joker in the rocket (turn 3, whose two passes follow it), the four
  // with turn 6, the two at turn 12.
  const auto& farmer = doc["deals"][0]["turns"];
  const std::vector<std::pair<std::size_t, std::vector<CardCode>>> known = {
      {0, {50, 53, 8}}, {2, {50, 53, 8}}, {3, {50, 8}}, {4, {50, 8}},
      {5, {50, 8}},     {6, {50}},        {11, {50}},   {12, {}},
  };
  for (const auto& [turn, cards] : known) {
    EXPECT_EQ(farmer[turn]["insight"]["1"]["known"].get<std::vector<CardCode>>(), cards)
        << "turn " << turn;
  }
}

TEST_F(OfflineTrackingTest, BadInputGivesOneLineAndStatusTwo) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string says = "";  // part of the line, when it must name the file and the fault
  };
  const Case cases[] = {
      {"missing folder", [this] { fs::remove_all(dir_); }},
      {"empty folder", [] {}},
      {"only other files", [this] { std::ofstream(dir_ / "a.txt") << "x"; }},
      {"a name that is no time", [this] { Save(0, Picture(800, 600), "start.png"); }},
      {"a broken picture", [this] { std::ofstream(dir_ / "000100.png") << "not a png"; }},
      {"a small picture",
       [this] {
         Save(0, Picture(800, 600));
         Save(100, Picture(799, 600));
       }},
      {"a picture declaring a huge size",
       [this] {
         Save(0, Picture(800, 600));
         ASSERT_TRUE(WritePngDeclaring((dir_ / "000100.png").string(), 20000, 20000));
       },
       "000100.png: declares 20000 x 20000 pixels, past the largest picture"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make();
    const fs::path target = dir_;
    const Run run = Track({target.string()});
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    EXPECT_EQ(run.err.rfind("ddz-track: ", 0), 0U) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
  }
  // The figures are only written into the JSON document.
  SaveDeal(FarmerDeal(), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--insight", dir_.string()}, {"--live", "--insight"}}) {
    const Run run = Track(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.out, "");
    // One line, ended as the system ends lines.
    EXPECT_EQ(run.err.rfind("ddz-track: --insight goes with --json (see --help)", 0), 0U)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  EXPECT_EQ(Track({"--bogus", "x"}).status, 2);
  EXPECT_EQ(Track({}).status, 2);
  EXPECT_EQ(Track({"--help"}).status, 0);
}

// Refused before the screen is looked at: a second recording into a folder holding one, a
// folder that cannot be written, and the recording's options out of place.
TEST_F(OfflineTrackingTest, RecordingRefusesAFolderHoldingPicturesAndMisplacedOptions) {
  Save(0, Picture(800, 600));
  const std::string held = dir_.string();
  const std::string fresh = (dir_ / "fresh").string();
  const std::string a_file = (dir_ / "000000.png").string();
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--live", "--record", held}, "already holds pictures (000000.png)"},
      {{"--live", "--record", a_file}, "cannot record into " + a_file + ": it is a file"},
      {{"--live", "--record", a_file + "/rec"}, "cannot record into " + a_file + "/rec: "},
      {{"--record", fresh, held}, "--record goes with --live"},
      {{"--live", "--record-cap", "5"}, "--record-cap goes with --record"},
      {{"--live", "--record", fresh, "--record-cap", "0"}, "--record-cap takes a number"},
      {{"--live", "--record"}, "--record takes a folder"},
  };
  for (const auto& c : cases) {
    const Run run = Track(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  EXPECT_FALSE(fs::exists(fresh)) << "made for a refused command line";
}

}  // namespace
}  // namespace ddz::testing
