// A window's picture as data: its size, its background picture and its images in z-order, each
// with a name and index ("imgRMCard", 12), a rectangle, a picture, a shown flag and a tooltip.
// Window logic changes a scene and nothing else; a host paints it. The scene remembers which
// rectangles changed so that a host repaints only those.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/picture_id.h"

namespace ddz::scene {

// An image's place in its scene; images added later lie above those added earlier.
using ImageId = int;

struct SceneImage {
  std::string name;
  int index = 0;
  Point pos;
  Size size;
  PictureId picture;
  bool shown = true;
  std::string tooltip;

  Rect bounds() const { return {pos.x, pos.y, pos.x + size.width, pos.y + size.height}; }
};

class Scene {
 public:
  Scene(Size size, PictureId background) : size_(size), background_(background) {}

  Size size() const { return size_; }
  PictureId background() const { return background_; }

  // Adds an image above every image added so far. Its size is the picture's unless given. A name
  // and index the scene holds already is refused with std::logic_error, as Get refuses one it
  // does not hold: two images of one name would leave the second out of reach of every Get.
  ImageId Add(std::string name, int index, Point pos, PictureId picture, bool shown,
              Size size = {});
  // The image of that name and index; nothing when the scene has none.
  std::optional<ImageId> Find(std::string_view name, int index = 0) const;
  // Find for an image the window logic knows is there.
  ImageId Get(std::string_view name, int index = 0) const;

  const SceneImage& image(ImageId id) const { return images_.at(static_cast<size_t>(id)); }
  const std::vector<SceneImage>& images() const { return images_; }

  // Each setter marks the rectangles it changes, and does nothing when nothing changes.
  void SetShown(ImageId id, bool shown);
  void SetPicture(ImageId id, PictureId picture);
  // Gives the image a picture and that picture's size.
  void SetPictureAndSize(ImageId id, PictureId picture);
  void MoveTo(ImageId id, Point pos);
  void SetTooltip(ImageId id, std::string tooltip);

  // The topmost shown image containing `p` (window pixels, edges inclusive on the left and top),
  // which is what receives a press there; nothing over bare background.
  std::optional<ImageId> TopmostAt(Point p) const;
  // The tooltip shown at `p`: the topmost shown image's, when it has one.
  std::string TooltipAt(Point p) const;

  // The rectangles changed since the last call, clipped to the scene; the whole scene on the
  // first call.
  std::vector<Rect> TakeDamage();
  // Told after each change, so that a host can schedule a repaint.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  SceneImage& mutable_image(ImageId id) { return images_.at(static_cast<size_t>(id)); }
  void Damage(const Rect& r);

  Size size_;
  PictureId background_;
  std::vector<SceneImage> images_;
  std::vector<Rect> damage_;
  bool painted_once_ = false;
  std::function<void()> listener_;
};

}  // namespace ddz::scene
