/*
 * Puts a rendered picture in the picture backend as its game window, opens a capture on it, and
 * reads card rows back through that capture.
 */
#include "client_probe.h"

#include "recognition/client_layout.h"

namespace ddzsim::testing {

ddz::platform::Picture ToPicture(const Image& image) {
  ddz::platform::Picture picture(image.width, image.height);
  picture.bytes() = image.bgra;
  return picture;
}

ClientProbe::ClientProbe(const Image& image)
    : backend_([] { return 0; }), capture_(backend_, ddz::kClient153) {
  backend_.ShowGameWindow(ddz::kClient153.caption, {0, 0, image.width, image.height});
  backend_.timeline().Show(0, ToPicture(image));
  backend_.BeginCapture(backend_.FindTopLevelWindow(ddz::kClient153.caption));
}

// The running capture is ended before the picture changes and another is begun after, so one is
// always open for the next read and for the destructor to end.
void ClientProbe::Show(const Image& image) {
  backend_.EndCapture();
  backend_.timeline().Show(0, ToPicture(image));
  backend_.BeginCapture(backend_.FindTopLevelWindow(ddz::kClient153.caption));
}

ClientProbe::~ClientProbe() {
  backend_.EndCapture();
}

std::optional<std::vector<int>> ClientProbe::ReadRow(ddz::platform::Point glyph, int pitch) {
  ddz::CardList read;
  ddz::CardCode last = ddz::kNoCard;
  if (ddz::ReadCardRow(capture_, glyph.x, glyph.y, pitch, read, last) != ddz::RowResult::kRead) {
    // A failed read discards any cards gathered so far.
    return std::nullopt;
  }
  return std::vector<int>(read.cards.begin(), read.cards.begin() + read.count);
}

}  // namespace ddzsim::testing
