#include "tsJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg ends the process on a damaged file unless the error handler jumps back.
struct TFehler {
    jpeg_error_mgr Mgr;
    std::jmp_buf Sprung;
};

void FehlerAusgang(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<TFehler*>(cinfo->err)->Sprung, 1);
}

} // namespace

std::array<int, 3> TJpegBild::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Breite || y >= Hoehe) return {-1, -1, -1};
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite) + static_cast<std::size_t>(x)) * 3;
    return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
}

namespace {

// Decodes into bild (which lives in the caller's frame, so a jump back from the error handler
// leaves it intact); false on a damaged file.
bool Dekodiere(FILE* f, TJpegBild& bild)
{
    jpeg_decompress_struct cinfo;
    TFehler fehler;
    cinfo.err = jpeg_std_error(&fehler.Mgr);
    fehler.Mgr.error_exit = FehlerAusgang;
    if (setjmp(fehler.Sprung)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    bild.Breite = static_cast<int>(cinfo.output_width);
    bild.Hoehe = static_cast<int>(cinfo.output_height);
    const std::size_t zeile = static_cast<std::size_t>(cinfo.output_width) * 3;
    bild.Rgb.resize(zeile * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW p = bild.Rgb.data() + zeile * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

TJpegBild LeseJpeg(const std::string& fn)
{
    TJpegBild bild;
    FILE* f = std::fopen(fn.c_str(), "rb");
    if (!f) return bild;
    const bool ok = Dekodiere(f, bild);
    std::fclose(f);
    return ok ? bild : TJpegBild{};
}
