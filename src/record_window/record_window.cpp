/*
 * Draws the player's record into the scene and answers presses on its rows and page buttons. The
 * owner's data enters through ShowReading or ShowRecord, which store it and then redraw
 * statistics, rows and note; paging redraws the rows only. DealOfRow is the one place where a row
 * becomes an index of the record, and drawing, hovering and replaying all go through it. The deal
 * and skipped-line vectors are borrowed, so they must outlive their use here. A row press is
 * remembered in pressed_row_ and acted on at its release.
 */
#include "record_window/record_window.h"

#include <algorithm>
#include <string_view>

#include "record_window/record_figures.h"

namespace ddz::record_window {

using scene::Art;
using scene::PictureId;
namespace lay = layout::record_window;

namespace {

constexpr PictureId kNoPicture{};

// A character without a glyph has a negative index and leaves its place blank.
PictureId GlyphPicture(char c) {
  const int index = GlyphIndex(c);
  return index >= 0 ? PictureId{Art::kGlyph, index} : kNoPicture;
}

}  // namespace

RecordWindow::RecordWindow(hover::CloseRequests& closer, PastDeals& past_deals)
    : SkinnedWindow(BuildRecordScene(), lay::kHover, lay::kCaption, &closer),
      past_deals_(past_deals) {
  BindCloseMark(lay::kClose);
  // The window shows a page button's hover face itself: never over a greyed button.
  for (const lay::Button b : {lay::kNewer, lay::kOlder}) {
    hover_.Bind(b, {.hover = scene_.Get(kImgMouseOn, b),
                    .pressed = scene_.Get(kImgMouseDown, b),
                    .window_shows_hover = true});
  }
  ShowReading();
}

// The stored record survives closing, so the window comes back with the same data but on the
// newest page, with no press or hover left over.
void RecordWindow::Load() {
  ResetPointer();
  pressed_row_.reset();
  HideFaces(lay::kClose);
  HideFaces(lay::kNewer);
  HideFaces(lay::kOlder);
  page_ = 0;
  for (int row = 0; row < lay::kListRows; ++row) {
    scene_.SetShown(scene_.Get(kImgRowHover, row), false);
  }
  ShowStats(reading_ ? nullptr : &stats_);
  ShowRows();
  ShowNote();
}

void RecordWindow::Unload() {
  ResetPointer();
  // A press still pending here must not choose a row once the window is open again.
  pressed_row_.reset();
}

// Both borrowed pointers are dropped, so after this call the window no longer reads the owner's
// vectors.
void RecordWindow::ShowReading() {
  reading_ = true;
  deals_ = nullptr;
  skipped_ = nullptr;
  page_ = 0;
  ShowStats(nullptr);
  ShowRows();
  ShowNote();
}

// The statistics are copied while the two vectors are kept by address. If the new record is
// shorter, the page steps back until its first row holds a deal or page 0 is reached, so the list
// is blank only when there are no deals.
void RecordWindow::ShowRecord(const std::vector<journal::DealSummary>& deals,
                              const journal::Statistics& stats,
                              const std::vector<journal::SkippedLine>& skipped,
                              std::size_t more_skipped) {
  reading_ = false;
  deals_ = &deals;
  skipped_ = &skipped;
  more_skipped_ = more_skipped;
  stats_ = stats;
  while (page_ > 0 && !DealOfRow(0)) --page_;
  ShowStats(&stats_);
  ShowRows();
  ShowNote();
}

bool RecordWindow::HasOlder() const {
  const std::size_t size = deals_ != nullptr ? deals_->size() : 0;
  // If a page held 10 rows, 25 deals would give an older page after page 1 (20 < 25) but none
  // after page 2 (30 is not below 25).
  return static_cast<std::size_t>(page_ + 1) * lay::kListRows < size;
}

void RecordWindow::ShowNewer() {
  // The limit is checked here because a greyed button still delivers its release.
  if (!HasNewer()) return;
  --page_;
  ShowRows();
}

void RecordWindow::ShowOlder() {
  if (!HasOlder()) return;
  ++page_;
  ShowRows();
}

std::optional<std::size_t> RecordWindow::DealOfRow(int row) const {
  if (deals_ == nullptr) return std::nullopt;
  const std::size_t from_newest = static_cast<std::size_t>(page_ * lay::kListRows + row);
  if (from_newest >= deals_->size()) return std::nullopt;
  // The record runs oldest first and the rows newest first. With 10 rows a page and 25 deals, row
  // 3 of page 1 is 13 from the newest, so index 25 - 1 - 13 = 11. The bound check above keeps this
  // unsigned subtraction from wrapping.
  return deals_->size() - 1 - from_newest;
}

void RecordWindow::SetPicture(const char* name, int index, PictureId picture, std::string tooltip) {
  const scene::ImageId id = scene_.Get(name, index);
  scene_.SetPicture(id, picture);
  scene_.SetTooltip(id, std::move(tooltip));
}

// A null `stats` blanks every cell and rate along with its tooltip, so no old figures stay while
// the journal is read.
void RecordWindow::ShowStats(const journal::Statistics* stats) {
  for (int row = 0; row < kStatRowCount; ++row) {
    for (int column = 0; column < kStatColumnCount; ++column) {
      const StatColumn& c = ColumnAt(column);
      if (stats == nullptr) {
        ShowCell(row, column, "", "");
        if (c.won_lost()) SetPicture(kImgRate, RateIndex(row, column), kNoPicture, "");
        continue;
      }
      const StatRow& r = kStatRows[static_cast<std::size_t>(row)];
      const journal::Tally& t = stats->*r.tally;
      ShowCell(row, column, StatText(c, t), StatTooltip(r, c, t));
      if (c.won_lost()) {
        SetPicture(kImgRate, RateIndex(row, column),
                   {Art::kWinRate, WinRateIndex(t.*c.value, t.*c.lost)}, RateTooltip(r, c, t));
      }
    }
  }
}

void RecordWindow::ShowCell(int row, int column, const std::string& text,
                            const std::string& tooltip) {
  const int glyphs = ColumnAt(column).glyphs;
  // Right-aligned: the text's last character in the cell's last place.
  const int first = glyphs - static_cast<int>(text.size());
  for (int k = 0; k < glyphs; ++k) {
    // For "12/3" in nine places, `first` is 5: places 0 to 4 get a negative `at` and stay blank,
    // and place 5 shows the "1".
    const int at = k - first;
    const PictureId picture =
        at >= 0 ? GlyphPicture(text[static_cast<std::size_t>(at)]) : kNoPicture;
    SetPicture(kImgStat, StatIndex(row, column, k), picture, picture == kNoPicture ? "" : tooltip);
  }
}

void RecordWindow::ShowRows() {
  for (int row = 0; row < lay::kListRows; ++row) {
    const std::optional<std::size_t> index = DealOfRow(row);
    if (!index) {
      ShowRow(row, nullptr, "");
      continue;
    }
    const journal::DealSummary& deal = (*deals_)[*index];
    // Failures are looked up by record index, not by row, so the message stays with its deal when
    // the page changes.
    const auto failed = unreadable_.find(*index);
    ShowRow(
        row, &deal,
        failed != unreadable_.end() ? UnreadableTooltip(deal, failed->second) : RowTooltip(deal));
  }
  ShowPageFaces();
}

// A null `deal` clears the row. The tooltip goes only on the row's covering image, which lies over
// its other pictures.
void RecordWindow::ShowRow(int row, const journal::DealSummary* deal, const std::string& tooltip) {
  const std::string time = deal != nullptr ? TimeGlyphs(deal->started) : std::string();
  for (int k = 0; k < lay::kTimeGlyphs; ++k) {
    const auto at = static_cast<std::size_t>(k);
    SetPicture(kImgTime, RowIndex(row, k), at < time.size() ? GlyphPicture(time[at]) : kNoPicture,
               "");
  }
  SetPicture(kImgRole, row,
             deal != nullptr ? PictureId{Art::kRoleWord, RoleIndex(deal->role)} : kNoPicture, "");
  SetPicture(kImgResult, row,
             deal != nullptr ? PictureId{Art::kResultWord, ResultIndex(deal->won)} : kNoPicture,
             "");
  for (int k = 0; k < 3; ++k) {
    PictureId face = kNoPicture;
    if (deal != nullptr) {
      const CardCode code = deal->base[static_cast<std::size_t>(k)];
      // A slot that was not read shows the dash the insight window uses for "none".
      face = code != kNoCard ? PictureId{Art::kSmallRankFace, CardRankOf(code)}
                             : PictureId{Art::kNoRank, 0};
    }
    SetPicture(kImgBase, RowIndex(row, k), face, "");
  }
  SetPicture(kImgRowWarning, row,
             deal != nullptr && deal->warnings > 0 ? PictureId{Art::kWarningMark, 0} : kNoPicture,
             "");
  const scene::ImageId band = scene_.Get(kImgRow, row);
  scene_.SetShown(band, deal != nullptr);
  scene_.SetTooltip(band, tooltip);
  // An emptied row loses its highlight at once instead of at the next hover tick.
  if (deal == nullptr) scene_.SetShown(scene_.Get(kImgRowHover, row), false);
}

void RecordWindow::ShowNote() {
  // An empty record differs from one not yet given: deals_ is null until ShowRecord, and then the
  // notice stays away.
  const bool empty = !reading_ && deals_ != nullptr && deals_->empty();
  SetPicture(kImgEmpty, 0, empty ? PictureId{Art::kRecordNote, 3} : kNoPicture,
             empty ? "记牌器跟随的每一局都会记在这里" : "");
  const scene::ImageId note = scene_.Get(kImgNote);
  const scene::ImageId end = scene_.Get(kImgNoteEnd);
  std::string count;
  std::string tooltip;
  PictureId word = kNoPicture;
  if (reading_) {
    word = {Art::kRecordNote, 0};
    tooltip = "正在读取牌局记录";
  } else if (skipped_ != nullptr && !skipped_->empty()) {
    word = {Art::kRecordNote, 1};
    const std::size_t total = skipped_->size() + more_skipped_;
    // The total is capped before the cast so that it fits an int; NumberText then narrows it to
    // the digits there is room for.
    count =
        NumberText(static_cast<int>(std::min<std::size_t>(total, 9999999)), lay::kSkippedDigits);
    tooltip = SkippedTooltip(*skipped_, total);
  }
  scene_.SetPictureAndSize(note, word);
  scene_.SetTooltip(note, tooltip);
  for (int k = 0; k < lay::kSkippedDigits; ++k) {
    const auto at = static_cast<std::size_t>(k);
    SetPicture(kImgSkipped, k, at < count.size() ? GlyphPicture(count[at]) : kNoPicture, tooltip);
  }
  // "行" after the count's last digit, a glyph's width apart.
  scene_.SetPicture(end, count.empty() ? kNoPicture : PictureId{Art::kRecordNote, 2});
  // With a count of "12" the word starts three glyph widths right of the first digit's left edge,
  // less 2 pixels.
  scene_.MoveTo(end, {lay::kSkippedDigitsLeft.x +
                          lay::kGlyph.width * (static_cast<int>(count.size()) + 1) - 2,
                      lay::kNoteCell.y});
  scene_.SetTooltip(end, tooltip);
}

void RecordWindow::ShowPageFaces() {
  for (const lay::Button b : {lay::kNewer, lay::kOlder}) {
    const bool more = b == lay::kNewer ? HasNewer() : HasOlder();
    scene_.SetPicture(scene_.Get(kImgButton, b), {more ? Art::kPageFace : Art::kPageFaceGrey, b});
    scene_.SetTooltip(scene_.Get(kImgMouseOn, b), b == lay::kNewer ? "较新的牌局" : "较早的牌局");
    // Hidden here too, because OnHoverTick leaves these faces alone while a button is held.
    if (!more) scene_.SetShown(scene_.Get(kImgMouseOn, b), false);
  }
}

void RecordWindow::OnHoverTick() {
  hover_.OnTick();
  const scene::Point window = host().Position();
  const scene::Point cursor = host().CursorPos();
  const bool over = hover_.PointerInside();
  if (hover_.PressedButton == 0) {
    for (const lay::Button b : {lay::kNewer, lay::kOlder}) {
      const bool more = b == lay::kNewer ? HasNewer() : HasOlder();
      const layout::HoverZone zone = layout::FindButton(lay::kButtons, b)->zone;
      scene_.SetShown(scene_.Get(kImgMouseOn, b), more && layout::InZone(zone, window, cursor));
    }
  }
  // Row bands are relative to the window, so the cursor is shifted first: with the window at (100,
  // 50), a cursor at (130, 90) becomes (30, 40).
  const scene::Point p{cursor.x - window.x, cursor.y - window.y};
  for (int row = 0; row < lay::kListRows; ++row) {
    const scene::Rect band = lay::RowBand(row);
    const bool in = band.Contains(p);
    scene_.SetShown(scene_.Get(kImgRowHover, row), over && in && DealOfRow(row).has_value());
  }
}

// A failed replay is stored under the deal's index and a later success removes it; the redraw then
// switches the row's tooltip to match.
void RecordWindow::ChooseRow(int row) {
  const std::optional<std::size_t> index = DealOfRow(row);
  if (!index) return;
  std::string error;
  if (past_deals_.ReplayPastDeal(*index, error)) {
    unreadable_.erase(*index);
  } else {
    unreadable_[*index] = error;
  }
  ShowRows();
}

bool RecordWindow::IsPassive(scene::ImageId image) const {
  // The close mark's and the page buttons' hover and pressed faces are buttons, a row takes its
  // presses; everything else drags the window.
  const std::string_view name = scene_.image(image).name;
  // Comparing through string_view compares the characters, so it does not matter whether the names
  // share an address.
  return name != kImgClose && name != kImgMouseOn && name != kImgMouseDown && name != kImgRow;
}

void RecordWindow::OnOtherPress(scene::ImageId image) {
  const scene::SceneImage& pressed = scene_.image(image);
  if (std::string_view(pressed.name) == kImgRow) pressed_row_ = pressed.index;
}

// The press is cleared before the owner is called, so one press replays at most once. Letting go
// outside the pressed row's band cancels it, yet still returns true because the release belonged
// to a row.
bool RecordWindow::OnOtherRelease(scene::Point p) {
  if (!pressed_row_) return false;
  const int row = *pressed_row_;
  pressed_row_.reset();
  const scene::Rect band = lay::RowBand(row);
  if (band.Contains(p)) ChooseRow(row);
  return true;
}

void RecordWindow::OnButtonRelease(int button, bool inside) {
  // Sliding off a button before letting go cancels it.
  if (!inside) return;
  switch (button) {
    case lay::kClose:
      scene_.SetShown(scene_.Get(kImgClose, 0), false);
      OnCloseRequest();
      break;
    case lay::kNewer:
      ShowNewer();
      break;
    case lay::kOlder:
      ShowOlder();
      break;
    default:
      break;
  }
}

}  // namespace ddz::record_window
