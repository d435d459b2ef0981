/*
 * Shows that the owner closes its event: GetHandleInformation accepts the raw handle before the
 * owner's scope and must reject it afterwards.
 */
#include "win32/kernel_handle.h"

#include <gtest/gtest.h>

namespace ddz::win32 {
namespace {

TEST(KernelHandle, ClosesItsHandleWhenItGoes) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD flags = 0;
  ASSERT_TRUE(GetHandleInformation(event, &flags));
  { const KernelHandle owner(event); }
  EXPECT_FALSE(GetHandleInformation(event, &flags));
}

}  // namespace
}  // namespace ddz::win32
