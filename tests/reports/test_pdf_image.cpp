/*
 * Checks how bitmap pictures get into a PDF: the copying of their rows, the dictionary that
 * describes them and the operators that place them on a page. Rows stay in the bottom-up order of
 * a DIB from copy to placement, and the negative height in the placement matrix turns the picture
 * upright. The dictionaries treat one value or colour as transparent through their mask.
 */
#include <gtest/gtest.h>

#include "reports/pdf_content.h"
#include "reports/pdf_image.h"

namespace {

struct RowsCase {
    int bits;
    int width;
    int dibRowBytes;
    int pdfRowBytes;
};

class ImageRows : public testing::TestWithParam<RowsCase> {};

// Two rows: the alignment bytes are dropped and rows keep their memory order.
TEST_P(ImageRows, DropTheAlignmentBytes)
{
    PdfImage image{.bits = GetParam().bits, .width = GetParam().width, .height = 2};
    // Besides returning the size, this stores it in the image, which the buffers below are sized
    // from.
    ASSERT_EQ(ComputeImageSize(image), 2 * GetParam().dibRowBytes);
    EXPECT_EQ(image.size, 2 * GetParam().dibRowBytes);
    std::vector<uint8_t> dib(size_t(image.size));
    for (size_t i = 0; i < dib.size(); ++i)
        dib[i] = uint8_t(i + 1);
    // The source bytes count up from 1 and stay far below 0xEE, so a byte that was not copied
    // cannot pass for a copied one.
    std::vector<uint8_t> out(dib.size(), 0xEE);
    const int written = CopyImageRows(dib.data(), out.data(), image);
    const int row = GetParam().pdfRowBytes;
    ASSERT_EQ(written, 2 * row);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < row; ++i) {
            // At 24 bits a DIB holds blue, green, red and the PDF wants red first, so each group
            // of three is reversed: output bytes 0, 1, 2, 3 come from 2, 1, 0, 5.
            const int source = r * GetParam().dibRowBytes + (image.bits == 24 ? i / 3 * 3 + 2 - i % 3 : i);
            EXPECT_EQ(out[size_t(r * row + i)], dib[size_t(source)]) << r << " " << i;
        }
}

// DIB rows are filled up to four bytes: 100 pixels of 1 bit need 13 bytes and take 16, 3 pixels of
// 24 bits need 9 and take 12.
INSTANTIATE_TEST_SUITE_P(Depths, ImageRows,
                         testing::Values(RowsCase{1, 100, 16, 13}, RowsCase{4, 5, 4, 3}, RowsCase{8, 5, 8, 5},
                                         RowsCase{24, 3, 12, 9}));

// Leaves the rows empty, since the dictionary is made from the size, depth and colour table.
DibPicture Picture(int bits, std::vector<DibColour> palette = {})
{
    DibPicture p;
    p.bits = bits;
    p.width = 7;
    p.height = 3;
    p.palette = std::move(palette);
    return p;
}

TEST(ImageDictionaries, DescribeEachDepth)
{
    std::vector<DibColour> sixteen(16, DibColour{0x12, 0xAB, 0x05});
    std::string hex16;
    for (int i = 0; i < 16; ++i)
        hex16 += "12AB05 ";
    // The 15 after DeviceRGB is the highest index, not the count. The mask holds a lowest and a
    // highest value, so [15 15] leaves out the last entry whatever its colour.
    EXPECT_EQ(ImageDictionary(Picture(4, sixteen)),
              "/Width 7\r\n/Height 3\r\n/BitsPerComponent 4\r\n/ColorSpace [ /Indexed /DeviceRGB 15 <" + hex16 +
                  ">\r\n]/Mask [15 15] \r\n");
    const std::string head = "/Width 7\r\n/Height 3\r\n/BitsPerComponent 8\r\n/ColorSpace [ /Indexed /DeviceRGB 255 <";
    const std::string tail = ">\r\n]/Mask [255 255] \r\n";
    std::string hex256;
    for (int i = 0; i < 256; ++i)
        hex256 += "000000 ";
    EXPECT_EQ(ImageDictionary(Picture(8, std::vector<DibColour>(256))), head + hex256 + tail);
    EXPECT_EQ(ImageDictionary(Picture(24)), "/Width 7\r\n/Height 3\r\n/BitsPerComponent 8\r\n/ColorSpace /DeviceRGB "
                                            "\r\n/Mask [255 255 255 255 255 255]\r\n");
}

// Value 1 is white and left out; a picture whose colour table has white first
// is decoded the other way round, so it is not printed inverted.
TEST(ImageDictionaries, TwoColourPicturesFollowTheirColourTable)
{
    const DibColour black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(ImageDictionary(Picture(1, {black, white})),
              "/Width 7\r\n/Height 3\r\n/BitsPerComponent 1 \r\n/ColorSpace /DeviceGray \r\n/Mask [1 1]\r\n");
    // The mask is compared with the stored values before Decode swaps them, so white is 0 here and
    // the mask changes along with the table.
    EXPECT_EQ(ImageDictionary(Picture(1, {white, black})),
              "/Width 7\r\n/Height 3\r\n/BitsPerComponent 1 \r\n/ColorSpace /DeviceGray \r\n/Decode [1 0]\r\n"
              "/Mask [0 0]\r\n");
}

struct PlacementCase {
    const char* name;
    PdfImage image;
    ImagePlacement box;
    std::string drawn;
};

class ImagePlacements : public testing::TestWithParam<PlacementCase> {};

TEST_P(ImagePlacements, DrawIntoTheirBox)
{
    PdfContent content;
    const ImagePlacement& b = GetParam().box;
    PlaceImage(content, GetParam().image, b.image, b.x, b.y, b.width, b.height);
    EXPECT_EQ(content.Bytes(), GetParam().drawn);
}

// With fit set, the picture keeps its shape and is centred: 800 x 400 in a box of 550 becomes 550
// x 275 and moves down by 137.5, giving y = 841.49 - 1177.5 * 0.28333 = 507.87. Without it the box
// is filled. Here y counts downwards as a positive number, and picture 3 is called /im4 because
// names start at 1. A box of size 0 must give zeros, not a failed division.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ImagePlacements,
    testing::Values(
        PlacementCase{"wide_photo_lowered", {.width = 800, .height = 400, .fit = 1}, {3, 1100, 1040, 550, 550},
                      "q \r\n1 0 0 1 311.66 507.87 cm\r\n155.83 0 0 -77.92 0 0 cm\r\n/im4 Do\r\nQ\r\n"},
        PlacementCase{"tall_photo_moved_right", {.width = 400, .height = 800, .fit = 1}, {3, 1100, 1040, 550, 550},
                      "q \r\n1 0 0 1 350.62 546.83 cm\r\n77.92 0 0 -155.83 0 0 cm\r\n/im4 Do\r\nQ\r\n"},
        PlacementCase{"stretched", {.width = 800, .height = 400, .fit = 0}, {0, 50, 0, 500, 150},
                      "q \r\n1 0 0 1 14.17 841.49 cm\r\n141.66 0 0 -42.50 0 0 cm\r\n/im1 Do\r\nQ\r\n"},
        PlacementCase{"box_of_no_size", {.width = 8, .height = 4, .fit = 1}, {0, 50, 0, 0, 0},
                      "q \r\n1 0 0 1 14.17 841.49 cm\r\n0.00 0 0 0.00 0 0 cm\r\n/im1 Do\r\nQ\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
