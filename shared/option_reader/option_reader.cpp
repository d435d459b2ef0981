#include "option_reader.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace ddz::option_reader {
namespace {

// The first wrong argument, thrown out of CLI11's reading by the option that meets it.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// An answer such as --help reached: the rest is not read.
struct Ended {};

}  // namespace

OptionReader::OptionReader(std::function<std::string(const std::string&)> unknown)
    : app_(std::make_unique<CLI::App>()), unknown_(std::move(unknown)) {
  app_->set_help_flag();  // the programs say their own help
  // Arguments that are no option are set aside in order, and looked at by the next option read
  // (and at the end), so that a wrong one is said before any wrong value after it.
  app_->allow_extras();
}

OptionReader::~OptionReader() = default;

void OptionReader::Switch(const std::string& names, std::function<void()> given, bool ends) {
  app_->add_option(names,
                   [this, given = std::move(given), ends](const CLI::results_t&) {
                     TakeWordsBefore();
                     given();
                     if (ends) throw Ended{};
                     return true;
                   })
      ->expected(0)
      ->trigger_on_parse();
}

void OptionReader::Valued(const std::string& name, std::string missing, Take take) {
  valued_.emplace_back(name, std::move(missing));
  app_->add_option(name,
                   [this, take = std::move(take)](const CLI::results_t& results) {
                     TakeWordsBefore();
                     if (std::string wrong = take(results.at(0)); !wrong.empty()) {
                       throw Refusal(wrong);
                     }
                     return true;
                   })
      ->expected(1)
      ->trigger_on_parse();  // each time it is given, the last time counting
}

void OptionReader::Words(Take take) {
  words_ = std::move(take);
}

void OptionReader::TakeWordsBefore() {
  const std::vector<std::string> set_aside = app_->remaining();
  for (; words_read_ < set_aside.size(); ++words_read_) {
    const std::string& word = set_aside[words_read_];
    if (!words_ || (!word.empty() && word[0] == '-')) throw Refusal(unknown_(word));
    if (std::string wrong = words_(word); !wrong.empty()) throw Refusal(wrong);
  }
}

std::size_t OptionReader::FirstJoined(const std::vector<std::string>& arguments) const {
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (std::any_of(valued_.begin(), valued_.end(),
                    [&arg](const auto& option) { return option.first == arg; })) {
      ++i;  // its value, whatever it looks like
      continue;
    }
    const bool with_value = arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos;
    const bool run_together = arg.size() > 2 && arg[0] == '-' && arg[1] != '-';
    if (with_value || run_together) break;
  }
  return i;
}

std::string OptionReader::Read(const std::vector<std::string>& arguments) {
  words_read_ = 0;
  const std::size_t joined = std::min(FirstJoined(arguments), arguments.size());
  const std::vector<std::string> read(arguments.begin(),
                                      arguments.begin() + static_cast<std::ptrdiff_t>(joined));
  try {
    app_->parse(std::vector<std::string>(read.rbegin(), read.rend()));
    TakeWordsBefore();
    if (joined < arguments.size()) return unknown_(arguments[joined]);
  } catch (const Refusal& refusal) {
    return refusal.what();
  } catch (const Ended&) {
    return "";
  } catch (const CLI::ArgumentMismatch& mismatch) {
    // A value is the next argument whatever it is, so only the last argument can lack one.
    try {
      TakeWordsBefore();
    } catch (const Refusal& refusal) {
      return refusal.what();
    }
    for (const auto& [name, words] : valued_) {
      if (!read.empty() && read.back() == name) return words;
    }
    return mismatch.what();
  } catch (const CLI::ParseError& error) {
    return error.what();
  }
  return "";
}

}  // namespace ddz::option_reader
