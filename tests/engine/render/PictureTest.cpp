/*
 * Encodes a small picture as PNG in memory, decodes it and compares all six pixels, then hands the
 * decoder bytes that are no PNG.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/render/Picture.h"

namespace slurpkin {
namespace {

TEST(Picture, PngBytesReadBackToTheSamePixelsTheRightWayUp) {
    Picture picture(3, 2, Pixel{10, 20, 30, 255});
    // Opposite corners get their own colours, so swapped rows or columns would show.
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(2, 1) = {0, 0, 128, 128};
    const Picture read = Picture::DecodePng(picture.EncodePng());
    ASSERT_EQ(read.Width(), 3);
    ASSERT_EQ(read.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(read.At(x, y), picture.At(x, y)) << x << "," << y;
}

TEST(Picture, BytesThatAreNoPictureThrow) {
    EXPECT_THROW(Picture::DecodePng("not a picture"), std::runtime_error);
    EXPECT_THROW(Picture::DecodePng(""), std::runtime_error);
}

}  // namespace
}  // namespace slurpkin
