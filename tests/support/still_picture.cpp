#include "still_picture.h"

namespace ddz::testing {

StillPicture::StillPicture() : backend_([] { return 0; }), capture_(backend_, kClient153) {
  backend_.ShowGameWindow("game", {0, 0, 800, 600});
  window_ = backend_.FindTopLevelWindow("game");
}

void StillPicture::Show(platform::Picture picture) {
  backend_.timeline().Show(0, std::move(picture));
}

}  // namespace ddz::testing
