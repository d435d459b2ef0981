// ddz-art-pack OUT [--dpis 96,120,...]: writes the artwork catalogue, drawn at each dpi, as an
// art pack for the Windows build to embed.
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <fstream>
#include <iostream>

#include "pack_from_catalogue.h"

namespace {

int Usage() {
  std::cerr << "usage: ddz-art-pack OUT [--dpis 96,120,...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The catalogue draws text, which needs a GUI application but no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 4) return Usage();
  std::vector<int> dpis = ddz::artpack::kDefaultDpis;
  if (argc == 4) {
    if (std::string(argv[2]) != "--dpis") return Usage();
    dpis.clear();
    for (const QString& part : QString(argv[3]).split(',')) {
      bool ok = false;
      const int dpi = part.toInt(&ok);
      if (!ok || dpi < 24 || dpi > 960) return Usage();
      dpis.push_back(dpi);
    }
  }
  const std::vector<std::uint8_t> pack =
      ddz::raster::WriteArtPack(ddz::artpack::CataloguePictures(dpis));
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
  out.close();
  if (!out) {
    std::cerr << "ddz-art-pack: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
