/*
 * Encodes small gray pictures, damages or patches the bytes, and checks that DecodeJpeg returns
 * either a full RGB picture or nothing. Baseline and progressive data must behave alike.
 */
#include "platform/Jpeg.h"

#include "Samples.h"

#include <gtest/gtest.h>

namespace quadrell::test {
namespace {

std::string MakeGray(bool Progressive) {
    return samples::EncodeJpeg({16, std::vector<std::uint8_t>(256, 200)}, Progressive);
}

TEST(Jpeg, GrayPicturesLoadWhetherProgressiveOrNot) {
    for (const bool Progressive : {false, true}) {
        const TRgbImage Image = DecodeJpeg(MakeGray(Progressive)).value();
        EXPECT_EQ(Image.Width, 16);
        EXPECT_EQ(Image.Samples, std::vector<std::uint8_t>(16 * 16 * 3, 200));
    }
}

TEST(Jpeg, OnlyTheEndMarkerMayBeCutOff) {
    samples::TGrayPicture Pattern{16, {}};
    // The squares wrap at 256 and give uneven levels, so lost picture data would change the
    // result.
    for (int Pixel = 0; Pixel < 256; ++Pixel)
        Pattern.Levels.push_back(static_cast<std::uint8_t>(Pixel * Pixel));
    for (const bool Progressive : {false, true}) {
        const std::string Whole = samples::EncodeJpeg(Pattern, Progressive);
        for (std::size_t Cut = 1; Cut <= Whole.size(); ++Cut) {
            const auto Image = DecodeJpeg(Whole.substr(0, Whole.size() - Cut));
            // The end marker FF D9 is two bytes long; a third missing byte belongs to the picture
            // data.
            ASSERT_EQ(Image.has_value(), Cut <= 2) << Cut << " bytes cut, progressive " << Progressive;
            EXPECT_TRUE(!Image || Image->Samples == DecodeJpeg(Whole).value().Samples);
        }
    }
}

TEST(Jpeg, DamagedOrOversizedDataGivesNoPictureAndTheProcessLivesOn) {
    const std::string Sound = samples::EncodeJpeg(samples::DrawPhantomSlice());
    EXPECT_FALSE(DecodeJpeg("no picture"));
    EXPECT_FALSE(DecodeJpeg(Sound.substr(0, Sound.size() / 2)));

    // The square has enough blocks for either strip of 8 rows, so only the limit tells them apart.
    const auto MakeStrip = [](const char* HeightAndWidth) {
        // Five bytes after the start of the FF C0 marker come height and width, two bytes each.
        // The explicit 4 keeps their zero bytes.
        std::string Data = samples::EncodeJpeg({264, std::vector<std::uint8_t>(264 * 264, 200)});
        return Data.replace(Data.find("\xFF\xC0") + 5, 4, HeightAndWidth, 4);
    };
    // 0x2000 is 8192, the widest accepted; 8193 is refused.
    EXPECT_TRUE(DecodeJpeg(MakeStrip("\x00\x08\x20\x00")));
    EXPECT_FALSE(DecodeJpeg(MakeStrip("\x00\x08\x20\x01")));
}

} // namespace
} // namespace quadrell::test
