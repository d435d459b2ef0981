// The main window's board as deals go: the unseen cards, the lights, the counts, the known cards
// with their names and greyed faces, the first-turn bars, the board cleared by a restart, and the
// line that says the deal has a warning.
#include <gtest/gtest.h>

#include <set>

#include "board/main_scene.h"
#include "board/write_trouble_text.h"
#include "button_points.h"
#include "counter_app_rig.h"
#include "game/warning_words.h"
#include "recognition/card_names.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

using namespace board;
using scene::Art;
using scene::PictureId;

// Drives the whole counter on the rig's virtual clock. LoadDeal schedules pictures from the
// current moment and RunToTurn counts from that same moment, so a test calls LoadDeal first and
// then asks for its turns in rising order.
class BoardTest : public ::testing::Test {
 protected:
  // With the game window up and a second of virtual time gone, each test starts from a running
  // counter with no deal on the table.
  BoardTest() {
    rig.ShowGameWindow();
    rig.clock.AdvanceTo(1000);
  }
  // Puts the deal's pictures on the timeline from now on.
  void LoadDeal(const DealScript& deal) {
    deal_start_ = rig.clock.Now();
    // The binding is a non-const reference so that each picture can be moved into the timeline
    // instead of copied.
    for (auto& [at, picture] : TimedPictures(deal, deal_start_)) {
      rig.backend.timeline().Show(at, std::move(picture));
    }
  }
  // Runs until 150 ms into the picture of turn `turn`.
  void RunToTurn(std::size_t turn) {
    // Six start states come before turn 0, so turn 3 is reached at deal_start_ + 6 * kStartStateMs
    // + 3 * kTurnMs + 150. The 150 ms give the counter time to read the picture before the test
    // looks at the board.
    rig.clock.AdvanceTo(deal_start_ + 6 * kStartStateMs +
                        static_cast<std::int64_t>(turn) * kTurnMs + 150);
  }
  // Colour 1 is the red light and 2 the yellow one. The ranks stop at 16 because both jokers share
  // that light, though the strip counts them apart as 16 and 17.
  std::set<int> LitRanks(int colour) const {
    std::set<int> lit;
    for (int r = 3; r <= 16; ++r) {
      if (rig.PictureOf(kImgLight, r) == PictureId{Art::kLight, colour}) lit.insert(r);
    }
    return lit;
  }
  CounterAppRig rig;
  std::int64_t deal_start_ = 0;
};

TEST_F(BoardTest, AtStartUpEveryCardShowsAndNothingElse) {
  for (CardCode c = 1; c <= 54; ++c) {
    EXPECT_TRUE(rig.Shown(kImgRMCard, c));
    EXPECT_EQ(rig.PictureOf(kImgRMCard, c), (PictureId{Art::kRankFace, CardRankOf(c)}));
  }
  // Codes run four to a rank from 3 upwards, so 25 is a 9 and 52 a 2; 54 is a joker, which stands
  // outside that grid.
  EXPECT_EQ(rig.PosOf(kImgRMCard, 25), (scene::Point{19, 348}));
  EXPECT_EQ(rig.PosOf(kImgRMCard, 52), (scene::Point{109, 156}));
  EXPECT_EQ(rig.PosOf(kImgRMCard, 54), (scene::Point{94, 124}));
  // A default PictureId means that the image has no picture.
  for (int r = 3; r <= 16; ++r) EXPECT_EQ(rig.PictureOf(kImgLight, r), PictureId{});
  for (int s : {1, 2}) EXPECT_EQ(rig.PictureOf(kImgRMNum, s), PictureId{});
  for (int slot = 0; slot <= 3; ++slot) EXPECT_EQ(rig.PictureOf(kImgBase, slot), PictureId{});
}

TEST_F(BoardTest, OwnSeatAsLandlordLightsRedTheRanksItDoesNotHold) {
  // The first argument is the seat with the first turn, the second the landlord's seat.
  PlayStart(rig.clock, rig.backend, StartOnly(0, 0));
  // The own hand is the 20 codes 21..40: ranks 8 to 12.
  EXPECT_EQ(LitRanks(1), (std::set<int>{3, 4, 5, 6, 7, 13, 14, 15, 16}));
  EXPECT_TRUE(LitRanks(2).empty());
  // The own 20 cards leave the board at the start, since only unseen cards stay on it; the other
  // 34 remain.
  for (CardCode c = 1; c <= 54; ++c) EXPECT_EQ(rig.Shown(kImgRMCard, c), c < 21 || c > 40) << c;
  EXPECT_EQ(rig.PictureOf(kImgRMNum, 1), (PictureId{Art::kCount, 17}));
  EXPECT_EQ(rig.PictureOf(kImgRMNum, 2), (PictureId{Art::kCount, 17}));
}

