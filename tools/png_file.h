// An 8-bit RGBA PNG written by the data tools, rows from the top, with the
// gAMA chunk the program's image loader expects (1/2.2 unless told); and
// any PNG read back as 8-bit RGBA for the checks of what they wrote.
//
// The images are written for reading speed, not size: every start decodes
// well over a hundred of them, and rows stored unfiltered at the fastest
// deflate level inflate several times faster than the smallest encoding
// (the data tree's files came out no larger, the pixels are the same).
#pragma once

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

inline bool write_rgba_png_file(const std::string& path, int w, int h, const unsigned char* rgba,
                                int gamma_times_100000 = 45455) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_gAMA_fixed(png, info, gamma_times_100000);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < h; y++) png_write_row(png, const_cast<png_bytep>(rgba + (std::size_t)y * w * 4));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

// Reads any PNG as 8-bit RGBA rows from the top (grey and palette expanded,
// 16 bits cut, opaque alpha added where there is none); its gAMA value in
// *gamma (0 without one). False when the file is missing or no PNG.
inline bool read_rgba_png_file(const std::string& path, int* w, int* h, std::vector<unsigned char>* px,
                               double* gamma = nullptr) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  *w = (int)png_get_image_width(png, info);
  *h = (int)png_get_image_height(png, info);
  if (gamma && !png_get_gAMA(png, info, gamma)) *gamma = 0.0;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  px->assign((std::size_t)*w * (std::size_t)*h * 4, 0);
  std::vector<png_bytep> rows((std::size_t)*h);
  for (int y = 0; y < *h; y++) rows[(std::size_t)y] = px->data() + (std::size_t)y * (std::size_t)*w * 4;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}
