// The bytes of a weapon file as a writer of either byte order stores them:
// the header ('i' or 'a' and version 1), the weapon record with its words in
// the writer's order (its two runs of characters in natural order), then the
// body (radius and 3 x 20 x 18 coordinates). For the data tool and the
// reader's tests, which need files of both orders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/records/wpn.h"

namespace weapon_file {

inline constexpr std::size_t kBodyBytes = 4 + 3 * 20 * 18 * 4;

inline void put_words(std::vector<uint8_t>& out, const void* p, std::size_t bytes, bool big,
                      std::size_t keep_from = 0, std::size_t keep_to = 0, std::size_t keep2_from = 0,
                      std::size_t keep2_to = 0) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  for (std::size_t k = 0; k < bytes; k += 4) {
    const bool chars = (k >= keep_from && k < keep_to) || (k >= keep2_from && k < keep2_to);
    for (int i = 0; i < 4; i++) out.push_back(b[k + ((big && !chars) ? 3 - i : i)]);
  }
}

// `body` holds kBodyBytes: body_r, then body_X, body_Y, body_Z.
inline std::vector<uint8_t> bytes(const wpn_struct& w, const void* body, bool big) {
  std::vector<uint8_t> out;
  out.push_back(big ? 'a' : 'i');
  const int32_t version = 1;
  put_words(out, &version, 4, big);
  put_words(out, &w, sizeof w, big, offsetof(wpn_struct, mis_afl), offsetof(wpn_struct, mis_thrust),
            offsetof(wpn_struct, xchr_overflow), sizeof w);
  put_words(out, body, kBodyBytes, big);
  return out;
}

}  // namespace weapon_file
