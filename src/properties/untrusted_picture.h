#pragma once
// Pictures from the network are untrusted bytes: decoded within limits of
// size and memory, so that no answer can make the editor take more.

#include <QByteArray>
#include <QImage>

namespace vitrine {

// The most memory one picture may take while it is decoded, and the longest
// side it may have.
inline constexpr int kPictureAllocationLimitMiB = 64;
inline constexpr int kPictureMaxSide = 16384;

// The picture in an answer, or a null image when the bytes are no picture or
// one too large to show.
QImage decodeUntrustedPicture(const QByteArray& bytes);

}  // namespace vitrine
