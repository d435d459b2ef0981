/*
 * Writes moments as local time with the UTC offset, and checks and cuts such texts. LocalIso8601
 * breaks a moment down twice, and Iso8601 finds the offset by putting both through SecondsOf and
 * subtracting. DayOf and MonthOf rely on the fixed positions that IsIso8601 checks for.
 */
#include "journal/local_time.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ddz::journal {
namespace {

// Days since 1970-01-01 of a civil date (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
  // era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 gives 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const auto mp = static_cast<unsigned>(m > 2 ? m - 3 : m + 9);
  const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The widest offset from UTC any zone has (the Line Islands' +14:00).
constexpr int kMaxOffsetMinutes = 14 * 60;

// `month` must be 1 to 12, as it indexes the table; IsIso8601 tests it before calling.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t SecondsOf(const std::tm& t) {
  return DaysFromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) * 86400 + t.tm_hour * 3600 +
         t.tm_min * 60 + t.tm_sec;
}

}  // namespace

std::string Iso8601(const std::tm& local, const std::tm& utc) {
  // Whole dates are compared, so a midnight in between does not matter: 00:30 against 23:30 the
  // day before gives 60 minutes.
  const auto offset_min = static_cast<int>((SecondsOf(local) - SecondsOf(utc)) / 60);
  // The sign is printed on its own: -330 becomes '-', 5 and 30, where -330 % 60 would bring in a
  // second minus.
  const int off = std::abs(offset_min);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                offset_min < 0 ? '-' : '+', off / 60, off % 60);
  return text;
}

std::string LocalIso8601(std::time_t t) {
  return Iso8601(LocalTm(t), UtcTm(t));
}

std::string DayOf(const std::string& iso) {
  return iso.substr(0, 10);
}

std::string MonthOf(const std::string& iso) {
  return iso.substr(0, 7);
}

std::string LocalDay(std::time_t t) {
  return DayOf(LocalIso8601(t));
}

bool IsIso8601(const std::string& text) {
  // YYYY-MM-DDTHH:MM:SS+HH:MM
  static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd+dd:dd";
  // sizeof counts the terminating zero, so exactly 25 characters are required, and the fixed
  // indexes below rest on that.
  if (text.size() != sizeof kShape - 1) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (kShape[i]) {
      case 'd':
        if (c < '0' || c > '9') return false;
        break;
      case '+':
        if (c != '+' && c != '-') return false;
        break;
      default:
        if (c != kShape[i]) return false;
    }
  }
  // The shape holds: now the moment must be one a clock can show.
  const auto number = [&text](std::size_t at, std::size_t digits) {
    int n = 0;
    for (std::size_t i = at; i < at + digits; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  const int offset_hours = number(20, 2);
  const int offset_minutes = number(23, 2);
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         number(11, 2) <= 23 && number(14, 2) <= 59 && number(17, 2) <= 60 &&  // a leap second
         offset_minutes <= 59 && offset_hours * 60 + offset_minutes <= kMaxOffsetMinutes;
}

}  // namespace ddz::journal
