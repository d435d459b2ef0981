// A folder of the running test's own, emptied before the test uses it.
#pragma once

#include <filesystem>

namespace ddz::testing {

// `base`/<the running test's name>, created empty.
std::filesystem::path FreshTestDir(const std::filesystem::path& base);

}  // namespace ddz::testing
