#include "simulator/io/wav_read.h"

#include <cstdio>
#include <cstddef>
#include <cstring>
#include <utility>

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

// The chunk with this id from `pos` on, walking by the chunks' sizes (odd
// sizes are followed by a pad byte). `at` gets the offset of its size field.
enum find_result { FOUND, MISSING, NO_SIZE };
find_result find_chunk(const unsigned char* p, size_t size, size_t pos, const char* id, size_t* at) {
  while (pos + 4 <= size) {
    if (pos + 8 > size) return std::memcmp(p + pos, id, 4) == 0 ? NO_SIZE : MISSING;
    const uint32_t len = u32(p + pos + 4);
    if (std::memcmp(p + pos, id, 4) == 0) {
      *at = pos + 4;
      return FOUND;
    }
    pos += 8 + (size_t)len + (len & 1u);
  }
  return MISSING;
}

}  // namespace

namespace {

// Checks the file's bytes and finds its data: the layout into *out, the
// data's offset and size into *at and *len.
bool wav_check(const unsigned char* p, size_t size, const std::string& shown, wav_data* out, size_t* data_at,
               uint32_t* data_len, std::string lines[4]) {
  if (size < 4 || std::memcmp(p, "RIFF", 4) != 0) return refuse(lines, "This is not a RIFF file.", shown);
  if (size < 12 || std::memcmp(p + 8, "WAVE", 4) != 0) return refuse(lines, "This is not a WAVE file.", shown);
  size_t at = 0;
  switch (find_chunk(p, size, 12, "fmt ", &at)) {
    case MISSING: return refuse(lines, "WAVE file has no fmt chunk.", shown);
    case NO_SIZE: return refuse(lines, "Failed to read format size.", shown);
    case FOUND: break;
  }
  const uint32_t fmt_len = u32(p + at);
  const unsigned char* fmt = p + at + 4;
  // Only the first 16 bytes matter; longer records (extensible headers) carry more after them.
  if (fmt_len < 16 || size - (at + 4) < 16) return refuse(lines, "Failed to read format chunk opening sound.", shown);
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
  switch (find_chunk(p, size, after_fmt, "data", &at)) {
    case MISSING: return refuse(lines, "WAVE file has no data chunk.", shown);
    case NO_SIZE: return refuse(lines, "Failed to read data size.", shown);
    case FOUND: break;
  }
  const uint32_t len = u32(p + at);
  if (len == 0) return refuse(lines, "The sound-file data chunk has no data.", shown);
  if ((uint64_t)len > (uint64_t)(size - (at + 4))) return refuse(lines, "Failed to read data chunk opening sound.", shown);
  out->channels = (int)channels;
  out->bits = (int)bits;
  const uint32_t frame = block ? block : channels * bits / 8;
  out->bytes_per_sec = avg ? avg : frame * 22050u;
  *data_at = at + 4;
  *data_len = len;
  return true;
}

}  // namespace

bool wav_parse(const unsigned char* p, size_t size, const std::string& shown, wav_data* out,
               std::string lines[4]) {
  size_t at = 0;
  uint32_t len = 0;
  if (!wav_check(p, size, shown, out, &at, &len, lines)) return false;
  out->data.assign(p + at, p + at + len);
  return true;
}

bool wav_read(const std::string& platform_path, wav_data* out, std::string lines[4]) {
  std::FILE* f = std::fopen(platform_path.c_str(), "rb");
  if (!f) return refuse(lines, "Cannot open a certain sound file!", platform_path);
  // The whole file in one read where its size is known; a pipe or a file
  // that grows is read on to its end.
  std::vector<unsigned char> bytes;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    if (size > 0) bytes.resize((size_t)size);
    std::rewind(f);
  }
  size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  bytes.resize(got);
  unsigned char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  size_t at = 0;
  uint32_t len = 0;
  if (!wav_check(bytes.data(), bytes.size(), platform_path, out, &at, &len, lines)) return false;
  // The data moved to the front of the same block: no second allocation.
  bytes.erase(bytes.begin(), bytes.begin() + (std::ptrdiff_t)at);
  bytes.resize(len);
  out->data = std::move(bytes);
  return true;
}