TEST_F(BoardTest, AnOpponentAsLandlordLightsYellowAllButTheKnownCardsRanks) {
  PlayStart(rig.clock, rig.backend, StartOnly(0, 1));
  // Face-up card 30 (rank 10) and base cards 12, 16, 20 (ranks 5, 6, 7); the own hand of ranks
  // 8..12 puts out nothing.
  EXPECT_EQ(LitRanks(2), (std::set<int>{3, 4, 8, 9, 11, 12, 13, 14, 15, 16}));
  EXPECT_TRUE(LitRanks(1).empty());
  // Seat 1 is landlord, so its count includes the three base cards: 17 + 3 = 20.
  EXPECT_EQ(rig.PictureOf(kImgRMNum, 1), (PictureId{Art::kCount, 20}));
  EXPECT_EQ(rig.PictureOf(kImgRMNum, 2), (PictureId{Art::kCount, 17}));
  // Slot 0 holds the face-up card and slots 1 to 3 the base cards, in this order.
  const CardCode known[] = {30, 12, 16, 20};
  for (int slot = 0; slot <= 3; ++slot) {
    const scene::SceneImage& image = rig.scene.image(rig.scene.Get(kImgBase, slot));
    EXPECT_EQ(image.picture, (PictureId{Art::kCardFace, known[slot]}));
    EXPECT_EQ(image.tooltip, CardName(known[slot]));
  }
}

TEST_F(BoardTest, KnownCardsGreyAsTheyArePlayedAndKeepTheirNames) {
  LoadDeal(FarmerDeal());  // face-up 17, base 50, 53, 8
  RunToTurn(3);            // the rocket: 54 and 53
  // Slot 2 is the second base card, 53, which has just gone out in the rocket. Only the face
  // changes; the tooltip must still name the card.
  EXPECT_EQ(rig.PictureOf(kImgBase, 2), (PictureId{Art::kCardFaceGrey, 53}));
  EXPECT_EQ(rig.scene.image(rig.scene.Get(kImgBase, 2)).tooltip, CardName(53));
  EXPECT_EQ(rig.PictureOf(kImgBase, 0), (PictureId{Art::kCardFace, 17}));
  EXPECT_FALSE(rig.Shown(kImgRMCard, 53));
  EXPECT_FALSE(rig.Shown(kImgRMCard, 54));
  EXPECT_EQ(rig.PictureOf(kImgLight, 16), PictureId{}) << "the jokers' light is out";

  RunToTurn(12);  // seat 1 plays 50
  EXPECT_EQ(rig.PictureOf(kImgBase, 0), (PictureId{Art::kCardFaceGrey, 17}));
  EXPECT_EQ(rig.PictureOf(kImgBase, 1), (PictureId{Art::kCardFaceGrey, 50}));
  EXPECT_EQ(rig.PictureOf(kImgBase, 3), (PictureId{Art::kCardFaceGrey, 8}));
  // Seat 1 began with 20 and played 2 + 2 + 4 + 1 cards.
  EXPECT_EQ(rig.PictureOf(kImgRMNum, 1), (PictureId{Art::kCount, 11}));
}

TEST_F(BoardTest, TheShortBarMarksTheSeatWithTheFirstTurn) {
  // Each pair is a seat and the x of its bar: 12 pixels apart, with seat 2 on the left, the own
  // seat in the middle and seat 1 on the right.
  const std::pair<int, int> cases[] = {{2, 5}, {0, 17}, {1, 29}};
  for (const auto& [seat, x] : cases) {
    // The rig is shared by the three cases, so each must begin from a cleared count, where the
    // long bar stands until a first turn is known.
    rig.app.RestartCounting();
    EXPECT_TRUE(rig.Shown(kImgPinkLong));
    EXPECT_FALSE(rig.Shown(kImgPinkShort));
    PlayStart(rig.clock, rig.backend, StartOnly(seat, 1));
    EXPECT_FALSE(rig.Shown(kImgPinkLong)) << "seat " << seat;
    EXPECT_TRUE(rig.Shown(kImgPinkShort)) << "seat " << seat;
    EXPECT_EQ(rig.PosOf(kImgPinkShort), (scene::Point{x, 106})) << "seat " << seat;
  }
}

