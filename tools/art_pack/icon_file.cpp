/*
 * Builds an icon file in memory: the catalogue's icon is rendered and compressed to PNG once per
 * requested size, then a header, a directory and the images are written out. The images come first
 * in the work because each directory entry needs its image's length and position.
 */
#include "icon_file.h"

#include <QBuffer>
#include <QImage>

#include "art/catalogue.h"

namespace ddz::artpack {
namespace {

// Low byte first, as the format wants: 0x1234 is written as 34 12.
void Put16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
}

void Put32(QByteArray& out, qint64 v) {
  Put16(out, static_cast<int>(v & 0xffff));
  Put16(out, static_cast<int>((v >> 16) & 0xffff));
}

}  // namespace

QByteArray AppIconFile(const std::vector<int>& sizes) {
  const scene::PictureId icon{scene::Art::kAppIcon, 0};
  const int natural = scene::PictureSize(icon).width;
  std::vector<QByteArray> pngs;
  for (const int size : sizes) {
    QImage image = art::Render(icon, static_cast<qreal>(size) / natural);
    image.setDevicePixelRatio(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    pngs.push_back(png);
  }
  // ICONDIR, then one ICONDIRENTRY per image, then the images.
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<int>(sizes.size()));
  // Images start after the 6-byte header and 16 bytes per entry, at 134 for eight sizes. A first
  // image of 500 bytes puts the second at 634, so the final loop must append them in entry order.
  qint64 offset = 6 + 16 * static_cast<qint64>(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const int side = sizes[i] >= 256 ? 0 : sizes[i];  // 0 stands for 256
    out.append(static_cast<char>(side));
    out.append(static_cast<char>(side));
    out.append('\0');  // no palette
    out.append('\0');
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, pngs[i].size());
    Put32(out, offset);
    offset += pngs[i].size();
  }
  for (const QByteArray& png : pngs) out.append(png);
  return out;
}

}  // namespace ddz::artpack
