// What the record window writes, as text before it becomes pictures: numbers in the glyph places
// of their cells, a deal's start time, the words of its role, result and end, and the tooltips of
// its rows and of the lines the journal passed over.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_reader.h"
#include "journal/record_book.h"
#include "record_window/stat_columns.h"
#include "scene/picture_id.h"

namespace ddz::record_window {

// `value` as at most `digits` digits: a number too wide shows as that many 9s (the tooltip gives
// it whole), a negative one as 0.
std::string NumberText(int value, int digits);
// "won/lost", each number at most `digits` digits.
std::string WonLostText(int won, int lost, int digits);
// The win rate's picture: the whole percent of `won` among the deals won and lost, or 101 (a
// dash) when there are none.
int WinRateIndex(int won, int lost);

// A statistics cell's text: its number, or "won/lost", in the column's digits.
std::string StatText(const StatColumn& column, const journal::Tally& tally);
// A cell's tooltip: the row's and the figure's names, and the figure whole ("今日局数：7").
std::string StatTooltip(const StatRow& row, const StatColumn& column, const journal::Tally& tally);
// The tooltip of a won/lost cell's win rate: the percent, and the deals won and lost.
std::string RateTooltip(const StatRow& row, const StatColumn& column, const journal::Tally& tally);

using scene::GlyphIndex;

// "MM-DDHH:MM" (the gap between day and time is the layout's) of a start time as the journal
// writes it; dashes where the text does not have that shape.
std::string TimeGlyphs(const std::string& started);
// The start time in words: "2026-12-13 20:15:03 (UTC+01:00)", or the text as it is.
std::string StartedWords(const std::string& started);

// The picture indices of a role (0 a dash, 1 地主, 2 农民) and a result (0 a dash, 1 胜, 2 负).
int RoleIndex(journal::Role role);
int ResultIndex(std::optional<bool> won);

// Why following a deal ended, in words.
std::string EndWords(DealEnd end);

// A row's tooltip: the whole start time, the role and result, the end, the turns, the warnings.
std::string RowTooltip(const journal::DealSummary& deal);
// The tooltip of a row whose deal could not be read back.
std::string UnreadableTooltip(const journal::DealSummary& deal, const std::string& error);

// The tooltip of the line under the list: how many lines were passed over (`total`), naming the
// first few of `skipped` by file name and line number.
inline constexpr std::size_t kSkippedNamed = 5;
std::string SkippedTooltip(const std::vector<journal::SkippedLine>& skipped, std::size_t total);

}  // namespace ddz::record_window
