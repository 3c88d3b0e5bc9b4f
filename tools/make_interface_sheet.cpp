// Writes the interface sheet "interface.png": a 512 x 512 RGBA image from
// which the frame takes its interface colours (texels counted from the
// bottom-left corner, as the image loader stores rows bottom first).
//
// Usage: make_interface_sheet <output.png>
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int SIZE = 512;

struct texel {
  int x, y;
  unsigned char r, g, b;
};

// The interface colours 30 to 43 at the texels the frame reads them from.
const texel colours[] = {
    {319, 155, 92, 102, 115},   // 30 window background
    {319, 147, 40, 44, 52},     // 31 dark edge
    {319, 139, 140, 150, 160},  // 32
    {319, 131, 200, 206, 214},  // 33 light edge
    {319, 123, 230, 232, 236},  // 34 menu text
    {319, 115, 60, 120, 200},   // 36
    {319, 107, 90, 170, 90},    // 37
    {319, 99, 200, 80, 70},     // 38
    {319, 91, 20, 20, 24},      // 39 alert text
    {319, 83, 170, 180, 190},   // 40
    {319, 75, 250, 250, 250},   // 41
    {319, 67, 16, 16, 20},      // 42 help text
    {395, 115, 255, 200, 0},    // 43
    {395, 107, 135, 138, 144},  // 35 between the dark edge and the menu text
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_interface_sheet <output.png>\n");
    return 2;
  }
  std::vector<unsigned char> img((size_t)SIZE * SIZE * 4);
  for (size_t i = 0; i < img.size(); i += 4) {
    img[i] = 92;
    img[i + 1] = 102;
    img[i + 2] = 115;
    img[i + 3] = 255;
  }
  for (const texel& t : colours) {
    unsigned char* p = &img[((size_t)(SIZE - 1 - t.y) * SIZE + t.x) * 4];  // file rows run top down
    p[0] = t.r;
    p[1] = t.g;
    p[2] = t.b;
  }

  FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    std::fprintf(stderr, "make_interface_sheet: cannot write %s\n", argv[1]);
    std::fclose(f);
    return 1;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, SIZE, SIZE, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Stored for a display gamma of 2.2, so the loader takes the values as they are.
  png_set_gAMA(png, info, 1.0 / 2.2);
  png_write_info(png, info);
  for (int r = 0; r < SIZE; r++) png_write_row(png, &img[(size_t)r * SIZE * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 ? 0 : 1;
}
