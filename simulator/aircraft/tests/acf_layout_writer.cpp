// Writes an aircraft design file whose body holds a distinct value in every
// field, for the layout check that reads it back with Python's struct module:
//
//   acf_layout_writer <file path>
//
// Field k (in record order) holds k * 1000 + (element index % 1000) in every
// int32 element, k + 0.25 in every float, the letter 'A' + k % 26 in every
// character of a text (its last byte zero) and k % 100 + 1 in every byte flag.
// is_APL is 0 and path the file's own path, as the writer stores them.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_fields.h"
#include "simulator/aircraft/acf_io.h"

namespace {

int g_k = 0, g_e = 0;

void fill(int32_t& x) { x = g_k * 1000 + (g_e++ % 1000); }
void fill(float& x) { x = (float)g_k + 0.25f; }
void fill(signed char& x) { x = (signed char)(g_k % 100 + 1); }
template <std::size_t N>
void fill(char (&text)[N]) {
  std::memset(text, 'A' + g_k % 26, N - 1);
  text[N - 1] = 0;
}
template <typename T, std::size_t N>
void fill(T (&a)[N]) {
  for (T& x : a) fill(x);
}

void ignore_alert(const alert_record&) {}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: acf_layout_writer <file path>\n");
    return 2;
  }
  ALERT_set_sink(ignore_alert);  // the design checks may well object
  veh_body_struct& b = veh_body(veh[0]);
#define F(n)  \
  g_e = 0;    \
  fill(b.n);  \
  g_k++;
  ACF_BODY_FIELDS(F)
#undef F
  std::memset(b.ICAO_pad, 0, sizeof b.ICAO_pad);
  std::memset(b.path, 0, sizeof b.path);
  std::strncpy(b.path, argv[1], sizeof b.path - 1);
  return IO_acf(ACF_IO_WRITE, 0, 0) == 1 ? 0 : 1;
}
