#include "frames_writer.h"

#include <QImage>
#include <cstdio>
#include <filesystem>

#include "show_player.h"
#include "sim/renderer.h"

namespace ddztable {

bool WriteFrames(TableShow& show, double speed, const std::string& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    *error = dir + ": cannot be created (" + ec.message() + ")";
    return false;
  }
  ddzsim::Image image;
  while (std::optional<ShownScene> shown = show.Next()) {
    ddzsim::RenderTable(shown->scene, image);
    char name[32];
    std::snprintf(name, sizeof name, "%06lld.png",
                  static_cast<long long>(ScaledMs(shown->at_ms, speed)));
    // Written with the toolkit's own encoder, never the counter's: the pictures stand for a
    // screen recording made by any other program.
    const QImage picture(image.bgra.data(), image.width, image.height, image.width * 4,
                         QImage::Format_RGB32);
    const std::string path = (std::filesystem::path(dir) / name).string();
    if (!picture.save(QString::fromStdString(path), "PNG")) {
      *error = path + ": cannot be written";
      return false;
    }
  }
  return true;
}

}  // namespace ddztable
