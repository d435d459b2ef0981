// An environment variable set for one scope and restored (or removed) at its end.
#pragma once

#include <optional>
#include <string>

namespace ddz::testing {

class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> before_;
};

}  // namespace ddz::testing
