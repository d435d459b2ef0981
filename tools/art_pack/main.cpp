// ddz-art-pack OUT [--dpis 96,120,...] [--icon OUT.ico]: writes the artwork catalogue, drawn at
// each dpi, as an art pack for the Windows build to embed, and the application icon as a .ico.
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <fstream>
#include <iostream>

#include "icon_file.h"
#include "pack_from_catalogue.h"

namespace {

int Usage() {
  std::cerr << "usage: ddz-art-pack OUT [--dpis 96,120,...] [--icon OUT.ico]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The catalogue draws text, which needs a GUI application but no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // An option in the place of OUT (as in --help) would otherwise become the file's name.
  if (argc < 2 || argv[1][0] == '-') return Usage();
  std::vector<int> dpis = ddz::artpack::kDefaultDpis;
  const char* icon_path = nullptr;
  for (int i = 2; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    if (option == "--icon") {
      icon_path = argv[i + 1];
    } else if (option == "--dpis") {
      dpis.clear();
      for (const QString& part : QString(argv[i + 1]).split(',')) {
        bool ok = false;
        const int dpi = part.toInt(&ok);
        if (!ok || dpi < 24 || dpi > 960) return Usage();
        dpis.push_back(dpi);
      }
    } else {
      return Usage();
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
  if (icon_path != nullptr) {
    const QByteArray icon = ddz::artpack::AppIconFile(ddz::artpack::kIconSizes);
    std::ofstream icon_out(icon_path, std::ios::binary | std::ios::trunc);
    icon_out.write(icon.constData(), icon.size());
    icon_out.close();
    if (!icon_out) {
      std::cerr << "ddz-art-pack: cannot write " << icon_path << "\n";
      return 1;
    }
  }
  return 0;
}
