#include "platform/Jpeg.h"

#include "platform/ScopeExit.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

#include <jerror.h>

namespace quadrell {
namespace {

constexpr JDIMENSION MaxSide = 8192;

/// Encoders write about ten scans. A tiny file with thousands would keep the decoder busy for hours.
constexpr int MaxScans = 64;

struct TDecoder {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    jpeg_progress_mgr Progress{};
    std::jmp_buf Escape{};
    bool EndMarkerMissing = false;
};

TDecoder& GetDecoder(j_common_ptr Info) {
    return *static_cast<TDecoder*>(Info->client_data);
}

/// Takes the place of libjpeg's own handler, which ends the process.
[[noreturn]] void Escape(j_common_ptr Info) {
    std::longjmp(GetDecoder(Info).Escape, 1);
}

/// After most warnings libjpeg would go on and make up the missing pixels.
void OnMessage(j_common_ptr Info, int Level) {
    const int Code = Info->err->msg_code;
    // At the end of the data it supplies an end marker. It warns again if it then needs more.
    if (Code == JWRN_JPEG_EOF && !std::exchange(GetDecoder(Info).EndMarkerMissing, true))
        return;
    const bool Harmless = Code == JWRN_EXTRANEOUS_DATA || Code == JWRN_JFIF_MAJOR || Code == JWRN_ADOBE_XFORM ||
                          Code == JWRN_NOT_SEQUENTIAL;
    if (Level < 0 && !Harmless)
        Escape(Info);
}

void OnProgress(j_common_ptr Info) {
    if (GetDecoder(Info).Info.input_scan_number > MaxScans)
        Escape(Info);
}

/// libjpeg does not warn of data that ends between two scans, or anywhere in an arithmetic-coded one.
bool IsSurelyWhole(const jpeg_decompress_struct& Info) {
    for (int Component = 0; Component < Info.num_components; ++Component) {
        if (!Info.comp_info[Component].quant_table) // set by the component's first scan
            return false;
        if (Info.progressive_mode &&
            std::ranges::any_of(Info.coef_bits[Component], [](int BitsToCome) { return BitsToCome != 0; }))
            return false;
    }
    return !Info.arith_code;
}

/// The jump skips destructors, so everything that has one belongs to the caller.
bool Decode(TDecoder& Decoder, std::string_view Data, TRgbImage& Image) {
    jpeg_decompress_struct& Info = Decoder.Info;
    if (setjmp(Decoder.Escape) != 0)
        return false;

    jpeg_create_decompress(&Info);
    Info.progress = &Decoder.Progress;
    jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(Data.data()), Data.size());
    jpeg_read_header(&Info, TRUE);
    if (Info.image_width > MaxSide || Info.image_height > MaxSide)
        return false;

    Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&Info);
    Image.Width = static_cast<int>(Info.output_width);
    Image.Height = static_cast<int>(Info.output_height);
    const std::size_t Stride = std::size_t{Info.output_width} * 3;
    Image.Samples.reserve(Stride * Info.output_height);
    while (Info.output_scanline < Info.output_height) {
        Image.Samples.resize(Stride * (Info.output_scanline + 1));
        JSAMPROW Row = &Image.Samples[Stride * Info.output_scanline];
        jpeg_read_scanlines(&Info, &Row, 1);
    }
    return !Decoder.EndMarkerMissing || IsSurelyWhole(Info);
}

} // namespace

std::optional<TRgbImage> DecodeJpeg(std::string_view Data) {
    TDecoder Decoder;
    Decoder.Info.err = jpeg_std_error(&Decoder.Errors);
    Decoder.Info.client_data = &Decoder;
    Decoder.Errors.error_exit = Escape;
    Decoder.Errors.emit_message = OnMessage;
    Decoder.Progress.progress_monitor = OnProgress;
    const TScopeExit Release([&] { jpeg_destroy_decompress(&Decoder.Info); });

    TRgbImage Image;
    if (!Decode(Decoder, Data, Image))
        return std::nullopt;
    return Image;
}

} // namespace quadrell
