// The application icon as a Windows .ico file, for the Windows program's resources: the
// catalogue's icon drawn at each size Windows shows, each kept as a PNG inside the file.
#pragma once

#include <QByteArray>
#include <vector>

namespace ddz::artpack {

inline const std::vector<int> kIconSizes = {16, 20, 24, 32, 40, 48, 64, 256};

// The .ico file of the application icon at these sizes (each 1..256 pixels).
QByteArray AppIconFile(const std::vector<int>& sizes);

}  // namespace ddz::artpack
