// Loading a 1024 x 1024 RGBA PNG as a texture with its mipmaps, timed next to
// a plain libpng decode of the same file in the same run. The loader's extra
// work (mapping, gamma set-up, transparent-colour fill, mipmaps, upload)
// should keep it within 1.5 times the plain decode.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/tests/bitmap_files.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace {

// The largest side the loader accepts for a texture.
constexpr int kSize = 1024;

// A texture-like image: smooth shading, fine grain and a transparent hole.
std::vector<unsigned char> make_image() {
  std::vector<unsigned char> rgba((std::size_t)kSize * kSize * 4);
  // A fixed seed gives the same image, and so the same decoding work, in every run.
  unsigned seed = 12345;
  for (int y = 0; y < kSize; y++)
    for (int x = 0; x < kSize; x++) {
      seed = seed * 1103515245u + 12345u;
      // Grain is 0 to 23, taken from the upper bits because the low bits of such a generator
      // repeat quickly. Red then stays within 20 to 163, so no channel wraps round a byte.
      const int grain = (int)((seed >> 16) % 24);
      unsigned char* p = &rgba[((std::size_t)y * kSize + x) * 4];
      p[0] = (unsigned char)(80 + 60 * std::sin(x * 0.013) + grain);
      p[1] = (unsigned char)(100 + 50 * std::cos(y * 0.021) + grain);
      p[2] = (unsigned char)(60 + (x + y) / 32 + grain / 2);
      // Alpha is 0 inside a circle of radius 150 about (700, 300), which gives the loader's
      // transparent-colour fill something to do.
      const int dx = x - 700, dy = y - 300;
      p[3] = dx * dx + dy * dy < 150 * 150 ? 0 : 255;
    }
  return rgba;
}

struct setup {
  bitmap_files::folder files;
  std::string path;
  bool gl = false;
  setup() {
    path = files.dir + "bench.png";
    std::vector<unsigned char> img = make_image();
    // Stored with gamma 1/2.2, the colours need no correction for a 2.2 display.
    bitmap_files::write_rgba_png(path, kSize, kSize, img.data(), 1.0 / 2.2);
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    app_path = bmp_path = files.dir;
    // Setting 4 keeps an ordinary texture at full size; at 3 the loader would handle only 512 x
    // 512 texels.
    mnw.tex_res = 4;
    const char* d = std::getenv("DISPLAY");
    // Without a display this stays false and only the texture benchmark is skipped.
    gl = d && *d && OS_create_window("Solvanes", 64, 64, 32) && OS_make_gl_current();
    for (int& t : o_tex) t = -1;
    ren.num_tex_units = 1;
    tex_clamp_avail = 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops so
// that its cost is not measured.
setup& world() {
  static setup s;
  return s;
}

void BM_PlainLibpngDecode(benchmark::State& state) {
  setup& s = world();
  std::vector<unsigned char> out((std::size_t)kSize * kSize * 4);
  std::vector<png_bytep> rows(kSize);
  // The rows point into one buffer made beforehand, so its allocation is not timed.
  for (int y = 0; y < kSize; y++) rows[y] = &out[(std::size_t)y * kSize * 4];
  for (auto _ : state) {
    std::FILE* f = std::fopen(s.path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here. The three handles are set before this point
    // and not changed until the clean-up, so they are still valid for it.
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_read_struct(&png, &info, nullptr);
      std::fclose(f);
      state.SkipWithError("libpng failed");
      break;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PlainLibpngDecode)->Unit(benchmark::kMillisecond);

void BM_LoadTextureWithMipmaps(benchmark::State& state) {
  setup& s = world();
  if (!s.gl) {
    state.SkipWithError("no X display for the OpenGL context");
    return;
  }
  for (auto _ : state) {
    if (OGL_texbmp(tex_load, 505, filt_bright_alpha_mip, "bench.png") != 1) {
      state.SkipWithError("load failed");
      break;
    }
    // Waits for OpenGL to complete the upload, which would otherwise fall partly outside the
    // measured time.
    glFinish();
  }
}
BENCHMARK(BM_LoadTextureWithMipmaps)->Unit(benchmark::kMillisecond);

}  // namespace
