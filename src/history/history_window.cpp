#include "history/history_window.h"

#include <algorithm>
#include <string_view>

namespace ddz::history {

using scene::Art;
using scene::ImageId;

namespace lay = layout::history_window;

HistoryWindow::HistoryWindow(hover::CloseRequests& closer)
    : SkinnedWindow(BuildHistoryScene(), lay::kHover, lay::kCaption, &closer) {
  for (const int seat : {1, 2}) {
    for (int n = 1; n <= kSlotsPerRow; ++n) {
      slots_[static_cast<std::size_t>(SlotIndex(seat, n))] =
          scene_.Get(kImgEmit, SlotIndex(seat, n));
    }
  }
  for (int d = 1; d <= 2 * kDividersPerRow; ++d) {
    dividers_[static_cast<std::size_t>(d)] = scene_.Get(kImgDivide, d);
  }
  // The toggle has no hover face: a press goes to the face that shows.
  for (const int face : {lay::kToRankOrder, lay::kToPlayOrder}) {
    hover_.Bind(face,
                {.pressed = scene_.Get(kImgDown, face), .normal = scene_.Get(kImgButton, face)});
  }
  BindCloseMark(lay::kClose);
}

void HistoryWindow::Load() {
  ResetPointer();
  HideFaces(lay::kClose);
  HideDividers();
  SwitchTo(RowOrder::kPlay);
}

void HistoryWindow::ShowDetail() {
  if (order_ == RowOrder::kPlay) {
    ShowPlayOrder();
  } else {
    ShowRankOrder();
  }
}

void HistoryWindow::InitDetail() {
  for (const int seat : {1, 2}) ClearRowFrom(seat, 1);
  HideDividers();
}

void HistoryWindow::ShowPlayOrder() {
  std::array<int, kSeats> plays{};
  std::array<int, kSeats> cards{};
  for (int t = 0; model_ != nullptr && t < kTurnLogEntries; ++t) {
    const TurnEntry& entry = model_->TurnLog[static_cast<std::size_t>(t)];
    if (entry.IsEmpty()) break;
    const auto seat = static_cast<std::size_t>(model_->SeatOfTurn(t));
    if (seat == 0 || entry.IsPass()) continue;
    ++plays[seat];
    // A row's first play has no divider before it, and its 20th none for want of one; nor has
    // a play that starts past the row's last slot.
    if (plays[seat] > 1 && plays[seat] <= kDividersPerRow && cards[seat] < kSlotsPerRow) {
      const ImageId divider = Divider(DividerIndex(static_cast<int>(seat), plays[seat]));
      scene_.MoveTo(divider,
                    {lay::DividerLeft(cards[seat]), lay::DividerTop(static_cast<int>(seat))});
      scene_.SetShown(divider, true);
    }
    for (int k = 0; k < entry.count && k < TurnEntry::kMaxCards; ++k) {
      // More cards than a hand holds can only come from a misread: the row is full.
      if (++cards[seat] > kSlotsPerRow) continue;
      scene_.SetPicture(Slot(static_cast<int>(seat), cards[seat]),
                        {Art::kSmallRankFace, entry.cards[static_cast<std::size_t>(k)]});
    }
  }
  // Each row is drawn whole: what lies past its last card and last play is empty.
  for (const int seat : {1, 2}) {
    const auto s = static_cast<std::size_t>(seat);
    ClearRowFrom(seat, cards[s] + 1);
    for (int d = std::max(2, plays[s] + 1); d <= kDividersPerRow; ++d) {
      scene_.SetShown(Divider(DividerIndex(seat, d)), false);
    }
  }
}

void HistoryWindow::ShowRankOrder() {
  HideDividers();
  for (const int seat : {1, 2}) {
    // How many cards of each rank the seat has played. Cards of one rank look alike, so grouping
    // them keeps their play order as far as anyone can see.
    std::array<int, kBigJokerRank + 1> of_rank{};
    const int landlord = model_ != nullptr ? model_->LandlordSeat : 0;
    for (int t = (seat - landlord + kSeats) % kSeats; model_ != nullptr && t < kTurnLogEntries;
         t += kSeats) {
      const TurnEntry& entry = model_->TurnLog[static_cast<std::size_t>(t)];
      if (entry.IsEmpty()) break;
      for (int k = 0; k < entry.count && k < TurnEntry::kMaxCards; ++k) {
        const int rank = entry.cards[static_cast<std::size_t>(k)];
        if (rank >= kLowestRank && rank <= kBigJokerRank) ++of_rank[static_cast<std::size_t>(rank)];
      }
    }
    int n = 0;
    for (int rank = kBigJokerRank; rank >= kLowestRank; --rank) {
      for (int c = 0; c < of_rank[static_cast<std::size_t>(rank)] && n < kSlotsPerRow; ++c) {
        scene_.SetPicture(Slot(seat, ++n), {Art::kSmallRankFace, rank});
      }
    }
    ClearRowFrom(seat, n + 1);
  }
}

void HistoryWindow::ClearRowFrom(int seat, int first) {
  for (int n = first; n <= kSlotsPerRow; ++n) scene_.SetPicture(Slot(seat, n), {});
}

void HistoryWindow::HideDividers() {
  for (int d = 1; d <= 2 * kDividersPerRow; ++d) scene_.SetShown(Divider(d), false);
}

void HistoryWindow::ShowToggleFace(int face) {
  for (const int f : {1, 2}) {
    scene_.SetShown(scene_.Get(kImgDown, f), false);
    scene_.SetShown(scene_.Get(kImgButton, f), f == face);
    scene_.SetShown(scene_.Get(kImgNote, f), f == face);
  }
}

bool HistoryWindow::IsPassive(ImageId image) const {
  return std::string_view(scene_.image(image).name) == kImgEmit;
}

void HistoryWindow::OnButtonRelease(int button, bool inside) {
  if (button == lay::kClose) {
    if (!inside) return;
    scene_.SetShown(scene_.Get(kImgClose, 0), false);
    OnCloseRequest();
    return;
  }
  // Released off the toggle, nothing switches, and the pressed look has gone with the press.
  if (inside) SwitchTo(static_cast<RowOrder>(button));
}

void HistoryWindow::SwitchTo(RowOrder order) {
  order_ = order;
  // The face up is the one that switches to the other order.
  ShowToggleFace(order == RowOrder::kPlay ? lay::kToRankOrder : lay::kToPlayOrder);
  ShowDetail();
}

}  // namespace ddz::history
