/*
 * Builds an empty per-test folder under a base path; callable only while a gtest test is running.
 */
#include "test_dir.h"

#include <gtest/gtest.h>

namespace ddz::testing {

std::filesystem::path FreshTestDir(const std::filesystem::path& base) {
  const std::filesystem::path dir =
      base / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // A folder that does not exist yet is no error here.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace ddz::testing
