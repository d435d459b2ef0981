#include "history/history_window.h"

#include <algorithm>
#include <string_view>

namespace ddz::history {

using scene::Art;
using scene::ImageId;

namespace {

constexpr int kCloseButton = 4;

bool Inside(scene::Point p, scene::Point cell, scene::Size size) {
  const int x = p.x - cell.x;
  const int y = p.y - cell.y;
  return 0 < x && x < size.width && 0 < y && y < size.height;
}

}  // namespace

HistoryWindow::HistoryWindow(HistoryWindowActions& actions)
    : actions_(actions), scene_(BuildHistoryScene()), hover_(scene_, HistoryWindowZones()) {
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
  for (const int face : {1, 2}) {
    hover_.Bind(face, std::nullopt, scene_.Get(kImgDown, face), scene_.Get(kImgButton, face));
  }
  hover_.Bind(kCloseButton, scene_.Get(kImgClose, 0), scene_.Get(kImgClose, 1));
}

void HistoryWindow::AttachHost(scene::WindowHost& host) {
  hover_.AttachHost(host);
}

void HistoryWindow::Load() {
  hover_.EndPress();
  hover_.tmrPOS.enabled = false;
  scene_.SetShown(scene_.Get(kImgClose, 0), false);
  scene_.SetShown(scene_.Get(kImgClose, 1), false);
  HideDividers();
  SwitchTo(RowOrder::kPlay);
}

void HistoryWindow::Unload() {
  hover_.EndPress();
  hover_.tmrPOS.enabled = false;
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
      scene_.MoveTo(divider, {DividerLeft(cards[seat]), DividerTop(static_cast<int>(seat))});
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

void HistoryWindow::OnMouseMove(scene::Point p) {
  // A held button keeps the pointer: the move is its face's, not the body's.
  if (hover_.HoldingButton()) return;
  const auto hit = scene_.TopmostAt(p);
  if (hit && hover_.ButtonOfFace(*hit)) return;
  hover_.OnBodyMove();
}

void HistoryWindow::OnPress(scene::Point p) {
  const auto hit = scene_.TopmostAt(p);
  if (!hit || std::string_view(scene_.image(*hit).name) == kImgEmit) {
    hover_.OnBodyPress();
    return;
  }
  if (const auto button = hover_.ButtonOfFace(*hit)) {
    hover_.OnFacePress(*button);
    // The toggle takes a press without a hover tick before it: the ticks that follow the held
    // button must run from now.
    hover_.tmrPOS.enabled = true;
  }
  // The note and the dividers take no press.
}

void HistoryWindow::OnRelease(scene::Point p) {
  if (!hover_.HoldingButton()) return;
  const int button = hover_.PressedButton;
  hover_.EndPress();
  if (button == kCloseButton) {
    OnCloseRelease(p);
  } else {
    OnToggleRelease(button, p);
  }
}

void HistoryWindow::OnToggleRelease(int face, scene::Point p) {
  if (!Inside(p, kToggleCell, kToggleSize)) {
    // Nothing switches, and the pressed look goes with the press rather than stay until the
    // next one.
    ShowToggleFace(face);
    return;
  }
  SwitchTo(static_cast<RowOrder>(face));
}

void HistoryWindow::SwitchTo(RowOrder order) {
  order_ = order;
  // The face up is the one that switches to the other order.
  ShowToggleFace(order == RowOrder::kPlay ? 1 : 2);
  ShowDetail();
}

void HistoryWindow::OnCloseRelease(scene::Point p) {
  scene_.SetShown(scene_.Get(kImgClose, 0), false);
  scene_.SetShown(scene_.Get(kImgClose, 1), false);
  if (Inside(p, kCloseCell, scene::PictureSize({Art::kCloseMark, 0}))) actions_.CloseHistory();
}

}  // namespace ddz::history
