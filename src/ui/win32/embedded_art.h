// The art pack linked into the program as a resource, so that the Windows build shows the same
// pictures as the Linux one without drawing them.
#pragma once

#include <optional>
#include <string>

#include "ui/raster/art_pack.h"

namespace ddz::ui {

// The pack in the program's RCDATA resource `resource_id`; nothing, with `error` saying why, when
// the resource is missing or is not a pack. The resource stays mapped for the program's life.
std::optional<raster::ArtPack> EmbeddedArtPack(int resource_id, std::string& error);

}  // namespace ddz::ui
