// The input is a sample picture.
#include "Fuzzing.h"
#include "ui/Bitmap.h"

namespace quadrell::test {

void Fuzz(std::string_view Input) {
    if (const auto Image = DecodeJpeg(Input)) {
        Require(Image->Width <= 8192 && Image->Height <= 8192, "a picture is within the limit");
        const ui::TBitmap Stretched({24, 24}, *Image);
    }
}

} // namespace quadrell::test
