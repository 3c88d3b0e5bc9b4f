// Plug-in calls on the data items: each input is a run of calls, each
// picking an item, an accessor, an offset, a count and the values to write.
// The caller's buffer holds as many elements as the call names, as a
// plug-in's does; every other value comes from the input.
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/hl_types.h"
#include "simulator/io/plugins/data_refs.h"
#include "simulator/ui/set_struct.h"

set_struct set;

// The autopilot item presses keys; here they go nowhere.
void APPLICATION_handlekey(int, int) {}

namespace {

struct Item {
  AVGetInt_f gi;
  AVSetInt_f si;
  AVGetFloat_f gf;
  AVSetFloat_f sf;
  AVGetDouble_f gd;
  AVSetDouble_f sd;
  AVGetIntArray_f gia;
  AVSetIntArray_f sia;
  AVGetFloatArray_f gfa;
  AVSetFloatArray_f sfa;
  AVGetData_f gb;
  AVSetData_f sb;
  void* ref;
};

std::vector<Item> items;

void* keep(const char*, int, int, AVGetInt_f gi, AVSetInt_f si, AVGetFloat_f gf, AVSetFloat_f sf,
           AVGetDouble_f gd, AVSetDouble_f sd, AVGetIntArray_f gia, AVSetIntArray_f sia,
           AVGetFloatArray_f gfa, AVSetFloatArray_f sfa, AVGetData_f gb, AVSetData_f sb, void* ref,
           void*) {
  items.push_back({gi, si, gf, sf, gd, sd, gia, sia, gfa, sfa, gb, sb, ref});
  return nullptr;
}

struct Input {
  const uint8_t* data;
  size_t size;
  template <class T>
  T take() {
    T v{};
    const size_t n = size < sizeof v ? size : sizeof v;
    std::memcpy(&v, data, n);
    data += n, size -= n;
    return v;
  }
};

// Calls name at most this many elements: enough to run past the end of all
// but the airfoil and body tables, and fast enough for many runs.
constexpr int kMaxElements = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (items.empty()) RegisterDataAccessors(keep);
  Input in{data, size};
  std::vector<char> buffer;
  while (in.size >= 4) {
    const Item& it = items[in.take<uint16_t>() % items.size()];
    const uint8_t op = in.take<uint8_t>();
    const int offset = in.take<int32_t>();
    int count = in.take<int32_t>();
    // A plug-in's buffer holds the elements it names; a negative count
    // comes with any buffer.
    const int elements = count < 0 ? 1 : count > kMaxElements ? kMaxElements : count;
    if (count > kMaxElements) count = kMaxElements;
    buffer.assign((size_t)elements * 8 + 8, 0);
    const size_t n = in.size < buffer.size() ? in.size : buffer.size();
    std::memcpy(buffer.data(), in.data, n);
    void* buf = (op & 0x80) ? nullptr : buffer.data();
    switch (op & 0x0f) {
      case 0: if (it.gi) it.gi(it.ref); break;
      case 1: if (it.si) it.si(it.ref, count); break;
      case 2: if (it.gf) it.gf(it.ref); break;
      case 3: if (it.sf) { float f; std::memcpy(&f, &count, 4); it.sf(it.ref, f); } break;
      case 4: if (it.gd) it.gd(it.ref); break;
      case 5: if (it.sd) it.sd(it.ref, *(const double*)buffer.data()); break;
      case 6: if (it.gia) it.gia(it.ref, (int*)buf, offset, count); break;
      case 7: if (it.sia) it.sia(it.ref, (int*)buf, offset, count); break;
      case 8: if (it.gfa) it.gfa(it.ref, (float*)buf, offset, count); break;
      case 9: if (it.sfa) it.sfa(it.ref, (float*)buf, offset, count); break;
      case 10: if (it.gb) it.gb(it.ref, buf, offset, count); break;
      case 11: if (it.sb) it.sb(it.ref, buf, offset, count); break;
      default: break;
    }
    in.data += n / 4, in.size -= n / 4;
  }
  return 0;
}
