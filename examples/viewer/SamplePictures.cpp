/*
 * Draws two square grey pictures out of ellipses and packs a picture as a JPEG file in memory.
 * Each ellipse adds its level to a sheet of floating-point sums, and only the finished sums are
 * cut to 0 to 255, so shapes may overlap, darken or overshoot on the way. One routine serves both
 * the flat cut and the see-through view, which differ in how the level falls off towards the edge.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>

#include <jpeglib.h>

namespace quadrell::samples {
namespace {

constexpr int Side = 512;

/// Adds Level to what lies beneath it.
struct TEllipse {
    // Centre and radii are in pixels. Positive degrees turn the shape clockwise, as Y grows
    // downwards. A negative Level darkens.
    double X, Y, RadiusX, RadiusY, Degrees, Level;
};

enum class TView { Slice, Projection };

void Add(std::vector<double>& Levels, const TEllipse& Shape, TView View) {
    const double Sine = std::sin(Shape.Degrees * std::numbers::pi / 180);
    const double Cosine = std::cos(Shape.Degrees * std::numbers::pi / 180);
    // The larger radius bounds the shape at any tilt.
    const double Reach = std::max(Shape.RadiusX, Shape.RadiusY);
    // Keeps the loops inside the picture, so a shape may stick out of it.
    const auto Hold = [](double Value) { return std::clamp(static_cast<int>(Value), 0, Side); };
    for (int Y = Hold(Shape.Y - Reach); Y < Hold(Shape.Y + Reach + 1); ++Y)
        for (int X = Hold(Shape.X - Reach); X < Hold(Shape.X + Reach + 1); ++X) {
            // U and V are measured along the shape's own axes, in radii: U * U + V * V is 1 on the
            // outline.
            const double U = ((X - Shape.X) * Cosine + (Y - Shape.Y) * Sine) / Shape.RadiusX;
            const double V = ((Y - Shape.Y) * Cosine - (X - Shape.X) * Sine) / Shape.RadiusY;
            // This is 1 in the centre and 0 on the outline and beyond. With a Reach of 130, a
            // slice has its full level from 3 / 130 = 0.023 upwards. Halfway to the outline Depth
            // is 0.75, and a projection has 0.87 of its level.
            const double Depth = std::max(1 - U * U - V * V, 0.0);
            // A slice is even, with an edge about a pixel wide. A projection is brightest where the body is thickest.
            Levels[Y * Side + X] +=
                Shape.Level * (View == TView::Slice ? std::min(Depth * Reach / 3, 1.0) : std::sqrt(Depth));
        }
}

TGrayPicture Draw(const std::vector<TEllipse>& Shapes, TView View) {
    std::vector<double> Levels(std::size_t{Side} * Side);
    for (const TEllipse& Shape : Shapes)
        Add(Levels, Shape, View);
    TGrayPicture Picture{Side, {}};
    for (const double Level : Levels)
        Picture.Levels.push_back(static_cast<std::uint8_t>(std::clamp(Level, 0.0, 255.0)));
    return Picture;
}

} // namespace

// The second ellipse lowers the inside of the first from 235 to 105 and leaves a bright rim; the
// two tilted ones take it down to 35.
TGrayPicture DrawPhantomSlice() {
    return Draw({{256, 256, 98, 130, 0, 235},
                 {256, 258, 91, 121, 0, -130},
                 {285, 256, 15, 42, 18, -70},
                 {226, 256, 21, 54, -18, -70},
                 {256, 206, 28, 34, 0, 35},
                 {256, 243, 6, 6, 0, 40},
                 {256, 270, 6, 6, 0, 40},
                 {245, 338, 6, 4, 0, 60},
                 {257, 338, 3, 3, 0, 60},
                 {266, 338, 3, 6, 0, 60}},
                TView::Slice);
}

TGrayPicture DrawScanogram() {
    std::vector<TEllipse> Shapes{{256, 105, 46, 58, 0, 190},   {256, 98, 40, 45, 0, -70},  {256, 176, 26, 32, 0, 70},
                                 {256, 315, 104, 128, 0, 135}, {256, 222, 130, 32, 0, 60}, {211, 290, 34, 66, 6, -85},
                                 {301, 290, 34, 66, -6, -85},  {272, 322, 32, 28, 30, 45}, {134, 312, 19, 96, 6, 100},
                                 {378, 312, 19, 96, -6, 100}};
    for (int Vertebra = 0; Vertebra < 18; ++Vertebra)
        Shapes.push_back({256, 170 + Vertebra * 15.0, 10, 7, 0, 60});
    // Direction mirrors both place and tilt: the first pair is centred at 210 and 302, tilted by
    // -16 and 16 degrees.
    for (int Rib = 0; Rib < 8; ++Rib)
        for (const double Direction : {-1, 1})
            Shapes.push_back({256 + Direction * 46, 236 + Rib * 18.0, 40, 4, Direction * 16, 38});
    return Draw(Shapes, TView::Projection);
}

std::string EncodeJpeg(TGrayPicture Picture, bool Progressive) {
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    // The standard handler ends the process on a fatal error, so the calls below return no status
    // to check. It must be in place before the compressor is created.
    Info.err = jpeg_std_error(&Errors);
    jpeg_create_compress(&Info);
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    // Given a null buffer, the library allocates the memory itself and enlarges it as needed.
    jpeg_mem_dest(&Info, &Buffer, &Size);

    Info.image_width = Info.image_height = Picture.Side;
    Info.input_components = 1;
    Info.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the colour space set above, and would undo a quality or progression
    // chosen earlier.
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, 92, TRUE);
    if (Progressive)
        jpeg_simple_progression(&Info);
    jpeg_start_compress(&Info, TRUE);
    for (JSAMPROW Row = Picture.Levels.data(); Info.next_scanline < Info.image_height; Row += Picture.Side)
        jpeg_write_scanlines(&Info, &Row, 1);
    jpeg_finish_compress(&Info);
    jpeg_destroy_compress(&Info);

    // The returned string is a copy, so the library's buffer is freed here, even if the copying
    // throws.
    const std::unique_ptr<void, void (*)(void*)> Owner(Buffer, std::free);
    return {reinterpret_cast<const char*>(Buffer), Size};
}

} // namespace quadrell::samples
