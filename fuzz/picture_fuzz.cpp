// The decoder of pictures from the network on any bytes: no crash, and a
// picture only within the side and memory limits.
#include "properties/untrusted_picture.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage image = vitrine::decodeUntrustedPicture(bytes);
    if (image.isNull()) return 0;
    if (image.width() > vitrine::kPictureMaxSide || image.height() > vitrine::kPictureMaxSide) std::abort();
    if (image.sizeInBytes() > qsizetype{vitrine::kPictureAllocationLimitMiB} * 1024 * 1024) std::abort();
    return 0;
}
