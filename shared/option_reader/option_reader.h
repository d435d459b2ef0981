// A program's command line read by CLI11 in one manner for every program here: each option acted
// on where it stands, the first wrong argument ending the reading in the program's own words, an
// option's value being the next argument whatever it looks like, and numbers read one way.
#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace ddz::option_reader {

// The whole of `text` as a number from `low` to `high`, or nothing: decimal digits, a leading
// minus, for floating point a fraction and an exponent; no blank, no plus; finite.
template <typename T>
std::optional<T> NumberOf(std::string_view text, T low = std::numeric_limits<T>::lowest(),
                          T high = std::numeric_limits<T>::max()) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || stop != end || text.empty()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Reads an argument (an option's value, or a word that is no option): what is wrong with it, ""
// when nothing is.
using Take = std::function<std::string(const std::string& argument)>;

class OptionReader {
 public:
  // `unknown` words an argument that is no option of the program.
  explicit OptionReader(std::function<std::string(const std::string& argument)> unknown);
  ~OptionReader();
  OptionReader(const OptionReader&) = delete;
  OptionReader& operator=(const OptionReader&) = delete;

  // A switch, by its names ("--verbose", "-h,--help"): `given` runs each time it is given; with
  // `ends`, nothing after it is read (an answer such as --help that stops the program there).
  void Switch(const std::string& names, std::function<void()> given, bool ends = false);
  // An option with one value, taken by `take`; `missing` is said when the line ends before it.
  void Valued(const std::string& name, std::string missing, Take take);
  // An option whose value is a number from `low` to `high`, read into `field`; `wrong` is said
  // when it is no such number, `missing` when the line ends before it.
  template <typename T, typename Field>
  void Number(const std::string& name, std::string missing, std::string wrong, Field& field, T low,
              T high) {
    Valued(name, std::move(missing),
           [&field, low, high, wrong = std::move(wrong)](const std::string& text) {
             const std::optional<T> value = NumberOf(text, low, high);
             if (!value) return wrong;
             field = *value;
             return std::string();
           });
  }
  // The arguments that are no option, in order; without it each is an unknown argument. One that
  // begins with '-' is never taken.
  void Words(Take take);

  // Reads `arguments` (those after the program's name): the first wrong one's words, or "".
  std::string Read(const std::vector<std::string>& arguments);

 private:
  void TakeWordsBefore();
  // Where the first argument stands that joins a value to its option (--seed=5) or runs short
  // options together (-hx): forms these programs never took. CLI11 reads the line only up to
  // it, and it is then an unknown argument.
  std::size_t FirstJoined(const std::vector<std::string>& arguments) const;

  std::unique_ptr<CLI::App> app_;
  std::function<std::string(const std::string&)> unknown_;
  std::vector<std::pair<std::string, std::string>> valued_;  // name, its words when missing
  Take words_;
  std::size_t words_read_ = 0;  // of the arguments CLI11 set aside as no option's
};

}  // namespace ddz::option_reader
