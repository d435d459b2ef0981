/*
 * Checks the owners of GDI objects and device contexts by keeping the raw handle and asking GDI
 * about it once the owner's scope has ended.
 */
#include "win32/gdi_handles.h"

#include <gtest/gtest.h>

namespace ddz::win32 {
namespace {

// GDI forgets a deleted handle: its type is then none.
bool Alive(HGDIOBJ handle) {
  return GetObjectType(handle) != 0;
}

TEST(GdiObject, DeletesItsObjectWhenItGoes) {
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  ASSERT_TRUE(Alive(bitmap));
  { const Bitmap owner(bitmap); }
  EXPECT_FALSE(Alive(bitmap));
}

TEST(MemoryDc, IsAMemoryContextUntilItGoes) {
  HDC dc = nullptr;
  {
    const MemoryDc memory;
    dc = memory.get();
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
  }
  EXPECT_FALSE(Alive(dc));
}

TEST(WindowDc, OfNoWindowIsTheScreens) {
  const WindowDc screen(nullptr);
  ASSERT_NE(screen.get(), nullptr);
  EXPECT_EQ(GetObjectType(screen.get()), static_cast<DWORD>(OBJ_DC));
  // A context for the null window covers the screen, so its width must agree with the system's
  // figure for the primary display.
  EXPECT_EQ(GetDeviceCaps(screen.get(), HORZRES), GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace
}  // namespace ddz::win32
