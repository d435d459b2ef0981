/*
 * Tests the handle owner with int pointers as handles and a release function that only lists them,
 * so the number and order of releases can be compared without system objects.
 */
#include "win32/handle_owner.h"

#include <gtest/gtest.h>

#include <vector>

namespace ddz::win32 {
namespace {

// Shared by the tests, so each clears it first.
std::vector<int*> g_released;

struct RecordRelease {
  void operator()(int* handle) const { g_released.push_back(handle); }
};

using Owner = HandleOwner<int*, RecordRelease>;

TEST(HandleOwner, ReleasesEachHandleOnceWhenReplacedAndWhenItGoes) {
  int first = 0;
  int second = 0;
  g_released.clear();
  {
    Owner owner(&first);
    owner.Reset(&second);
    EXPECT_EQ(g_released, std::vector<int*>{&first});
    EXPECT_EQ(owner.get(), &second);
  }
  EXPECT_EQ(g_released, (std::vector<int*>{&first, &second}));
}

TEST(HandleOwner, NeverReleasesNull) {
  g_released.clear();
  {
    Owner owner;
    owner.Reset();
    Owner from_null(nullptr);
  }
  EXPECT_TRUE(g_released.empty());
}

}  // namespace
}  // namespace ddz::win32
