#include "platform/linux/os_files.h"
#include "platform/linux/os_memory.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

bool same_ignoring_case(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] && i < b.size(); i++) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
    if (x != y) return false;
  }
  return a[i] == 0 && i == b.size();
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

constexpr time_t kSettledSeconds = 2;
// The look-ups of a start come folder by folder: a few listings serve them,
// and the memory of hundreds of listings would outlast the start.
constexpr std::size_t kKeptListings = 8;
std::mutex listings_lock;

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Folders' listings, kept while each folder is unchanged. A listing is
// reused only while the folder's identity and change times are those seen
// at the listing and those times lay well before it: a folder changed since
// then shows a later change time, however coarse the file system's clock.
template <class Listing>
class kept_listings {
 public:
  // Calls with(listing) on the kept listing of `key` while the folder, as
  // `st` shows it now, is the one listed; false when there is none.
  template <class Use>
  bool use(const std::string& key, const struct stat& st, Use&& with) {
    std::lock_guard<std::mutex> hold(listings_lock);
    auto it = kept_.find(key);
    if (it == kept_.end() || it->second.dev != st.st_dev || it->second.ino != st.st_ino ||
        !same_time(it->second.mtime, st.st_mtim) || !same_time(it->second.ctime, st.st_ctim))
      return false;
    with(it->second.listing);
    return true;
  }
  // The listing of `key`, read at `listed_at` from the folder `st` showed
  // before it: kept when the folder had settled by then (and `keepable`),
  // else any listing kept of it is forgotten.
  void keep(const std::string& key, const struct stat& st, const timespec& listed_at, Listing listing,
            bool keepable = true) {
    const bool settled = keepable && st.st_mtim.tv_sec + kSettledSeconds < listed_at.tv_sec &&
                         st.st_ctim.tv_sec + kSettledSeconds < listed_at.tv_sec;
    std::lock_guard<std::mutex> hold(listings_lock);
    if (!settled) {
      kept_.erase(key);
      return;
    }
    if (kept_.size() >= kKeptListings && kept_.find(key) == kept_.end()) kept_.clear();
    kept_[key] = entry{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, std::move(listing)};
  }

 private:
  struct entry {
    dev_t dev;
    ino_t ino;
    timespec mtime, ctime;
    Listing listing;
  };
  std::unordered_map<std::string, entry> kept_;
};

// The names of a folder, for the case-blind look-ups: a start looks for
// hundreds of optional files in the same few folders, and each miss would
// list the folder again.
kept_listings<std::vector<std::string>> names_kept;

// The entry of `names` matching `name` ignoring case; the smallest such
// name in byte order when several do, so the choice never depends on the
// order the folder happens to list them in.
std::string best_match(const std::vector<std::string>& names, const std::string& name) {
  std::string best;
  for (const std::string& n : names)
    if (same_ignoring_case(n.c_str(), name) && (best.empty() || best > n)) best = n;
  return best;
}

// The entry of `dir` ("." when empty) whose name matches `name` ignoring
// case, from the kept listing while it holds; "" when none does or the
// folder cannot be read. *no_folder tells whether `dir` itself is missing:
// the stat that checks the kept listing answers that at no extra cost.
std::string match_in_folder(const std::string& dir, const std::string& name, bool* no_folder = nullptr) {
  const std::string key = dir.empty() ? "." : dir;
  struct stat st;
  const bool missing = stat(key.c_str(), &st) != 0;
  if (no_folder) *no_folder = missing;
  if (missing) return std::string();
  std::string best;
  if (names_kept.use(key, st, [&](const std::vector<std::string>& names) { best = best_match(names, name); }))
    return best;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  DIR* d = opendir(key.c_str());
  if (!d) return std::string();
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
  closedir(d);
  best = best_match(names, name);
  names_kept.keep(key, st, now, std::move(names));
  return best;
}

