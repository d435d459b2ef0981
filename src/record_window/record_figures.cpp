/*
 * Turns tallies, deal summaries and skipped journal lines into the strings and picture indices the
 * record window draws. Cell texts are cut to a fixed number of digits through NumberText, while
 * the tooltips print the same figures in full. Start times are sliced by fixed positions once
 * their shape has been checked, and role and result each go through one index function that the
 * tooltip words share.
 */
#include "record_window/record_figures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "journal/local_time.h"
#include "platform/utf8_path.h"

namespace ddz::record_window {

// With 4 digits, 1234 stays "1234" and 12345 becomes "9999". The width is held at zero or more
// because a negative one would turn into a huge size_t.
std::string NumberText(int value, int digits) {
  const std::string whole = std::to_string(std::max(value, 0));
  if (static_cast<int>(whole.size()) <= digits) return whole;
  return std::string(static_cast<std::size_t>(std::max(digits, 0)), '9');
}

std::string WonLostText(int won, int lost, int digits) {
  return NumberText(won, digits) + "/" + NumberText(lost, digits);
}

// Rounds to the nearest percent, halves upwards: 2 won and 1 lost give 67, and 199 won and 1 lost
// give 99.5, shown as 100. The value 101 lies outside 0..100, so it cannot be mistaken for a rate.
int WinRateIndex(int won, int lost) {
  const int deals = std::max(won, 0) + std::max(lost, 0);
  if (deals == 0) return 101;
  return static_cast<int>(std::lround(100.0 * std::max(won, 0) / deals));
}

std::string StatText(const StatColumn& column, const journal::Tally& tally) {
  if (!column.won_lost()) return NumberText(tally.*column.value, column.digits);
  return WonLostText(tally.*column.value, tally.*column.lost, column.digits);
}

std::string StatTooltip(const StatRow& row, const StatColumn& column, const journal::Tally& tally) {
  const std::string name = std::string(row.name) + column.tip + "：";
  if (!column.won_lost()) return name + std::to_string(tally.*column.value);
  return name + "胜 " + std::to_string(tally.*column.value) + "，负 " +
         std::to_string(tally.*column.lost);
}

std::string RateTooltip(const StatRow& row, const StatColumn& column, const journal::Tally& tally) {
  const int won = tally.*column.value;
  const int lost = tally.*column.lost;
  const int index = WinRateIndex(won, lost);
  return std::string(row.name) + column.tip + "的胜率：" +
         (index == 101 ? std::string("还没有胜负") : std::to_string(index) + "%") + "（胜 " +
         std::to_string(won) + "，负 " + std::to_string(lost) + "）";
}

std::string TimeGlyphs(const std::string& started) {
  // "YYYY-MM-DDTHH:MM:SS+hh:mm": the month and day, then the hour and minute.
  if (!journal::IsIso8601(started)) return std::string("-----") + "--:--";
  // For "2026-12-13T20:15:03+01:00" this joins "12-13" and "20:15" into ten characters, one for
  // each time glyph of a row.
  return started.substr(5, 5) + started.substr(11, 5);
}

std::string StartedWords(const std::string& started) {
  if (!journal::IsIso8601(started)) return started;
  // The offset keeps its own sign, since position 19 is where "+01:00" starts.
  return started.substr(0, 10) + " " + started.substr(11, 8) + " (UTC" + started.substr(19) + ")";
}

int RoleIndex(journal::Role role) {
  switch (role) {
    case journal::Role::kLandlord:
      return 1;
    case journal::Role::kFarmer:
      return 2;
    case journal::Role::kUnknown:
      break;
  }
  return 0;
}

int ResultIndex(std::optional<bool> won) {
  // Whether a result exists is tested before its value, because false means a lost deal and not a
  // missing result.
  if (!won) return 0;
  return *won ? 1 : 2;
}

std::string EndWords(DealEnd end) {
  switch (end) {
    case DealEnd::kHandEmpty:
      return "有一家出完了牌";
    case DealEnd::kGameEndScreen:
      return "出现了结算画面";
    case DealEnd::kReadError:
      return "读牌出错，不再跟随";
    case DealEnd::kInputEnd:
      return "记牌器关闭时仍在进行";
    case DealEnd::kRestart:
      return "重新开始记牌";
    case DealEnd::kWindowLost:
      return "游戏窗口不见了";
  }
  return "";
}

std::string RowTooltip(const journal::DealSummary& deal) {
  // Both arrays must stay in the order of RoleIndex and ResultIndex, with the unknown case at 0.
  static const char* const kRoles[] = {"角色未知", "地主", "农民"};
  static const char* const kResults[] = {"无胜负", "胜", "负"};
  std::string text = "开始：" + StartedWords(deal.started) + "\n";
  text += std::string(kRoles[RoleIndex(deal.role)]) + "，" + kResults[ResultIndex(deal.won)] + "\n";
  text += "结束：" + EndWords(deal.end) + "\n";
  text += "共 " + std::to_string(deal.turns) + " 手";
  if (deal.warnings > 0) text += "\n读牌检查：" + std::to_string(deal.warnings) + " 条警告";
  text += "\n点击在出牌播放器里重放";
  return text;
}

std::string UnreadableTooltip(const journal::DealSummary& deal, const std::string& error) {
  return "开始：" + StartedWords(deal.started) + "\n这一局读不回来，无法重放：" + error;
}

std::string SkippedTooltip(const std::vector<journal::SkippedLine>& skipped, std::size_t total) {
  std::string text = "记录里有 " + std::to_string(total) + " 行读不懂，已跳过：";
  // `skipped` may hold fewer lines than `total` counts: with 3 held and a total of 8, three are
  // named and the ellipsis stands for the rest.
  const std::size_t named = std::min(skipped.size(), kSkippedNamed);
  for (std::size_t i = 0; i < named; ++i) {
    const journal::SkippedLine& line = skipped[i];
    const std::string name = platform::Utf8Name(platform::PathFromUtf8(line.file).filename());
    text += "\n" + name + " 第 " + std::to_string(line.line) + " 行：" + line.reason;
  }
  if (total > named) text += "\n……";
  return text;
}

}  // namespace ddz::record_window
