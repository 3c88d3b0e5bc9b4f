// PNG and BMP images read by the image loader into the scratch image, as a
// plain read and as a reduced texture.
#pragma once

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"

inline void fuzz_image(const char* name, const uint8_t* data, size_t size) {
  fuzz::quiet_alerts();
  static const bool ready = [] {
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    mnw.tex_res = 4;
    return true;
  }();
  (void)ready;
  app_path = bmp_path = fuzz::work_folder();
  fuzz::put_file(name, data, size);
  fuzz::guarded([&] { OGL_texbmp(tex_plain, 500, filt_linear, name); });
}
