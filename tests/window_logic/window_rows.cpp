/*
 * Turns the pictures held by a history row or a replay box into one line of text that a test can
 * compare. Both readers walk the slots in order and feed a Line, which holds back gaps and
 * dividers until a later picture needs them. The history reader also matches dividers to slots by
 * position and flags any it could not place.
 */
#include "window_rows.h"

#include "history/history_scene.h"
#include "replay/replay_scene.h"

namespace ddz::testing {

using scene::Art;
using scene::PictureId;

// Ranks from 11 index the table at rank - 11, so 15 gives "2" and 17 gives "B". A rank outside
// 3..17 comes out as "#18", which makes a comparison fail readably.
std::string RankText(int rank) {
  static const char* const kNames[] = {"J", "Q", "K", "A", "2", "s", "B"};
  if (rank >= 3 && rank <= 10) return std::to_string(rank);
  if (rank >= 11 && rank <= 17) return kNames[rank - 11];
  return "#" + std::to_string(rank);
}

namespace {

// Pictures in order, "_" for the empty ones between, nothing for the empty ones after the last.
class Line {
 public:
  // Writes the pending gap first, so "3", empty, "4", empty reads "3 _ 4": the last gap is left
  // unwritten.
  void Add(const std::string& word) {
    text_ += gap_ + word + " ";
    gap_.clear();
  }
  void Empty() { gap_ += "_ "; }
  void Mark(const std::string& mark) { gap_ += mark + " "; }
  std::string Text() const { return text_.empty() ? text_ : text_.substr(0, text_.size() - 1); }

 private:
  std::string text_;
  std::string gap_;
};

std::string PictureText(PictureId p) {
  if (p.art == Art::kSmallRankFace) return RankText(p.index);
  if (p.art == Art::kPassMark) return "pass";
  return "#picture";
}

}  // namespace

std::string HistoryRow(const scene::Scene& s, int seat) {
  using namespace history;
  Line line;
  int placed = 0;
  for (int n = 1; n <= kSlotsPerRow; ++n) {
    const scene::Point cell = history_layout::SlotCell(seat, n);
    for (int d = 1; d <= kDividersPerRow; ++d) {
      const scene::SceneImage& divider = s.image(s.Get(kImgDivide, DividerIndex(seat, d)));
      // A divider belongs to the slot whose cell starts two pixels right of and below it.
      if (divider.shown && divider.pos == scene::Point{cell.x - 2, cell.y - 2}) {
        line.Mark("|");
        ++placed;
      }
    }
    const PictureId picture = s.image(s.Get(kImgEmit, SlotIndex(seat, n))).picture;
    if (picture == PictureId{}) {
      line.Empty();
    } else {
      line.Add(PictureText(picture));
    }
  }
  std::string text = line.Text();
  // Fewer placed than shown means that some divider matched no slot.
  if (ShownDividers(s, seat) != placed) text += " ?";
  return text;
}

int ShownDividers(const scene::Scene& s, int seat) {
  int shown = 0;
  for (int d = 1; d <= history::kDividersPerRow; ++d) {
    shown += s.image(s.Get(history::kImgDivide, history::DividerIndex(seat, d))).shown ? 1 : 0;
  }
  return shown;
}

std::string ReplayBox(const scene::Scene& s, int seat) {
  using namespace replay;
  Line line;
  for (int k = 1; k <= kSlotsPerBox; ++k) {
    const PictureId picture = s.image(s.Get(kImgEmit, SlotIndex(seat, k))).picture;
    if (picture == PictureId{}) {
      line.Empty();
    } else {
      line.Add(PictureText(picture));
    }
  }
  return line.Text();
}

}  // namespace ddz::testing