TEST_F(BoardTest, RestartClearsTheBoardAndWaitsForTheNextTable) {
  LoadDeal(FarmerDeal());
  RunToTurn(7);
  // The tracker must be reading plays here; otherwise finding this timer off after the restart
  // would prove nothing.
  ASSERT_TRUE(rig.app.core().tracker.EmitTimer().enabled);
  constexpr scene::Point kOnRestart =
      OnButton(layout::main_window::kButtons, layout::main_window::kRestart);
  rig.MoveTo(kOnRestart);
  // The pointer rests on the button for 50 ms before the press, so that a hover tick can run as it
  // would for a real user.
  rig.clock.Advance(50);
  rig.Press(kOnRestart);
  rig.Release(kOnRestart);
  // The clock does not move after the release, so the click itself must switch the tracker from
  // reading plays to looking for a start and clear the board.
  EXPECT_FALSE(rig.app.core().tracker.EmitTimer().enabled);
  EXPECT_TRUE(rig.app.core().tracker.StartTimer().enabled);
  for (CardCode c = 1; c <= 54; ++c) EXPECT_TRUE(rig.Shown(kImgRMCard, c)) << c;
  for (int r = 3; r <= 16; ++r) EXPECT_EQ(rig.PictureOf(kImgLight, r), PictureId{});
  for (int s : {1, 2}) EXPECT_EQ(rig.PictureOf(kImgRMNum, s), PictureId{});
  for (int slot = 0; slot <= 3; ++slot) {
    EXPECT_EQ(rig.PictureOf(kImgBase, slot), PictureId{});
    EXPECT_EQ(rig.scene.image(rig.scene.Get(kImgBase, slot)).tooltip, "");
  }
  EXPECT_EQ(rig.app.model().LogCount, 0);
}

}  // namespace
}  // namespace ddz::testing

namespace ddz::testing {
namespace {

// Calls the board directly with made-up warnings, so no deal has to be played to raise them.
TEST(BoardWarningLine, SaysTheDealHasAWarningUntilTheNextDealStarts) {
  CounterAppRig rig;
  DealDisplay& board = rig.app.main_window().board();
  EXPECT_FALSE(rig.Shown(board::kImgWarning));
  DealModel deal;
  deal.Warnings = {{4, guard::Check::kBeats, "4 does not beat the play before it"},
                   {9, guard::Check::kCount, "a fifth 7; the deal is dropped"}};
  board.ShowWarnings(deal);
  EXPECT_TRUE(rig.Shown(board::kImgWarning));
  const std::string tooltip = rig.scene.image(rig.scene.Get(board::kImgWarning)).tooltip;
  // One tooltip carries every warning of the deal, so each one's words are looked for in the same
  // text.
  for (const guard::Warning& w : deal.Warnings) {
    EXPECT_NE(tooltip.find(WarningWords(deal, w)), std::string::npos) << tooltip;
  }
  // A play read again in full may leave no warning: the line goes.
  board.ShowWarnings(DealModel{});
  EXPECT_FALSE(rig.Shown(board::kImgWarning));
  EXPECT_EQ(rig.scene.image(rig.scene.Get(board::kImgWarning)).tooltip, "");
  board.ShowWarnings(deal);
  // A dropped deal is reset at once: the line stays over the tips until a new deal begins.
  board.ClearBoard();
  board.StartTips();
  EXPECT_TRUE(rig.Shown(board::kImgWarning));
  // ClearBoard and StartTips both leave the line up; StopTips is the step that takes it down,
  // tooltip included.
  board.StopTips();
  EXPECT_FALSE(rig.Shown(board::kImgWarning));
  EXPECT_EQ(rig.scene.image(rig.scene.Get(board::kImgWarning)).tooltip, "");
}

TEST(WriteTroubleText, SaysWhichFileWhereAndWhyInThePlayersWords) {
  using diagnostics::KeptFile;
  struct Case {
    KeptFile file;
    std::error_code error;
    const char* file_words;
    const char* cause_words;
  };
  // Each kind of file appears at least once. The last case has a default error_code, which holds
  // no error, and must still get the general words for a failed write; io_error gets the same
  // words followed by an opening bracket.
  const Case cases[] = {
      {KeptFile::kJournal, std::make_error_code(std::errc::no_space_on_device), "牌局记录",
       "磁盘已满"},
      {KeptFile::kLog, std::make_error_code(std::errc::permission_denied), "日志", "没有写入权限"},
      {KeptFile::kSettings, std::make_error_code(std::errc::read_only_file_system), "窗口位置",
       "磁盘只读"},
      {KeptFile::kPreferences, std::make_error_code(std::errc::not_a_directory), "窗口设置",
       "同名的文件"},
      {KeptFile::kRecording, std::make_error_code(std::errc::io_error), "录像", "写入出错（"},
      {KeptFile::kJournal, {}, "牌局记录", "写入出错"},
  };
  // With no trouble to report the text is empty.
  EXPECT_EQ(WriteTroubleText({}), "");
  for (const Case& c : cases) {
    // Only the telling parts are searched for, so the sentence around them may change, but the
    // path must appear exactly as given.
    const std::string text = WriteTroubleText({{c.file, "/where/it/is", c.error}});
    EXPECT_NE(text.find(c.file_words), std::string::npos) << text;
    EXPECT_NE(text.find(c.cause_words), std::string::npos) << text;
    EXPECT_NE(text.find("/where/it/is"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace ddz::testing
