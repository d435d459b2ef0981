// Finding the game window by its exact caption, with and without a window manager.
#include <gtest/gtest.h>

#include <functional>

#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::kNoWindow;

class WindowSearchTest : public X11Test {
 protected:
  platform::WindowHandle Find() { return backend_->FindTopLevelWindow(kCaption); }
  // Searches until the window manager has caught up with the last change.
  platform::WindowHandle FindWithin(platform::WindowHandle expected) {
    WaitUntil([&] { return Find() == expected; });
    return Find();
  }
};

TEST_F(WindowSearchTest, NoWindowWithTheCaptionFindsNothing) {
  x_.CreateWindow({10, 10, 110, 110}, "another program");
  EXPECT_EQ(Find(), kNoWindow);
}

TEST_F(WindowSearchTest, OnlyTheExactCaptionMatches) {
  for (const std::string& similar :
       {std::string("斗地主1.5"), kCaption + "0", " " + kCaption, kCaption + " ",
        std::string("斗地主"), std::string("斗地主1.54")}) {
    x_.CreateWindow({10, 10, 110, 110}, similar);
  }
  const xcb_window_t game = x_.CreateWindow({10, 10, 110, 110}, kCaption);
  EXPECT_EQ(FindWithin(game), game);
  x_.Destroy(game);
  EXPECT_EQ(FindWithin(kNoWindow), kNoWindow) << "a similar caption was taken for the game's";
}

TEST_F(WindowSearchTest, OfTwoWindowsWithTheCaptionTheFirstIsUsed) {
  const xcb_window_t first = x_.CreateWindow({10, 10, 110, 110}, kCaption);
  const xcb_window_t second = x_.CreateWindow({200, 10, 300, 110}, kCaption);
  EXPECT_EQ(FindWithin(first), first);
  x_.Destroy(first);
  EXPECT_EQ(FindWithin(second), second);
}

TEST_F(WindowSearchTest, AWindowTheManagerDoesNotManageIsFoundToo) {
  // Like a window mapped before the manager started: a top-level window all the same.
  const xcb_window_t w = x_.CreateUnmappedWindow({10, 10, 110, 110}, kCaption);
  x_.SetOverrideRedirect(w);
  x_.Map(w);
  ASSERT_TRUE(x_.WaitViewable(w));
  EXPECT_EQ(FindWithin(w), w);
}

TEST_F(WindowSearchTest, ACaptionSetAfterMappingIsFound) {
  const xcb_window_t w = x_.CreateWindow({10, 10, 110, 110}, "");
  EXPECT_EQ(Find(), kNoWindow);
  x_.SetNetWmName(w, kCaption);
  EXPECT_EQ(FindWithin(w), w);
}

TEST_F(WindowSearchTest, NetWmNameOutranksWmName) {
  struct Case {
    const char* what;
    std::optional<std::string> net_wm_name;
    std::string wm_name;
    bool utf8_wm_name;
    bool found;
  };
  const Case cases[] = {
      {"WM_NAME alone in UTF-8", std::nullopt, kCaption, true, true},
      {"the UTF-8 bytes typed as Latin-1", std::nullopt, kCaption, false, false},
      {"_NET_WM_NAME differs", "斗地主 1.53", kCaption, true, false},
      {"_NET_WM_NAME matches", kCaption, "Dou Di Zhu", false, true},
  };
  for (const Case& c : cases) {
    const xcb_window_t w = x_.CreateWindow({10, 10, 110, 110}, "");
    if (c.net_wm_name) x_.SetNetWmName(w, *c.net_wm_name);
    x_.SetWmName(w, c.wm_name, c.utf8_wm_name);
    EXPECT_EQ(FindWithin(c.found ? w : kNoWindow), c.found ? w : kNoWindow) << c.what;
    x_.Destroy(w);
    FindWithin(kNoWindow);
  }
}

TEST_F(WindowSearchTest, ALatin1WmNameIsReadAsLatin1) {
  const xcb_window_t w = x_.CreateWindow({10, 10, 110, 110}, "");
  x_.SetWmName(w, "Caf\xe9", false);
  WaitUntil([&] { return backend_->FindTopLevelWindow("Café") == w; });
  EXPECT_EQ(backend_->FindTopLevelWindow("Café"), w);
  EXPECT_EQ(backend_->FindTopLevelWindow("Caf\xe9"), kNoWindow);
}