// A name in a folder ("" for the current one).
std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The entry a listing matched, when it can be reached (a link may point
// nowhere).
std::string reachable(const std::string& dir, const std::string& found) {
  if (found.empty()) return found;
  const std::string p = join(dir, found);
  return exists(p) ? p : std::string();
}

// `path` (no '/' at its end) found ignoring case; `known_missing` when a
// stat has already failed on it as given. A start asks for hundreds of
// optional files that are not there, nearly all in folders that are: such a
// miss costs the stat of the path and the one of its folder, whatever the
// depth, and only a folder that is missing too is looked for in its own.
std::string find_ignoring_case(const std::string& path, bool known_missing) {
  if (!known_missing && exists(path)) return path;
  const std::size_t cut = path.rfind('/');
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  std::string dir;
  if (cut != std::string::npos) {
    std::size_t end = cut;
    while (end > 0 && path[end - 1] == '/') end--;
    dir = end == 0 ? std::string("/") : path.substr(0, end);
  }
  bool no_folder = false;
  std::string found;
  if (name != "." && name != "..") {
    found = match_in_folder(dir, name, &no_folder);
    if (!no_folder) return reachable(dir, found);
  }
  // The folder is not there as named (or the name steps through it): find
  // the folder first, then the name in it, the exact name first.
  const std::string folder = dir.empty() || dir == "/" ? dir : find_ignoring_case(dir, no_folder);
  if (folder.empty() && !dir.empty()) return std::string();
  const std::string exact = join(folder, name);
  if (exists(exact)) return exact;
  if (name == "." || name == "..") return std::string();
  return reachable(folder, match_in_folder(folder, name));
}

}  // namespace

std::string OS_find_path(const std::string& path) {
  if (path.empty()) return std::string();
  if (exists(path)) return path;
  std::size_t end = path.size();
  while (end > 0 && path[end - 1] == '/') end--;
  if (end == 0) return std::string();
  std::string found = find_ignoring_case(path.substr(0, end), end == path.size());
  if (found.empty() || end == path.size()) return found;
  // A path that ends in '/' names a folder: the answer does too.
  found += '/';
  return exists(found) ? found : std::string();
}

std::string OS_path_for_writing(const std::string& path) {
  std::size_t cut = path.rfind('/');
  if (cut == std::string::npos || cut == 0) return path;
  std::string dir = path.substr(0, cut + 1);
  if (exists(dir)) return path;
  std::string found = OS_find_path(dir);
  if (found.empty()) return path;
  if (found.back() != '/') found += '/';
  return found + path.substr(cut + 1);
}

