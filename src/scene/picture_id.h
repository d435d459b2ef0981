// Names a picture of the counter's artwork by its role, so that window logic can say what an image
// shows without any toolkit; the artwork catalogue turns a name into pixels at any scale.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace ddz::scene {

using platform::Point;
using platform::Rect;
using platform::Size;

enum class Art : std::uint16_t {
  kNone,               // no picture: the image is empty (it still takes presses)
  kMainSkin,           // the main window's background, 161 x 634
  kRankFace,           // index rank 3..17: the board's small face of a rank, 21 x 28
  kCardFace,           // index CardCode 1..54: a full card face, 36 x 48
  kCardFaceGrey,       // index CardCode 1..54: the same face greyed (the card has been played)
  kLight,              // index 1 red, 2 yellow: a rank light, 14 x 14
  kCount,              // index 0..20: an opponent's card count, green on the window's blue, 20 x 15
  kMainButtonHover,    // index 1..4 the bottom buttons (30 x 30), 5 the close button (44 x 16)
  kMainButtonPressed,  // as kMainButtonHover
  kStar,               // the red star over the skin's yellow one, 12 x 12
  kTip,                // index 0, 1: one line of a tip, 142 x 13
  kPinkLong,           // the first-turn bar under the face-up card, 36 x 2
  kPinkShort,          // the short first-turn bar, 12 x 2
  kAppIcon,            // the application icon, 32 x 32
  // The history and replay windows.
  kHistorySkin,    // the history window's background, 460 x 83
  kReplaySkin,     // the replay window's background, 460 x 83
  kSmallRankFace,  // index rank 3..17: a played card in a row or a box, 15 x 20
  kPassMark,       // the words 不要 in a box whose seat passed, 15 x 20
  kDivider,        // the thin line between two plays of a row, 1 x 24
  kOrderNote,   // index 1 the words 出牌顺序 (play order), 2 大小顺序 (rank order), 45 x 12
  kToggleFace,  // index 1 the "123" face (to rank order), 2 the "TT" face, 47 x 47
  kTogglePressed,  // as kToggleFace, pressed
  kCloseMark,      // index 0 the highlighted close mark, 1 the pressed one, 34 x 13
  // index 1..7: a replay button's normal face, 20 x 20: 1 replay from the start, 2 pause,
  // 3 step back, 4 step forward, 5 faster, 6 slower, 7 play
  kTransport,
  kTransportHover,    // as kTransport, highlighted
  kTransportPressed,  // as kTransport, pressed
  kCheckMark,         // the tick of the follow-playback box, 14 x 11
  // The insight window, and the main window's line that says the deal has a warning.
  kInsightSkin,   // the insight window's background, 320 x 238
  kLandlordMark,  // the word 地主 on a badge: the column's opponent is the landlord, 26 x 13
  kPercent,       // index 0..100 a chance in whole percent, 101 "<1%", 102 ">99%", 24 x 12
  kChanceBar,     // index 0..100: the any-bomb bar filled to that percent, 78 x 8
  kNoRank,        // a dash in a small face's place: the hand can hold no such set, 15 x 20
  kTurnNumber,    // index 1..101: the words 第 n 手 (turn n), 48 x 12
  kCheckName,     // index 0..4 the check that failed: combination, beats, count, end, unseen,
                  // 64 x 12
  kWarningMark,   // a warning triangle, 12 x 12
  kNoWarning,     // the words 未见异常 (nothing amiss), 64 x 12
  kMoreWarnings,  // index 1..99: the words 另有 n 条 (n more), 64 x 12
  kWarningLine,   // the main window's bottom line, 142 x 13: index 0 the deal has a warning,
                  // 1 the game window cannot be read, 2 a file kept for the player cannot be
                  // written
  // The record window, and the button that opens it on the insight window's title strip.
  kRecordSkin,  // the record window's background, 340 x 276
  kRecordMark,  // index 0 the highlighted record button (a cup on a tab), 1 the pressed one, 20 x
                // 13
  kGlyph,       // index 0..9 a digit, 10 '-', 11 ':', 12 '/': the record's figures, 6 x 11
  kRoleWord,    // index 0 a dash (not known), 1 地主, 2 农民: the own seat's role, 26 x 13
  kResultWord,  // index 0 a dash (no winner), 1 胜, 2 负: the own side's result, 14 x 13
  // index 0 读取中 (reading), 48 x 13; 1 跳过 (skipped), 24 x 13; 2 行 (lines), 12 x 13;
  // 3 还没有记录 (no deals yet), 64 x 13
  kRecordNote,
  kPageFace,         // index 1 to newer deals (an up arrow), 2 to older ones (down), 18 x 14
  kPageFaceGrey,     // as kPageFace, greyed: there is nothing further that way
  kPageFaceHover,    // as kPageFace, highlighted
  kPageFacePressed,  // as kPageFace, pressed
  kRecordRowHover,   // the band under a row of the deals list that the cursor is over, 320 x 21
  // The insight window's rocket and empty rows, and the seat of a warning.
  kRocketFace,  // the rocket's chance: the two jokers' small faces together, 28 x 20
  kNothing,     // the word 无 where a row of the insight window has nothing, 15 x 20
  kSeatWord,    // index 0 我, 1 右家, 2 左家: the seat a warning's turn was made by, 26 x 12
  // The replay window's title strip: where the replay is, of which deal, and how fast.
  kTurnTotal,  // index 0..101: the words 共 m 手 (of m turns), 48 x 12
  kDealWord,  // index 0 实况 (the live deal), 1 往局 (a past deal, its start after it), 26 x 12
  kSpeedWord,  // index 1..4: the words 每手 n 秒, a turn every index * 0.25 s, 66 x 12
  kWinRate,    // index 0..100 a win rate in whole percent, 101 a dash (no deal), 30 x 11
  // The count strip, and the mark on the main window's title strip that shows and hides it.
  kStripSkin,  // the count strip's background, 464 x 60
  kRankLeft,   // index 0..4: how many cards of a rank are still out, 0 drawn dim, 16 x 14
  kRankWhole,  // index 1 (a joker) or 4: the whole rank is still out, the number marked, 16 x 14
  kDockMark,   // index 0 the mark that docks the strip again, 1 highlighted, 2 pressed, 20 x 13
  kStripMark,  // index 0 the highlighted strip button of the main window, 1 the pressed one, 20 x
               // 13
};

// The last role; the catalogue has a picture for each role up to it.
inline constexpr Art kLastArt = Art::kStripMark;
// The highest index any picture takes.
inline constexpr int kLastPictureIndex = 102;

struct PictureId {
  Art art = Art::kNone;
  int index = 0;
  friend bool operator==(const PictureId&, const PictureId&) = default;
};

// The kGlyph picture of a character: 0..9 the digits, 10 '-', 11 ':', 12 '/'; -1 for any other
// (its place stays empty).
constexpr int GlyphIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
    case '-':
      return 10;
    case ':':
      return 11;
    case '/':
      return 12;
    default:
      return -1;
  }
}

// The picture's size in window pixels (at scale 1); {0, 0} for kNone or an index out of range.
Size PictureSize(PictureId id);

// Whether the catalogue has this picture.
inline bool IsValid(PictureId id) {
  const Size s = PictureSize(id);
  return s.width > 0 && s.height > 0;
}

}  // namespace ddz::scene
