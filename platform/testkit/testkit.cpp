#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/hl_types.h"
#include "platform/linux/os.h"

namespace testkit {
namespace {
namespace fs = std::filesystem;

std::mutex g_lock;
std::vector<alert_record> g_alerts;
std::vector<std::string> g_scratch;  // removed at the end
std::string g_original;

void sink(const alert_record& rec) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_alerts.push_back(rec);
  }
  if (rec.type == ALERT_FATAL)
    throw XException(rec.line[0], rec.line[1], rec.line[2], rec.line[3], rec.file, rec.line_no);
}

// Clears the record before each test so one test's alerts never leak into the next.
class SinkListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { clear_alerts(); }
};

constexpr std::uintmax_t kCopyBelow = 64 * 1024;

// The images under Resources/bitmaps are only ever read or replaced through
// a save (which replaces the link, not the file): they are linked whatever
// their size. They are most of the tree's files, and copying them made up
// most of the time every test program took before its first test.
bool linked_folder(const fs::path& folder) {
  return folder.filename() == "bitmaps" && fs::absolute(folder).parent_path().filename() == "Resources";
}

bool link_file(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_hard_link(from, to, ec);
  if (ec) fs::create_symlink(fs::absolute(from), to, ec);
  return !ec;
}

bool mirror(const fs::path& from, const fs::path& to, bool link_all) {
  std::error_code ec;
  link_all = link_all || linked_folder(from);
  for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
    const fs::path target = to / e.path().filename();
    if (e.is_directory(ec)) {
      if (!fs::create_directory(target, ec) && ec) return false;
      if (!mirror(e.path(), target, link_all)) return false;
    } else if (e.is_regular_file(ec)) {
      if (link_all || e.file_size(ec) >= kCopyBelow) {
        if (!link_file(e.path(), target)) return false;
      } else if (!fs::copy_file(e.path(), target, ec)) {
        return false;
      }
    }
  }
  return !ec;
}

}  // namespace

bool mirror_entry(const std::string& from, const std::string& to) {
  std::error_code ec;
  const fs::path a(from), b(to);
  if (fs::is_directory(a, ec)) {
    if (!fs::create_directory(b, ec) && ec) return false;
    return mirror(a, b, false);
  }
  if (!fs::is_regular_file(a, ec)) return true;
  if (fs::file_size(a, ec) < kCopyBelow) return fs::copy_file(a, b, ec) && !ec;
  return link_file(a, b);
}

namespace {

std::string new_temp() {
  std::string dir = OS_make_temp_dir();
  if (dir.empty()) return dir;
  std::lock_guard<std::mutex> hold(g_lock);
  g_scratch.push_back(dir);
  return dir + "/";
}

std::string g_layer;  // the data tree's layered view, when the system allows one

// The program's scratch data tree as a layer over the build's own: one mount
// in place of linking and copying each of its thousands of files, and even a
// file written in place lands in the layer. Where the system allows no such
// view, a mirror of links and copies.
std::string scratch_data_tree(const std::string& from) {
  const std::string dir = new_temp();
  if (dir.empty()) return dir;
  std::error_code ec;
  const std::string tree = dir + "tree";
  for (const char* sub : {"upper", "work", "tree"}) fs::create_directory(dir + sub, ec);
  if (!ec && OS_overlay_folder(fs::absolute(from, ec).lexically_normal().string(), dir + "upper",
                               dir + "work", tree)) {
    g_layer = tree;
    return tree + "/";
  }
  return mirror(from, tree, false) ? tree + "/" : std::string();
}

void remove_scratch() {
  std::error_code ec;
  // Out of the folders before they go.
  if (!g_original.empty()) fs::current_path(g_original, ec);
  if (!g_layer.empty()) OS_remove_overlay(g_layer);
  for (const std::string& dir : g_scratch) fs::remove_all(dir, ec);
  g_scratch.clear();
}
}  // namespace

const std::vector<alert_record>& alerts() { return g_alerts; }
void clear_alerts() {
  std::lock_guard<std::mutex> hold(g_lock);
  g_alerts.clear();
}
int count_alerts(int type) {
  std::lock_guard<std::mutex> hold(g_lock);
  int n = 0;
  for (const alert_record& a : g_alerts) n += (a.type == type);
  return n;
}
std::string last_fatal_line() {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_alerts.empty() || g_alerts.back().type != ALERT_FATAL) return "(no fatal alert)";
  return g_alerts.back().line[0];
}

std::vector<std::string> fatal_lines(const std::function<void()>& f, std::string* file) {
  clear_alerts();
  try {
    f();
  } catch (const XException&) {
    std::lock_guard<std::mutex> hold(g_lock);
    const alert_record& a = g_alerts.back();
    if (file) *file = a.file;
    if (a.type == ALERT_FATAL) return {a.line[0], a.line[1], a.line[2], a.line[3]};
  }
  return {"no alert"};
}

void returns_within(double seconds, const std::string& what, const std::function<void()>& f) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread watch([&] {
    std::unique_lock<std::mutex> hold(m);
    if (cv.wait_for(hold, std::chrono::duration<double>(seconds), [&] { return done; })) return;
    // The loop cannot be stopped from outside: report and end the program.
    std::fprintf(stderr, "FAILED: %s did not return within %g s\n", what.c_str(), seconds);
    std::fflush(stderr);
    std::_Exit(1);
  });
  auto finish = [&] {
    {
      std::lock_guard<std::mutex> hold(m);
      done = true;
    }
    cv.notify_one();
    watch.join();
  };
  try {
    f();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

std::string scratch_folder() { return new_temp(); }
bool scratch_is_layer() { return !g_layer.empty(); }

std::string scratch_program_folder(const std::string& from) {
  const std::string dir = new_temp();
  if (dir.empty() || !mirror(from, dir, false)) return std::string();
  return dir;
}

const std::string& original_folder() { return g_original; }

std::string logged(const std::function<void()>& f) {
  std::FILE* log = std::tmpfile();
  std::FILE* saved = xer;
  xer = log;
  f();
  xer = saved;
  std::string text(4096, '\0');
  std::rewind(log);
  text.resize(std::fread(text.data(), 1, text.size(), log));
  std::fclose(log);
  return text;
}

}  // namespace testkit

namespace {

// A suite whose set-up failed has its tests reported as skipped, and a skip
// passes the suite runner: the failure would go unseen. Such a run ends at
// its first test with the exit code of a failure and no skip line.
class SuiteSetUpFailureEndsTheRun : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    if (!suite || !suite->ad_hoc_test_result().Failed()) return;
    std::printf("%s: the suite's set-up failed (see above), so its tests cannot run\n", info.test_suite_name());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
  }
};

const bool suite_guard_installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SuiteSetUpFailureEndsTheRun);
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ALERT_set_sink(testkit::sink);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testkit::SinkListener);
  // Listing the tests runs none, and needs no copy of the data tree.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The build's data tree stays as the build laid it out: the tests run in a copy.
  std::error_code ec;
  testkit::g_original = std::filesystem::current_path(ec).string() + "/";
  // Only a data tree is copied; started anywhere else a test program works
  // in an empty folder.
  const bool data_tree = std::filesystem::is_directory("Resources", ec);
  const std::string scratch =
      data_tree ? testkit::scratch_data_tree(".") : testkit::scratch_folder();
  if (scratch.empty()) {
    std::fprintf(stderr, "no scratch copy of the program folder could be made\n");
    return 2;
  }
  std::filesystem::current_path(scratch, ec);
  const int result = RUN_ALL_TESTS();
  testkit::remove_scratch();
  return result;
}