bool OS_make_folders(const std::string& path) {
  for (std::size_t cut = path.find('/', 1); cut != std::string::npos; cut = path.find('/', cut + 1)) {
    std::string dir = path.substr(0, cut);
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

std::vector<std::string> OS_folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  return names;
}

namespace {

// The heap's own blocks serve files up to this size. A larger block would
// be a fresh anonymous mapping of the C library's (the program fixes its
// trimming, which keeps the library from raising that limit), with the
// same faults and flushes as mapping the file.
constexpr std::size_t kHeapFileBytes = (std::size_t)128 << 10;

// One buffer for the larger small files, kept from read to read: a start
// reads its images one after another, so one buffer serves nearly all of
// them. A read while it is taken gets a block of its own.
unsigned char* g_spare = nullptr;
std::atomic<bool> g_spare_taken{false};

unsigned char* take_read_buffer(std::size_t n) {
  if (n > kHeapFileBytes && !g_spare_taken.exchange(true)) {
    if (!g_spare) {
      // Filled nearly whole by the larger images: in large pages.
      g_spare = static_cast<unsigned char*>(std::aligned_alloc(OS_LARGE_PAGE_BYTES, OS_READ_WHOLE_BELOW));
      if (g_spare) OS_prefer_large_pages(g_spare, OS_READ_WHOLE_BELOW);
    }
    if (g_spare) return g_spare;
    g_spare_taken = false;
  }
  return static_cast<unsigned char*>(std::malloc(n));
}

void give_back_read_buffer(unsigned char* p) {
  if (p && p == g_spare)
    g_spare_taken = false;
  else
    std::free(p);
}

}  // namespace

OS_map_result OS_map_file(const std::string& path, const unsigned char** data, std::size_t* size) {
  *data = nullptr;
  *size = 0;
  std::string found = OS_find_path(path);
  if (found.empty()) return OS_MAP_NO_FILE;
  int fd = open(found.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return OS_MAP_NO_FILE;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return OS_MAP_NO_FILE;
  }
  if (st.st_size == 0) {
    close(fd);
    return OS_MAP_EMPTY;
  }
  const std::size_t want = (std::size_t)st.st_size;
  if (want < OS_READ_WHOLE_BELOW) {
    // A small file is read into the heap: a mapping costs a page fault per
    // page and, when it goes, a flush of every core's address cache, which
    // for the hundreds of images and texts a start reads outweighs the copy.
    unsigned char* buf = take_read_buffer(want);
    if (!buf) {
      close(fd);
      return OS_MAP_FAILED;
    }
    std::size_t got = 0;
    while (got < want) {
      const ssize_t n = read(fd, buf + got, want - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {  // a read error is a failure, not a shorter file
        close(fd);
        give_back_read_buffer(buf);
        return OS_MAP_FAILED;
      }
      if (n == 0) break;  // a file cut short while it is read
      got += (std::size_t)n;
    }
    close(fd);
    if (got == 0) {
      give_back_read_buffer(buf);
      return OS_MAP_EMPTY;
    }
    *data = buf;
    *size = got;
    return OS_MAP_OK;
  }
  // Every reader scans the whole file, so the pages are read in at once.
  void* p = mmap(nullptr, want, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  close(fd);  // the mapping keeps the file
  if (p == MAP_FAILED) return OS_MAP_FAILED;
  *data = static_cast<const unsigned char*>(p);
  *size = want;
  return OS_MAP_OK;
}

bool OS_file_has_bytes(const std::string& path) {
  const std::string found = OS_find_path(path);
  if (found.empty()) return false;
  const int fd = open(found.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  const bool has = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  close(fd);
  return has;
}

void OS_unmap_file(const unsigned char* data, std::size_t size) {
  if (!data || !size) return;
  // The size given back is at most the size the file had when it was read,
  // so it tells which of the two ways the bytes came.
  if (size < OS_READ_WHOLE_BELOW)
    give_back_read_buffer(const_cast<unsigned char*>(data));
  else
    munmap(const_cast<unsigned char*>(data), size);
}

namespace {
// Keeps the system's words for why a save step failed; always false.
bool failed(OS_save_file& s, int error) {
  s.reason = std::strerror(error);
  return false;
}
}  // namespace

bool OS_save_begin(const std::string& path, OS_save_file& s) {
  OS_save_abort(s);
  s.reason.clear();
  std::string target = OS_path_for_writing(path);
  // Saving through a link writes the file it points at and keeps the link.
  struct stat st;
  if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (realpath(target.c_str(), real)) target = real;
  }
  mode_t mode = 0666;
  bool had_file = false;
  if (stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return failed(s, EISDIR);
    // A file flagged read-only is never replaced, whoever runs the program.
    if ((st.st_mode & 0222) == 0) return failed(s, EACCES);
    mode = st.st_mode & 07777;
    had_file = true;
  }
  std::size_t cut = target.rfind('/');
  std::string dir = (cut == std::string::npos) ? "" : target.substr(0, cut + 1);
  std::string name = (cut == std::string::npos) ? target : target.substr(cut + 1);
  if (name.empty()) return failed(s, EISDIR);
  // Nor is anything saved into a folder flagged read-only.
  if (stat(dir.empty() ? "." : dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0222) == 0)
    return failed(s, EACCES);

  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; attempt++) {
    std::string tmp = dir + "." + name + "." + std::to_string((long)getpid()) + "-" +
                      std::to_string(counter++) + ".tmp";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return failed(s, errno);
    }
    if (had_file) fchmod(fd, mode);  // the replacement keeps the old file's permissions
    s.fd = fd;
    s.tmp_path = tmp;
    s.final_path = target;
    return true;
  }
  return failed(s, EEXIST);
}

bool OS_save_write(OS_save_file& s, const void* data, std::size_t n) {
  if (s.fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = write(s.fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return failed(s, errno);
    }
    p += w;
    n -= (std::size_t)w;
  }
  return true;
}

bool OS_save_commit(OS_save_file& s) {
  if (s.fd < 0) return false;
  bool ok = fsync(s.fd) == 0;
  if (!ok) failed(s, errno);
  if (close(s.fd) != 0 && ok) ok = failed(s, errno);
  s.fd = -1;
  if (ok && rename(s.tmp_path.c_str(), s.final_path.c_str()) != 0) ok = failed(s, errno);
  if (!ok) {
    unlink(s.tmp_path.c_str());
  } else {
    // Make the rename itself durable; a failure here loses nothing written.
    std::size_t cut = s.final_path.rfind('/');
    std::string dir = (cut == std::string::npos) ? "." : s.final_path.substr(0, cut + 1);
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      fsync(dfd);
      close(dfd);
    }
  }
  s.tmp_path.clear();
  s.final_path.clear();
  return ok;
}

