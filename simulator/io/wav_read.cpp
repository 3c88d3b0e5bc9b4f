#include "simulator/io/wav_read.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

uint32_t u32(const unsigned char* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }
unsigned u16(const unsigned char* p) { return (unsigned)p[0] | (unsigned)p[1] << 8; }

bool refuse(std::string lines[4], const std::string& l1, const std::string& l2, const std::string& l3 = "",
            const std::string& l4 = "") {
  lines[0] = l1;
  lines[1] = l2;
  lines[2] = l3;
  lines[3] = l4;
  return false;
}

// Where the bytes come from: memory, or a file read only where needed so
// that the samples go straight into their block.
struct memory_source {
  const unsigned char* p;
  bool read(size_t at, size_t n, unsigned char* dst) const {
    std::memcpy(dst, p + at, n);
    return true;
  }
};
struct file_source {
  std::FILE* f;
  // The file's first bytes, read at once: the chunk headers lie there, and
  // the samples of a small file too.
  unsigned char head[16384];
  size_t in_head = 0;
  explicit file_source(std::FILE* file) : f(file) { in_head = std::fread(head, 1, sizeof head, f); }
  bool read(size_t at, size_t n, unsigned char* dst) const {
    const size_t from_head = at < in_head ? std::min(n, in_head - at) : 0;
    if (from_head) std::memcpy(dst, head + at, from_head);
    if (from_head == n) return true;
    const size_t rest = at + from_head;
    return std::fseek(f, (long)rest, SEEK_SET) == 0 && std::fread(dst + from_head, 1, n - from_head, f) == n - from_head;
  }
};

// The chunk with this id from `pos` on, walking by the chunks' sizes (odd
// sizes are followed by a pad byte). `at` gets the offset of its size field.
enum find_result { FOUND, MISSING, NO_SIZE };
template <typename S>
find_result find_chunk(const S& src, size_t size, size_t pos, const char* id, size_t* at) {
  unsigned char h[8];
  while (pos + 4 <= size) {
    if (pos + 8 > size) return src.read(pos, 4, h) && std::memcmp(h, id, 4) == 0 ? NO_SIZE : MISSING;
    if (!src.read(pos, 8, h)) return MISSING;
    const uint32_t len = u32(h + 4);
    if (std::memcmp(h, id, 4) == 0) {
      *at = pos + 4;
      return FOUND;
    }
    pos += 8 + (size_t)len + (len & 1u);
  }
  return MISSING;
}

template <typename S>
bool parse(const S& src, size_t size, const std::string& shown, wav_data* out, std::string lines[4]) {
  unsigned char head[12];
  if (size < 4 || !src.read(0, 4, head) || std::memcmp(head, "RIFF", 4) != 0)
    return refuse(lines, "This is not a RIFF file.", shown);
  if (size < 12 || !src.read(8, 4, head + 8) || std::memcmp(head + 8, "WAVE", 4) != 0)
    return refuse(lines, "This is not a WAVE file.", shown);
  size_t at = 0;
  switch (find_chunk(src, size, 12, "fmt ", &at)) {
    case MISSING: return refuse(lines, "WAVE file has no fmt chunk.", shown);
    case NO_SIZE: return refuse(lines, "Failed to read format size.", shown);
    case FOUND: break;
  }
  unsigned char fmt[20];
  if (!src.read(at, 4, fmt)) return refuse(lines, "Failed to read format size.", shown);
  const uint32_t fmt_len = u32(fmt);
  // Only the first 16 bytes matter; longer records (extensible headers) carry more after them.
  if (fmt_len < 16 || size - (at + 4) < 16 || !src.read(at + 4, 16, fmt))
    return refuse(lines, "Failed to read format chunk opening sound.", shown);
  const unsigned tag = u16(fmt), channels = u16(fmt + 2), block = u16(fmt + 12), bits = u16(fmt + 14);
  const uint32_t rate = u32(fmt + 4), avg = u32(fmt + 8);
  // The mixer plays 8-bit and 16-bit PCM, mono or stereo; other layouts are refused as not PCM.
  if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16))
    return refuse(lines, "The sound file is not a PCM file!", "It must be!", "", shown);
  if (rate != 22050)
    return refuse(lines,
                  "This sound is not saved at 22050 hz! WAVs must be saved at 22050 hz! Open this sound with "
                  "any sound editing program and save it with a frequency of 22050 hz!",
                  "Any sound editor can convert it: open the file, set the sample rate to 22050 Hz and "
                  "save it as PCM.",
                  "Notify the designer of this airplane that their sounds are not all saved at 22050 hz, like "
                  "they must be!",
                  shown);
  const size_t after_fmt = at + 4 + (size_t)fmt_len + (fmt_len & 1u);
  switch (find_chunk(src, size, after_fmt, "data", &at)) {
    case MISSING: return refuse(lines, "WAVE file has no data chunk.", shown);
    case NO_SIZE: return refuse(lines, "Failed to read data size.", shown);
    case FOUND: break;
  }
  unsigned char size_field[4];
  if (!src.read(at, 4, size_field)) return refuse(lines, "Failed to read data size.", shown);
  const uint32_t len = u32(size_field);
  if (len == 0) return refuse(lines, "The sound-file data chunk has no data.", shown);
  // Checked against the file before anything is allocated.
  if ((uint64_t)len > (uint64_t)(size - (at + 4))) return refuse(lines, "Failed to read data chunk opening sound.", shown);
  out->data.resize(len);
  if (!src.read(at + 4, len, out->data.data())) {
    out->data.clear();
    return refuse(lines, "Failed to read data chunk opening sound.", shown);
  }
  out->channels = (int)channels;
  out->bits = (int)bits;
  const uint32_t frame = block ? block : channels * bits / 8;
  out->bytes_per_sec = avg ? avg : frame * 22050u;
  return true;
}

}  // namespace

bool wav_parse(const unsigned char* p, size_t size, const std::string& shown, wav_data* out,
               std::string lines[4]) {
  return parse(memory_source{p}, size, shown, out, lines);
}

bool wav_read(const std::string& platform_path, wav_data* out, std::string lines[4]) {
  std::FILE* f = std::fopen(platform_path.c_str(), "rb");
  if (!f) return refuse(lines, "Cannot open a certain sound file!", platform_path);
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::rewind(f);
  const file_source src(f);
  const bool ok = parse(src, size > 0 ? (size_t)size : 0, platform_path, out, lines);
  std::fclose(f);
  return ok;
}
