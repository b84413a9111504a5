// Sample files for the overlay editor. Everything in them is made up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quadrell::samples {

/// Image-ID blocks with a value for every item of the default definition that is not reduced away.
std::string MakeCtBlock();
std::string MakeScanoBlock();

struct TGrayPicture {
    int Side = 0;
    std::vector<std::uint8_t> Levels;
};

TGrayPicture DrawPhantomSlice();
TGrayPicture DrawScanogram();
std::string EncodeJpeg(TGrayPicture Picture, bool Progressive = false);

/// Puts the sample files and the definitions into the installation whose Bin is the current directory.
void Install();

} // namespace quadrell::samples