void OS_save_abort(OS_save_file& s) {
  if (s.fd >= 0) {
    close(s.fd);
    unlink(s.tmp_path.c_str());
  }
  s.fd = -1;
  s.tmp_path.clear();
  s.final_path.clear();
}

namespace {

// A folder's entries as last listed, kept on the same terms as the names
// above: an editor lists its open folder every frame, and a folder of a
// thousand images costs the system far more to read than to stat. Entries
// whose kind came from what a link points at (or from a stat of their own)
// could change without the folder changing: such a listing is never kept.
kept_listings<std::vector<OS_folder_entry>> entries_kept;

}  // namespace

std::vector<OS_folder_entry> OS_list_folder(const std::string& path) {
  std::vector<OS_folder_entry> out;
  std::string dir = OS_find_path(path);
  if (dir.empty()) return out;
  if (dir.back() != '/') dir += '/';
  struct stat folder;
  const bool known = stat(dir.c_str(), &folder) == 0;
  if (known && entries_kept.use(dir, folder, [&](const std::vector<OS_folder_entry>& kept) { out = kept; }))
    return out;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  DIR* d = opendir(dir.c_str());
  if (!d) return out;
  bool keepable = known;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    bool is_folder = e->d_type == DT_DIR;
    bool link = e->d_type == DT_LNK;
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      keepable = false;
      struct stat st;
      is_folder = stat((dir + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
      if (e->d_type == DT_UNKNOWN)
        link = lstat((dir + name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    out.push_back({name, is_folder, link});
  }
  closedir(d);
  if (known) entries_kept.keep(dir, folder, now, out, keepable);
  return out;
}

bool OS_copy_file(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0) {
    close(in);
    return false;
  }
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 07777);
  bool ok = out >= 0;
  char buf[1 << 16];
  while (ok) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      ok = errno == EINTR;
      continue;
    }
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = write(out, buf + done, (size_t)(n - done));
      if (w < 0 && errno != EINTR) ok = false;
      if (w > 0) done += w;
    }
  }
  if (out >= 0) {
    if (ok) ok = fchmod(out, st.st_mode & 07777) == 0;
    if (close(out) != 0) ok = false;
  }
  close(in);
  return ok;
}

int OS_lock_folder(const std::string& path) {
  const std::string found = OS_find_path(path);
  const int fd = open(found.empty() ? path.c_str() : found.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  while (flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    close(fd);
    return -1;
  }
  return fd;
}

void OS_unlock_folder(int handle) {
  if (handle < 0) return;
  flock(handle, LOCK_UN);
  close(handle);
}