TEST_F(WindowSearchTest, AWindowDestroyedAndMadeAgainIsFoundAgain) {
  const xcb_window_t first = x_.CreateWindow({10, 10, 110, 110}, kCaption);
  ASSERT_EQ(FindWithin(first), first);
  x_.Destroy(first);
  EXPECT_EQ(FindWithin(kNoWindow), kNoWindow);
  EXPECT_EQ(backend_->WindowRect(first), std::nullopt);
  const xcb_window_t again = x_.CreateWindow({10, 10, 110, 110}, kCaption);
  EXPECT_EQ(FindWithin(again), again);
  EXPECT_NE(again, first);
}

// With a window manager's client list and DAMAGE's events, a window found once is kept while
// nothing that could change the answer happens; each change below must still be seen. Finding
// none is kept with the events alone (the next test); a window found only in the tree is not.
TEST_F(WindowSearchTest, AFoundWindowIsKeptUntilSomethingThatMattersChanges) {
  // Searches again until an answer is served without asking the server; without the list and
  // the events, every search asks.
  const auto expect_kept = [&](platform::WindowHandle expected, const char* what) {
    ASSERT_EQ(FindWithin(expected), expected) << what;
    const auto served = [&] {
      const int searches = backend_->WindowSearches();
      return Find() == expected && backend_->WindowSearches() == searches;
    };
    if (backend_->UsesDamage() && (managed() || expected == kNoWindow)) {
      EXPECT_TRUE(WaitUntil(served)) << what;
    } else {
      EXPECT_FALSE(served()) << what;
    }
  };
  const xcb_window_t other = x_.CreateWindow({10, 10, 110, 110}, "another program");
  const xcb_window_t game = x_.CreateWindow({200, 10, 300, 110}, kCaption);
  expect_kept(game, "found");

  x_.SetNetWmName(other, kCaption);
  expect_kept(other, "an earlier window took the caption");
  x_.SetNetWmName(other, "another program");
  expect_kept(game, "the earlier window gave it up");

  x_.SetNetWmName(game, "斗地主1.54");
  expect_kept(kNoWindow, "the game's caption changed");
  x_.SetNetWmName(game, kCaption);
  expect_kept(game, "the game's caption came back");

  const xcb_window_t later = x_.CreateWindow({400, 10, 500, 110}, kCaption);
  expect_kept(game, "a later window with the caption is not the first");
  x_.Destroy(game);
  expect_kept(later, "the game window went");
}

// With DAMAGE's events, finding no window is kept while the windows the search walked stay as they
// were, so that a screen without the game costs a search nothing; each change that could give
// the game a window must still be seen.
TEST_F(WindowSearchTest, FindingNoneIsKeptUntilAWindowCouldHaveTheCaption) {
  struct Change {
    const char* what;
    // What is on the screen before; the window changed.
    std::function<xcb_window_t()> before;
    // Changes it; the window then found.
    std::function<xcb_window_t(xcb_window_t)> change;
  };
  const Change changes[] = {
      {"a window is made with the caption", [] { return XCB_NONE; },
       [&](xcb_window_t) {
         return x_.CreateWindow({400, 10, 500, 110}, kCaption);
       }},
      {"a window without a caption takes it",
       [&] {
         return x_.CreateWindow({10, 10, 110, 110}, "");
       },
       [&](xcb_window_t w) {
         x_.SetNetWmName(w, kCaption);
         return w;
       }},
      {"another program's window takes it",
       [&] {
         return x_.CreateWindow({10, 10, 110, 110}, "another program");
       },
       [&](xcb_window_t w) {
         x_.SetNetWmName(w, kCaption);
         return w;
       }},
      {"a window with it is made inside one without a caption",
       [&] {
         return x_.CreateWindow({10, 10, 110, 110}, "");
       },
       [&](xcb_window_t w) { return x_.CreateChildWindow(w, kCaption); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const xcb_window_t window = c.before();
    ASSERT_EQ(FindWithin(kNoWindow), kNoWindow);
    const int searches = backend_->WindowSearches();
    EXPECT_EQ(Find(), kNoWindow);
    EXPECT_EQ(backend_->WindowSearches() - searches, backend_->UsesDamage() ? 0 : 1);
    const xcb_window_t found = c.change(window);
    EXPECT_EQ(FindWithin(found), found);
    x_.Destroy(found);
    if (window != XCB_NONE && window != found) x_.Destroy(window);
  }
}

}  // namespace
}  // namespace ddz::testing
