// Paints the stand-in client's client area for one TableScene.
#pragma once

#include "sim/image.h"
#include "sim/table_layout.h"
#include "sim/table_scene.h"

namespace ddzsim {

Image RenderTable(const TableScene& scene);
// Paints into `into`, reusing its buffer when it already has the client's size.
void RenderTable(const TableScene& scene, Image& into);

}  // namespace ddzsim
