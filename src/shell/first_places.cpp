/*
 * Works out where the windows go at a first start, placing the main window, then the game window's
 * room, then history and replay. Each place joins a list of taken rectangles that the later ones
 * avoid.
 */
#include "shell/first_places.h"

#include <vector>

#include "layout/history_window_layout.h"
#include "layout/main_window_layout.h"
#include "layout/replay_window_layout.h"
#include "screens/fit_place.h"
#include "screens/free_spot.h"
#include "shell/counter_app.h"

namespace ddz {
namespace {

scene::Rect At(scene::Point p, scene::Size size) {
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}

}  // namespace

FirstPlaces LayOutFirstPlaces(scene::WindowHost& main_host) {
  const std::vector<scene::Rect> areas = main_host.WorkAreas();
  FirstPlaces first;
  first.main = PixelsOf(DefaultRecord(SettingsRecord::kMainWindow));
  const scene::Size main_size = layout::main_window::kSize;
  // Null when the host reports no monitors; the main, history and replay windows then keep their
  // default places unchecked.
  const scene::Rect* area =
      areas.empty() ? nullptr : &screens::NearestArea(At(first.main, main_size), areas);
  if (area != nullptr) first.main = screens::InsideArea(first.main, main_size, *area);
  const scene::Rect main = At(first.main, main_size);

  // Worked in screen pixels: a main window corner at (300, 40) puts the game at (306, 40), and its
  // room ends at (1312, 669). The room is then converted to host units for the list.
  const scene::Point main_corner = main_host.ToScreenPixels({main.right, main.top});
  first.game = {main_corner.x + kFirstPlaceGap, main_corner.y};
  const scene::Point room_start = main_host.FromScreenPixels(first.game);
  const scene::Point room_end = main_host.FromScreenPixels(
      {first.game.x + kGameWindowRoom.width, first.game.y + kGameWindowRoom.height});
  std::vector<scene::Rect> taken{main, {room_start.x, room_start.y, room_end.x, room_end.y}};

  const auto place = [&](SettingsRecord record, scene::Size size) {
    const scene::Point wanted = PixelsOf(DefaultRecord(record));
    scene::Point p = wanted;
    if (area != nullptr) {
      // With no free spot, the window is still brought inside the area, even if it overlaps
      // another.
      p = screens::FreeSpot(wanted, size, *area, taken, kFirstPlaceGap)
              .value_or(screens::InsideArea(wanted, size, *area));
    }
    taken.push_back(At(p, size));
    return p;
  };
  first.history = place(SettingsRecord::kHistoryWindow, layout::history_window::kSize);
  first.replay = place(SettingsRecord::kReplayWindow, layout::replay_window::kSize);
  return first;
}

}  // namespace ddz
