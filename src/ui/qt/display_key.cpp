/*
 * Reduces a display name to a comparable key by cutting off the protocol, splitting at the last
 * colon, then dropping the screen. A missing colon or a bad number gives back the whole input,
 * never a half-cut one.
 */
#include "ui/qt/display_key.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ddz::ui {
namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a display or screen as the X libraries read it (so ":00" is ":0").
std::optional<unsigned long> NumberOf(std::string_view digits) {
  // from_chars stops quietly at the first non-digit, so without this check "0x" would read as 0.
  if (!AllDigits(digits)) return std::nullopt;
  unsigned long n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Digits too large for an unsigned long end here.
  if (ec != std::errc()) return std::nullopt;
  return n;
}

}  // namespace

std::string DisplayKey(std::string_view display) {
  const std::string unchanged(display);
  // [protocol/][host]:display[.screen]; a leading '/' is a socket's path, not a protocol.
  std::string_view protocol;
  std::string_view rest = display;
  if (const auto slash = rest.find('/'); slash != std::string_view::npos && slash > 0) {
    protocol = rest.substr(0, slash);
    rest = rest.substr(slash + 1);
  }
  // The last colon, so "host::0" splits into "host:" and "0".
  const auto colon = rest.rfind(':');
  if (colon == std::string_view::npos) return unchanged;
  const std::string host(rest.substr(0, colon));
  std::string_view number = rest.substr(colon + 1);
  if (const auto dot = number.find('.'); dot != std::string_view::npos) {
    if (!NumberOf(number.substr(dot + 1))) return unchanged;
    number = number.substr(0, dot);
  }
  const std::optional<unsigned long> n = NumberOf(number);
  if (!n) return unchanged;
  // For "unix/:00" the protocol alone decides, and the key is ":0".
  const bool local = host.empty() || host == "unix" || protocol == "unix" || protocol == "local";
  if (local) return ":" + std::to_string(*n);
  return host + ":" + std::to_string(*n);
}

}  // namespace ddz::ui
