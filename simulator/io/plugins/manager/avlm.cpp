// The plug-in manager the simulator loads from its plug-ins folder. It
// keeps the data items the simulator registers, loads every other shared
// library of the folder in name order as a plug-in, and runs the plug-ins'
// loop callbacks once an update and their draw callbacks at their phases.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/os_library.h"
#include "simulator/io/plugins/av_plugin.h"

// C linkage keeps the names unmangled, so the simulator can look these entry points up by plain
// name; default visibility keeps them exported even in a build that hides symbols.
#define AVLM_EXPORT extern "C" __attribute__((visibility("default")))

// One registered data item, and what an AVItemRef points at. Any accessor may be null, which means
// the item does not serve that type. AVLMRegisterDataAccessor fills the fields by position, so
// their order must match its initializer list.
struct AVItem {
  std::string name;
  int type = 0, writable = 0;
  AVGetInt_f get_int = nullptr;
  AVSetInt_f set_int = nullptr;
  AVGetFloat_f get_float = nullptr;
  AVSetFloat_f set_float = nullptr;
  AVGetDouble_f get_double = nullptr;
  AVSetDouble_f set_double = nullptr;
  AVGetIntArray_f get_int_array = nullptr;
  AVSetIntArray_f set_int_array = nullptr;
  AVGetFloatArray_f get_float_array = nullptr;
  AVSetFloatArray_f set_float_array = nullptr;
  AVGetData_f get_data = nullptr;
  AVSetData_f set_data = nullptr;
  // Handed back untouched to the owner's accessors: read_ref to the getters, write_ref to the
  // setters.
  void* read_ref = nullptr;
  void* write_ref = nullptr;
};

