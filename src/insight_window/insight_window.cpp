/*
 * Fills the window's images from the deal model. ShowInsight takes a snapshot, infers the figures
 * and hands each opponent's part to ShowColumn, where a null hand means there are no figures; the
 * warnings are drawn either way. Each redraw goes over all the slots, blank ones included, so
 * nothing of an earlier deal stays behind. The model is held by pointer and read afresh each time,
 * so it must outlive the window's use of it.
 */
#include "insight_window/insight_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/warning_words.h"
#include "recognition/card_names.h"

namespace ddz::insight_window {

using scene::Art;
using scene::PictureId;
namespace lay = layout::insight_window;

namespace {

constexpr PictureId kNoPicture{};
constexpr const char* kNoBombWords = "不可能有炸弹或王炸";

std::string PercentText(double p) {
  // The longest text for a chance from 0 to 1 is "100.0%", seven bytes with its terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", 100 * p);
  return text;
}

std::string ChanceName(CardRank rank) {
  // The big joker's rank stands for the rocket, as ChancesOf enters it.
  return rank == kBigJokerRank ? std::string("王炸") : "炸弹 " + RankName(rank);
}

// The result points into the caller's insight and is good only as long as that object lives.
const OpponentInsight* HandOf(const std::optional<Insight>& insight, int seat) {
  return insight ? &insight->opponents[static_cast<std::size_t>(seat - 1)] : nullptr;
}

}  // namespace

// Folds PercentIndex's two special pictures into the bar's range: 0.003 gives 101 and so bar 1,
// 0.997 gives 102 and so bar 99. Bars 0 and 100 are left for the impossible and the certain.
int BarIndex(double p) {
  const int index = PercentIndex(p);
  if (index == 101) return 1;  // a chance too small for a whole percent still shows a sliver
  if (index == 102) return 99;
  return index;
}

int PercentIndex(double p) {
  // Written as a negation so that NaN also ends here instead of reaching lround.
  if (!(p > 0)) return 0;
  if (p >= 1) return 100;
  const int whole = static_cast<int>(std::lround(100 * p));
  // Rounding has reached 0 or 100 though p is neither 0 nor 1: 0.004 takes picture 101, 0.996
  // takes 102, both past the whole percents.
  if (whole == 0) return 101;
  if (whole == 100) return 102;
  return whole;
}

// Zero chances are left out, so an empty result means that neither a bomb nor the rocket is
// possible; ShowChances words its tooltip by that.
std::vector<Chance> ChancesOf(const OpponentInsight& hand) {
  std::vector<Chance> chances;
  for (CardRank rank = kLowestRank; rank <= kHighestPlainRank; ++rank) {
    const double p = hand.bomb[static_cast<std::size_t>(rank)];
    if (p > 0) chances.push_back({rank, p});
  }
  if (hand.rocket > 0) chances.push_back({kBigJokerRank, hand.rocket});
  std::stable_sort(chances.begin(), chances.end(), [](const Chance& a, const Chance& b) {
    // The rank only breaks exact ties. The rocket carries rank 17 and so goes ahead of a bomb of
    // equal chance.
    return a.p != b.p ? a.p > b.p : a.rank > b.rank;
  });
  return chances;
}

InsightWindow::InsightWindow(hover::CloseRequests& closer)
    : SkinnedWindow(BuildInsightScene(), lay::kHover, lay::kCaption, &closer) {
  BindCloseMark(lay::kClose);
  // The base class was built with the finished scene, so both faces can already be looked up here.
  hover_.Bind(lay::kRecord, {.hover = scene_.Get(kImgMouseOn, lay::kRecord),
                             .pressed = scene_.Get(kImgMouseDown, lay::kRecord)});
}

void InsightWindow::Load() {
  ResetPointer();
  HideFaces(lay::kClose);
  HideFaces(lay::kRecord);
  ShowInsight();
}

// The columns get pointers into the local insight, which ends with this call, so none of them may
// be stored.
void InsightWindow::ShowInsight() {
  std::optional<Insight> insight;
  if (model_ != nullptr) insight = Infer(SnapshotOf(*model_));
  for (const int seat : {2, 1}) ShowColumn(seat, HandOf(insight, seat));
  // One arm is a temporary, so the conditional yields a temporary copy of the model; pointers to
  // its warnings hold only during the call.
  ShowWarnings(model_ != nullptr ? *model_ : DealModel{});
}

// model_ stays set, so the next ShowInsight draws from the same model again.
void InsightWindow::InitInsight() {
  for (const int seat : {2, 1}) ShowColumn(seat, nullptr);
  ShowWarnings(DealModel{});
}

// Picture and tooltip change together, so a slot does not keep the words of an earlier picture.
void InsightWindow::SetPicture(const char* name, int index, PictureId picture,
                               std::string tooltip) {
  const scene::ImageId id = scene_.Get(name, index);
  scene_.SetPicture(id, picture);
  scene_.SetTooltip(id, std::move(tooltip));
}

void InsightWindow::ShowColumn(int seat, const OpponentInsight* hand) {
  // A hand that is not null comes only from ShowInsight with a model set, so testing hand also
  // guards the uses of model_ below.
  const bool landlord = hand != nullptr && model_->LandlordSeat == seat;
  scene_.SetShown(scene_.Get(kImgLandlord, seat), landlord);
  // -1 means no figures and leads to the empty picture; a count of 0 has a picture of its own.
  const int count = hand != nullptr ? model_->CardsLeft[static_cast<std::size_t>(seat)] : -1;
  SetPicture(kImgCount, seat, count >= 0 ? PictureId{Art::kCount, count} : kNoPicture, "");
  ShowKnown(seat, hand);
  ShowChances(seat, hand);
  ShowTops(seat, hand);
}

// SnapshotOf can give one hand at most the face-up card and three base cards, which fill places 0
// to 3.
void InsightWindow::ShowKnown(int seat, const OpponentInsight* hand) {
  for (int k = 0; k < lay::kKnownSlots; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (hand != nullptr && slot < hand->known.size()) {
      const CardCode code = hand->known[slot];
      SetPicture(kImgKnown, ColumnIndex(seat, k), {Art::kSmallRankFace, CardRankOf(code)},
                 CardName(code));
    } else if (hand != nullptr && k == 0) {
      // Figures without a known card are told apart from no figures: the first slot says that
      // nothing is known, the others stay blank.
      SetPicture(kImgKnown, ColumnIndex(seat, k), {Art::kNothing, 0}, "不知道它手里有哪张牌");
    } else {
      SetPicture(kImgKnown, ColumnIndex(seat, k), kNoPicture, "");
    }
  }
}

// ChancesOf sorts by chance, so the slots take the likeliest ones. With eight chances and places 0
// to 5, the last two appear only in the band's tooltip.
void InsightWindow::ShowChances(int seat, const OpponentInsight* hand) {
  const std::vector<Chance> chances = hand != nullptr ? ChancesOf(*hand) : std::vector<Chance>{};
  for (int k = 0; k < lay::kChanceSlots; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (slot < chances.size()) {
      const Chance& c = chances[slot];
      const std::string tip = ChanceName(c.rank) + "：" + PercentText(c.p);
      const PictureId face = c.rank == kBigJokerRank ? PictureId{Art::kRocketFace, 0}
                                                     : PictureId{Art::kSmallRankFace, c.rank};
      SetPicture(kImgChanceFace, ColumnIndex(seat, k), face, tip);
      SetPicture(kImgChance, ColumnIndex(seat, k), {Art::kPercent, PercentIndex(c.p)}, tip);
    } else if (hand != nullptr && k == 0) {
      SetPicture(kImgChanceFace, ColumnIndex(seat, k), {Art::kNothing, 0}, kNoBombWords);
      SetPicture(kImgChance, ColumnIndex(seat, k), kNoPicture, "");
    } else {
      SetPicture(kImgChanceFace, ColumnIndex(seat, k), kNoPicture, "");
      SetPicture(kImgChance, ColumnIndex(seat, k), kNoPicture, "");
    }
  }
  std::string all;
  if (hand != nullptr) {
    all = chances.empty() ? kNoBombWords : "炸弹和王炸的机会：";
    // Each entry brings its own line break in front, as the heading ends without one.
    for (const Chance& c : chances) all += "\n" + ChanceName(c.rank) + "  " + PercentText(c.p);
  }
  scene_.SetTooltip(scene_.Get(kImgChanceBand, seat), all);

  const double any = hand != nullptr ? hand->any_bomb : 0;
  const std::string any_tip =
      hand != nullptr ? "至少有一个炸弹或王炸的机会：" + PercentText(any) : std::string();
  // A chance of 0 still draws bar 0 and percent 0; only a missing hand empties both.
  SetPicture(kImgAnyBar, seat,
             hand != nullptr ? PictureId{Art::kChanceBar, BarIndex(any)} : kNoPicture, any_tip);
  SetPicture(kImgAnyChance, seat,
             hand != nullptr ? PictureId{Art::kPercent, PercentIndex(any)} : kNoPicture, any_tip);
}

void InsightWindow::ShowTops(int seat, const OpponentInsight* hand) {
  static const char* const kKinds[] = {"单张", "对子", "三张"};
  for (int kind = 0; kind < 3; ++kind) {
    if (hand == nullptr) {
      SetPicture(kImgTop, ColumnIndex(seat, kind), kNoPicture, "");
      continue;
    }
    const std::optional<CardRank> top =
        kind == 0 ? hand->top_single : (kind == 1 ? hand->top_pair : hand->top_triple);
    if (top) {
      SetPicture(kImgTop, ColumnIndex(seat, kind), {Art::kSmallRankFace, *top},
                 std::string("可能有的最大") + kKinds[kind] + "：" + RankName(*top));
    } else {
      // No rank can reach this many cards, as with a triple in a hand of two. That is a finding,
      // so it gets its own picture rather than the blank of a missing hand.
      SetPicture(kImgTop, ColumnIndex(seat, kind), {Art::kNoRank, 0},
                 std::string("不可能有") + kKinds[kind]);
    }
  }
}

// With four rows, four warnings are all listed; five list three, and the last row stands for the
// other 2.
void InsightWindow::ShowWarnings(const DealModel& deal) {
  const std::vector<guard::Warning>& warnings = deal.Warnings;
  const auto rows = static_cast<std::size_t>(lay::kWarningRows);
  // Every warning has a row when they fit; else the last row says how many more there are.
  const std::size_t listed = warnings.size() <= rows ? warnings.size() : rows - 1;
  for (std::size_t row = 0; row < rows; ++row) {
    ShowWarningRow(static_cast<int>(row), deal, row < listed ? &warnings[row] : nullptr);
  }
  // This has to follow the loop: the notes below borrow the turn cell of a row that the loop has
  // just blanked.
  const int last = lay::kWarningRows - 1;
  if (warnings.empty()) {
    SetPicture(kImgWarnTurn, 0, {Art::kNoWarning, 0}, "本局的每一手都合乎规则和张数");
  } else if (listed < warnings.size()) {
    std::string rest;
    for (std::size_t w = listed; w < warnings.size(); ++w) {
      if (!rest.empty()) rest += "\n";
      rest += WarningWords(deal, warnings[w]);
    }
    // The number in the picture stops at 99, while the tooltip still spells out all the remaining
    // warnings.
    SetPicture(kImgWarnTurn, last,
               {Art::kMoreWarnings, std::min<int>(static_cast<int>(warnings.size() - listed), 99)},
               rest);
  }
}

void InsightWindow::ShowWarningRow(int row, const DealModel& deal, const guard::Warning* warning) {
  if (warning == nullptr) {
    for (const char* name : {kImgWarnMark, kImgWarnTurn, kImgWarnSeat, kImgWarnCheck}) {
      SetPicture(name, row, kNoPicture, "");
    }
    return;
  }
  const std::string tip = WarningWords(deal, *warning);
  SetPicture(kImgWarnMark, row, {Art::kWarningMark, 0}, tip);
  // Turns count from 0 in the log and from 1 on screen. A number outside the log's range gets no
  // picture but keeps the tooltip.
  const int turn = warning->turn + 1;
  SetPicture(kImgWarnTurn, row,
             turn >= 1 && turn <= kTurnLogEntries ? PictureId{Art::kTurnNumber, turn} : kNoPicture,
             tip);
  // A play's seat; a warning of the whole deal or of unread turns has none.
  const bool of_a_play =
      warning->turn != guard::Warning::kWholeDeal && warning->check != guard::Check::kUnseen;
  // The test also keeps kWholeDeal, which is no turn, from reaching SeatOfTurn.
  SetPicture(kImgWarnSeat, row,
             of_a_play ? PictureId{Art::kSeatWord, deal.SeatOfTurn(warning->turn)} : kNoPicture,
             tip);
  // The check's enum value is the picture index, so the kCheckName pictures must follow the order
  // of guard::Check.
  SetPicture(kImgWarnCheck, row, {Art::kCheckName, static_cast<int>(warning->check)}, tip);
}

bool InsightWindow::IsPassive(scene::ImageId image) const {
  // Everything but the buttons' faces drags the window.
  const std::string& name = scene_.image(image).name;
  // The name decides, whatever the index, so a button with a new image name must be added here or
  // pressing it would drag the window.
  return name != kImgClose && name != kImgMouseOn && name != kImgMouseDown;
}

// A release off the button does nothing. The record button is also idle until an action is set,
// since calling an empty std::function throws.
void InsightWindow::OnButtonRelease(int button, bool inside) {
  if (!inside) return;
  if (button == lay::kClose) {
    scene_.SetShown(scene_.Get(kImgClose, 0), false);
    OnCloseRequest();
  } else if (button == lay::kRecord && record_action_) {
    record_action_();
  }
}

}  // namespace ddz::insight_window
