/*
 * Finds the art pack among the running program's own resources and opens it in place. The pack's
 * entries point straight into the resource memory, so no copy is made.
 */
#include "ui/win32/embedded_art.h"

#include <windows.h>

namespace ddz::ui {

std::optional<raster::ArtPack> EmbeddedArtPack(int resource_id, std::string& error) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(resource_id), RT_RCDATA);
  HGLOBAL loaded = found != nullptr ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) {
    error = "the program's pictures are missing (no art pack resource)";
    return std::nullopt;
  }
  // The length comes from the resource's handle, since LockResource returns only a pointer.
  const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(data),
                                            SizeofResource(nullptr, found));
  std::optional<raster::ArtPack> pack = raster::ArtPack::Open(bytes, error);
  if (!pack) error = "the program's pictures are damaged: " + error;
  return pack;
}

}  // namespace ddz::ui