namespace {

// A started library. The handle is held until shutdown unloads it; leave is null when the library
// exports no AVPluginLeave.
struct plugin {
  std::string file;
  void* handle;
  AVPluginLeave_t leave;
};
// A callback that returns 0 gets live set to false and is erased only after the pass, so indexes
// stay steady while callbacks run.
struct loop_cb {
  AVLoopCallback_t cb;
  void* refcon;
  bool live;
};
struct draw_cb {
  AVDrawCallback_t cb;
  int phase;
  void* refcon;
};

// Borrowed from the simulator, not copied, so the table must outlive the manager's use of it. Null
// until AVLMInitializePlugins accepts one, which is why say() tests it.
const AVLMHooks* hooks = nullptr;
// Owns the items. Each sits in its own allocation, so the pointers given out stay valid when the
// vector grows.
std::vector<std::unique_ptr<AVItem>> items;
std::map<std::string, AVItem*> by_name;
std::vector<plugin> plugins;
std::vector<loop_cb> loops;
std::vector<draw_cb> draws;

void say(const std::string& text) {
  if (hooks && hooks->AVLMDebugString_f) hooks->AVLMDebugString_f((text + "\n").c_str());
}

// The length is bounded before the map builds a string from the name, so a text without a
// terminator is not read past AV_TEXT_BUFFER_SIZE bytes.
AVItemRef find_item(const char* name) {
  if (!name || strnlen(name, AV_TEXT_BUFFER_SIZE) >= AV_TEXT_BUFFER_SIZE) return nullptr;
  const auto it = by_name.find(name);
  return it == by_name.end() ? nullptr : it->second;
}
int item_type(AVItemRef i) { return i ? i->type : 0; }
int item_writable(AVItemRef i) { return i ? i->writable : 0; }
// Getters do not convert between types: an item registered with only a float getter answers 0
// here. A null reference also gives 0, so a failed find_item needs no test by the plug-in.
int get_int(AVItemRef i) { return i && i->get_int ? i->get_int(i->read_ref) : 0; }
// A write takes effect only if the item has this setter and was registered writable; otherwise it
// is dropped without a message.
void set_int(AVItemRef i, int v) {
  if (i && i->set_int && i->writable) i->set_int(i->write_ref, v);
}
float get_float(AVItemRef i) { return i && i->get_float ? i->get_float(i->read_ref) : 0.0f; }
void set_float(AVItemRef i, float v) {
  if (i && i->set_float && i->writable) i->set_float(i->write_ref, v);
}
double get_double(AVItemRef i) { return i && i->get_double ? i->get_double(i->read_ref) : 0.0; }
void set_double(AVItemRef i, double v) {
  if (i && i->set_double && i->writable) i->set_double(i->write_ref, v);
}
// Only a negative offset is turned away here; out and max go to the item's own getter as given.
int get_int_array(AVItemRef i, int* out, int offset, int max) {
  return i && i->get_int_array && offset >= 0 ? i->get_int_array(i->read_ref, out, offset, max) : 0;
}
void set_int_array(AVItemRef i, int* in, int offset, int count) {
  if (i && i->set_int_array && i->writable && offset >= 0) i->set_int_array(i->write_ref, in, offset, count);
}
int get_float_array(AVItemRef i, float* out, int offset, int max) {
  return i && i->get_float_array && offset >= 0 ? i->get_float_array(i->read_ref, out, offset, max) : 0;
}
void set_float_array(AVItemRef i, float* in, int offset, int count) {
  if (i && i->set_float_array && i->writable && offset >= 0)
    i->set_float_array(i->write_ref, in, offset, count);
}
int get_data(AVItemRef i, void* out, int offset, int max) {
  return i && i->get_data && offset >= 0 ? i->get_data(i->read_ref, out, offset, max) : 0;
}
void set_data(AVItemRef i, void* in, int offset, int count) {
  if (i && i->set_data && i->writable && offset >= 0) i->set_data(i->write_ref, in, offset, count);
}
int register_loop(AVLoopCallback_t cb, void* refcon) {
  if (!cb) return 0;
  loops.push_back({cb, refcon, true});
  return 1;
}
// Phases run from 1 to 18; 0 as the answer tells the plug-in that nothing was registered.
int register_draw(AVDrawCallback_t cb, int phase, void* refcon) {
  if (!cb || phase < 1 || phase > 18) return 0;
  draws.push_back({cb, phase, refcon});
  return 1;
}

// Copies the current hooks pointer into the record, so hooks must be set before this is called.
AVPluginHost host_record() {
  AVPluginHost h;
  std::memset(&h, 0, sizeof h);
  h.structSize = (int32_t)sizeof h;
  h.version = 1;
  h.hooks = hooks;
  h.find_item = find_item;
  h.item_type = item_type;
  h.item_writable = item_writable;
  h.get_int = get_int;
  h.set_int = set_int;
  h.get_float = get_float;
  h.set_float = set_float;
  h.get_double = get_double;
  h.set_double = set_double;
  h.get_int_array = get_int_array;
  h.set_int_array = set_int_array;
  h.get_float_array = get_float_array;
  h.set_float_array = set_float_array;
  h.get_data = get_data;
  h.set_data = set_data;
  h.register_loop = register_loop;
  h.register_draw = register_draw;
  return h;
}
// Static because every plug-in is given its address and may keep it after its enter call returns.
AVPluginHost host;

// The plug-ins of the folder: every "*.so" but the manager and the widgets
// library, by name.
std::vector<std::string> plugin_files(const std::string& folder) {
  std::vector<std::string> names;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and the manager starts without plug-ins.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // The length test comes first because size() - 3 would wrap around for shorter names; a file
    // called just ".so" is skipped too.
    if (name.size() <= 3 || name.compare(name.size() - 3, 3, ".so") != 0) continue;
    if (name == "AVLM.so" || name == "AVWidgets.so") continue;
    if (!e.is_regular_file(ec)) continue;
    names.push_back(name);
  }
  // Directory order is unspecified; sorting by bytes makes the start order repeatable, with "B.so"
  // before "a.so".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

AVLM_EXPORT int AVLMInitializePlugins(const char* inSystemFolder, AVLMHooks* inHooks) {
  // The version must match exactly, while a larger table is accepted because the known hooks still
  // lie within it.
  if (!inSystemFolder || !inHooks || inHooks->version != AVLM_HOOKS_VERSION ||
      inHooks->structSize < (int32_t)sizeof(AVLMHooks))
    return 0;
  hooks = inHooks;
  host = host_record();
  // The folder name is joined without a separator, so inSystemFolder has to end in a slash.
  const std::string folder = std::string(inSystemFolder) + "Resources/plugins/";
  for (const std::string& name : plugin_files(folder)) {
    void* h = OS_load_library((folder + name).c_str());
    if (!h) {
      say("Plug-in " + name + " could not be loaded: " + OS_library_error());
      continue;
    }
    const auto enter = reinterpret_cast<AVPluginEnter_t>(OS_library_symbol(h, "AVPluginEnter"));
    if (!enter) {
      say("Plug-in " + name + " has no AVPluginEnter; it is not started.");
      OS_unload_library(h);
      continue;
    }
    // Listed before enter runs, so shutdown will call its leave function and unload it.
    plugins.push_back({name, h, reinterpret_cast<AVPluginLeave_t>(OS_library_symbol(h, "AVPluginLeave"))});
    say("Plug-in " + name + " started.");
    enter(&host);
  }
  return 1;
}

// Stops plug-ins in the reverse of their start order. All leave functions run before any library
// is unloaded, and the callback lists are emptied in between because they point into the
// libraries' code.
AVLM_EXPORT void AVLMShutdownPlugins() {
  for (auto it = plugins.rbegin(); it != plugins.rend(); ++it)
    if (it->leave) it->leave();
  loops.clear();
  draws.clear();
  for (auto it = plugins.rbegin(); it != plugins.rend(); ++it) OS_unload_library(it->handle);
  plugins.clear();
}

// Answers 0 if any callback of the phase returned 0, yet still runs the remaining ones. The size
// is read afresh each turn, so a callback added for this phase while drawing runs in the same
// pass.
AVLM_EXPORT int AVLMDoDrawingHook(int inPhase) {
  int r = 1;
  for (size_t k = 0; k < draws.size(); k++)
    if (draws[k].phase == inPhase && draws[k].cb(inPhase, draws[k].refcon) == 0) r = 0;
  return r;
}

AVLM_EXPORT int AVLMDrawingCallbackCount() { return (int)draws.size(); }

AVLM_EXPORT int AVLMMouseClickHook(int, int, int) { return 1; }
AVLM_EXPORT int AVLMKeyPressHook(int, int, int) { return 1; }

AVLM_EXPORT int AVLMEventHook(int inEventType, float inElapsedTime, float, long, long) {
  if (inEventType != 0) return 1;
  // Callbacks registered while the loop runs wait for the next update.
  const size_t n = loops.size();
  // Indexing, not iterators, because a callback may register another and make the vector
  // reallocate. If the second of three returns 0, the third still runs and two remain afterwards.
  for (size_t k = 0; k < n; k++)
    if (loops[k].live && loops[k].cb(inElapsedTime, loops[k].refcon) == 0) loops[k].live = false;
  loops.erase(std::remove_if(loops.begin(), loops.end(), [](const loop_cb& l) { return !l.live; }),
              loops.end());
  return 1;
}

AVLM_EXPORT int AVLMCameraHook(float*, float*, float*, float*, float*, float*, float*) { return 1; }

// Returns the same pointer find_item later gives for the name, or null if the name is refused.
AVLM_EXPORT void* AVLMRegisterDataAccessor(const char* inName, int inType, int inWritable, AVGetInt_f gi,
                                           AVSetInt_f si, AVGetFloat_f gf, AVSetFloat_f sf,
                                           AVGetDouble_f gd, AVSetDouble_f sd, AVGetIntArray_f gia,
                                           AVSetIntArray_f sia, AVGetFloatArray_f gfa,
                                           AVSetFloatArray_f sfa, AVGetData_f gb, AVSetData_f sb,
                                           void* inReadRefcon, void* inWriteRefcon) {
  if (!inName || strnlen(inName, AV_TEXT_BUFFER_SIZE) >= AV_TEXT_BUFFER_SIZE) return nullptr;
  auto item = std::make_unique<AVItem>();
  *item = AVItem{inName, inType, inWritable, gi, si, gf, sf, gd, sd, gia, sia, gfa, sfa, gb, sb,
                 inReadRefcon, inWriteRefcon};
  AVItem* p = item.get();
  items.push_back(std::move(item));
  // A second registration of a name takes over the lookup; the earlier item stays in items, so
  // references already held still point at it.
  by_name[p->name] = p;
  return p;
}

AVLM_EXPORT void AVLMUnregisterDataAccessor(void*) {}
// This manager keeps no menu callbacks, so the menu hooks answer 1 without asking a plug-in.
AVLM_EXPORT int AVLMMenuHook(int) { return 1; }
AVLM_EXPORT int AVLMCheckMenuHook(int, int, int*) { return 1; }
AVLM_EXPORT int AVLMMenuItemEnabled(int, int) { return 1; }
AVLM_EXPORT int AVLMGetNumberPlanesToHandle(int inMaxPossible, int) { return inMaxPossible; }
AVLM_EXPORT void AVLMUpdatePlaneNameAndPath(int, char*, char*) {}
