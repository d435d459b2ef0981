/*
 * Keeps a scene's images in one vector, where an image's id is its index: images are appended and
 * not removed or reordered, so an id stays good and a higher one lies above a lower. The setters
 * pass the rectangles they affect to Damage, which clips and records them and calls the listener.
 * TakeDamage hands that record to the painter and empties it; until its first call nothing is
 * recorded or announced.
 */
#include "scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ddz::scene {

ImageId Scene::Add(std::string name, int index, Point pos, PictureId picture, bool shown,
                   Size size) {
  if (Find(name, index)) {
    throw std::logic_error("scene has image " + name + " " + std::to_string(index) + " already");
  }
  SceneImage image;
  image.name = std::move(name);
  image.index = index;
  image.pos = pos;
  // A size counts as given only when both sides are positive: 80 by 0 falls back to the picture's
  // own size.
  image.size = (size.width > 0 && size.height > 0) ? size : PictureSize(picture);
  image.picture = picture;
  image.shown = shown;
  images_.push_back(std::move(image));
  const ImageId id = static_cast<ImageId>(images_.size() - 1);
  if (shown) Damage(images_.back().bounds());
  return id;
}

std::optional<ImageId> Scene::Find(std::string_view name, int index) const {
  for (size_t i = 0; i < images_.size(); ++i) {
    if (images_[i].name == name && images_[i].index == index) return static_cast<ImageId>(i);
  }
  return std::nullopt;
}

ImageId Scene::Get(std::string_view name, int index) const {
  const auto id = Find(name, index);
  if (!id) throw std::logic_error("scene has no image " + std::string(name));
  return *id;
}

void Scene::SetShown(ImageId id, bool shown) {
  SceneImage& image = mutable_image(id);
  if (image.shown == shown) return;
  image.shown = shown;
  // Hiding uncovers the same rectangle that showing fills, so either way it is marked, with no
  // test of the flag.
  Damage(image.bounds());
}

void Scene::SetPicture(ImageId id, PictureId picture) {
  SceneImage& image = mutable_image(id);
  if (image.picture == picture) return;
  image.picture = picture;
  if (image.shown) Damage(image.bounds());
}

void Scene::SetPictureAndSize(ImageId id, PictureId picture) {
  SceneImage& image = mutable_image(id);
  const Size size = PictureSize(picture);
  if (image.picture == picture && image.size == size) return;
  if (image.shown) Damage(image.bounds());
  image.picture = picture;
  // A picture without a width leaves the image at its old size.
  if (size.width > 0) image.size = size;
  if (image.shown) Damage(image.bounds());
}

void Scene::MoveTo(ImageId id, Point pos) {
  SceneImage& image = mutable_image(id);
  if (image.pos == pos) return;
  // The old rectangle must be repainted to uncover what lay beneath, and the new one to draw the
  // image there, so Damage runs on both sides of the change.
  if (image.shown) Damage(image.bounds());
  image.pos = pos;
  if (image.shown) Damage(image.bounds());
}

void Scene::SetTooltip(ImageId id, std::string tooltip) {
  mutable_image(id).tooltip = std::move(tooltip);
}

std::optional<ImageId> Scene::TopmostAt(Point p) const {
  // Testing before the decrement lets the unsigned index reach 0 and stop there, and skips the
  // loop for an empty scene.
  for (size_t i = images_.size(); i-- > 0;) {
    if (images_[i].shown && images_[i].bounds().Contains(p)) return static_cast<ImageId>(i);
  }
  return std::nullopt;
}

std::string Scene::TooltipAt(Point p) const {
  const auto id = TopmostAt(p);
  return id ? image(*id).tooltip : std::string();
}

std::vector<Rect> Scene::TakeDamage() {
  if (!painted_once_) {
    painted_once_ = true;
    damage_.clear();
    return {Rect{0, 0, size_.width, size_.height}};
  }
  std::vector<Rect> out;
  out.swap(damage_);
  return out;
}

void Scene::Damage(const Rect& r) {
  // In a 200 by 100 scene, bounds of (-10, 90, 20, 110) become (0, 90, 20, 100); a rectangle
  // wholly outside comes out empty or inverted and is dropped without calling the listener.
  const Rect clipped{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, size_.width),
                     std::min(r.bottom, size_.height)};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
  if (!painted_once_) return;  // the first paint covers everything anyway
  damage_.push_back(clipped);
  if (listener_) listener_();
}

}  // namespace ddz::scene
