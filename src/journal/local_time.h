// Moments as the journal writes them: local time with its offset from UTC, ISO 8601
// ("2026-12-13T20:15:03+01:00"), so a line says both when the user saw the deal and when it was.
#pragma once

#include <ctime>
#include <string>

namespace ddz::journal {

// `local` and `utc` are the same moment broken down in local time and in UTC; the offset is
// their difference.
std::string Iso8601(const std::tm& local, const std::tm& utc);

// The moment `t` in this system's local time zone.
std::string LocalIso8601(std::time_t t);

// "YYYY-MM-DD" and "YYYY-MM" of an ISO 8601 text, or of `t` in local time.
std::string DayOf(const std::string& iso);
std::string MonthOf(const std::string& iso);
std::string LocalDay(std::time_t t);

// Whether `text` has the shape Iso8601 writes and names a real moment: a day of its month, a
// time of day (a leap second's :60 allowed) and an offset no zone exceeds (±14:00).
bool IsIso8601(const std::string& text);

// `t` broken down in local time and in UTC (per system: localtime_r or localtime_s).
std::tm LocalTm(std::time_t t);
std::tm UtcTm(std::time_t t);

}  // namespace ddz::journal
