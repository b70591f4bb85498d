#include "png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <exception>

namespace kadris {
namespace {

// What libpng reports back through its callbacks. Plain data only: libpng leaves an error
// by a long jump, which must not pass over anything with a destructor.
struct PngSink {
  std::string* Bytes;
  char Message[160];
};

void OnError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  std::snprintf(sink->Message, sizeof sink->Message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// No exception may cross libpng's C frames: a failed append becomes libpng's own error.
void OnWrite(png_structp png, png_bytep data, std::size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    sink->Bytes->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::exception&) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

struct PngLayout {
  int Width;
  int Height;
  int ColorType;
  const png_color* Palette;  // null for an RGB image
  int PaletteSize;
  const std::uint8_t* Pixels;
  std::size_t Stride;
};

// Only plain data lives in this frame, so the long jump of an error skips nothing.
bool WriteWithLibpng(PngSink& sink, const PngLayout& layout) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, OnWrite, OnFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout.Width), static_cast<png_uint_32>(layout.Height), 8,
               layout.ColorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (layout.Palette != nullptr) {
    png_set_PLTE(png, info, layout.Palette, layout.PaletteSize);
    // Row filters only help smooth gradients; palette indices compress best unfiltered.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  // The fastest level halves the time of the default one; a screen's few colours in long
  // runs still pack to a few kilobytes.
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  for (int y = 0; y < layout.Height; ++y)
    png_write_row(png, const_cast<png_bytep>(layout.Pixels + static_cast<std::size_t>(y) * layout.Stride));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

Status Encode(const PngLayout& layout, std::string& png) {
  png.clear();
  PngSink sink{&png, "out of memory"};
  if (WriteWithLibpng(sink, layout)) return Status::Success();
  png.clear();
  return Status::Failed(sink.Message);
}

}  // namespace

Status EncodePalettePng(const PictureRows& rows, std::string& png) {
  png_color palette[PNG_MAX_PALETTE_LENGTH];
  const int entries = static_cast<int>(std::min<std::size_t>(rows.Palette.size(), PNG_MAX_PALETTE_LENGTH));
  for (int i = 0; i < entries; ++i)
    palette[i] = {rows.Palette[i].Red, rows.Palette[i].Green, rows.Palette[i].Blue};
  return Encode({rows.Width, rows.Height, PNG_COLOR_TYPE_PALETTE, palette, entries, rows.Pixels.data(),
                 static_cast<std::size_t>(rows.Width)},
                png);
}

Status EncodeRgbPng(const RgbImage& image, std::string& png) {
  return Encode({image.Width, image.Height, PNG_COLOR_TYPE_RGB, nullptr, 0, image.Bytes.data(),
                 static_cast<std::size_t>(image.Width) * 3},
                png);
}

}  // namespace kadris
