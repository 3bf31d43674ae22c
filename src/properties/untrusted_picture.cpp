#include "properties/untrusted_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace vitrine {

QImage decodeUntrustedPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureAllocationLimitMiB);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kPictureMaxSide || size.height() > kPictureMaxSide)) return {};
    QImage image;
    if (!reader.read(&image)) return {};
    // The size a reader tells beforehand may not be the picture's: a GIF
    // says its first frame's and is as large as its screen.
    if (image.width() > kPictureMaxSide || image.height() > kPictureMaxSide) return {};
    return image;
}

}  // namespace vitrine
