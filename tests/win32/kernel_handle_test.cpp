#include "win32/kernel_handle.h"

#include <gtest/gtest.h>

namespace ddz::win32 {
namespace {

bool Open(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

TEST(KernelHandle, ClosesWhatItHeldWhenResetAndWhenItGoes) {
  HANDLE first = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE second = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(Open(first));
  ASSERT_TRUE(Open(second));
  {
    KernelHandle owner(first);
    owner.Reset(second);
    EXPECT_FALSE(Open(first));
    EXPECT_TRUE(Open(second));
    EXPECT_EQ(owner.get(), second);
  }
  EXPECT_FALSE(Open(second));
}

}  // namespace
}  // namespace ddz::win32
