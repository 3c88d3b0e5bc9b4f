/*
 * Gives access to data files in two ways, as streams through inf_open and ouf_open or as whole
 * mappings through XMappedFile, and reads and writes their common header. Both ways turn the
 * program's path form into a platform path first. A stream's header is handled while opening; a
 * mapping is made first and then passed to MAP_check_file, which sets the cursors for the reader.
 * The byte order found in a binary header goes into the shared rev_inf_bin, so the last binary
 * header read decides how numbers are taken. An airport or navaid notice must have been read
 * before ouf_open can write it back.
 */
#include "platform/io_utils.h"

#include <climits>
#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"

std::string copyright_apt, copyright_nav;

// The answer sets the mode a stream is opened in, the header that is written and the header that
// is expected, so adding a type here changes readers and writer together. Types not listed count
// as text.
int ftype_is_bin(int ftype) {
  switch (ftype) {
    case 3: case 4: case 11: case 12: case 13: case 16: case 17: case 21:
      return 1;
    default:
      return 0;
  }
}

namespace {

// Each extension is a dot and three characters, the same shape set_ext removes. For a type without
// one the result is empty, so set_ext then only strips.
const char* type_extension(int file_type) {
  switch (file_type) {
    case 2: return ".AFL";
    case 3: return ".WPN";
    case 4: return ".ACF";
    case 5: return ".OBJ";
    case 6: return ".SIT";
    case 7: return ".SMO";
    case 8: return ".TXT";
    case 9: return ".FMS";
    case 10: return ".GAM";
    case 11: return ".TRA";
    case 12: return ".CAR";
    case 13: return ".SPA";
    case 14: return ".REG";
    case 15: return ".WAV";
    case 16: return ".BMP";
    case 17: return ".BMP";
    default: return "";
  }
}

// Where the part of the path to convert begins: after the program folder,
// which is a platform path already and is taken as it stands.
std::size_t relative_start(const char* path, std::size_t len) {
  // The length is compared first so that memcmp never reads beyond the end of a path shorter than
  // the program folder.
  if (!app_path.empty() && len >= app_path.size() &&
      std::memcmp(path, app_path.data(), app_path.size()) == 0)
    return app_path.size();
  // For ":a:b" the result is 1 and the path becomes ":a/b"; for "a:b" it is 0 and the path becomes
  // "a/b".
  return (len > 0 && is_a_dir_char(path[0])) ? 1 : 0;
}

void convert_from(char* path, std::size_t from) {
  for (char* p = path + from; *p; p++)
    if (is_a_dir_char(*p)) *p = '/';
}

}  // namespace

void set_ext(std::string& name, int file_type) {
  // Only a real extension goes: a dot and three characters that are not
  // separators. A name without one keeps all of its characters.
  std::size_t n = name.size();
  // "plane.acf" has 9 characters and a dot at index 5, so it is cut to "plane". The test n > 4
  // also keeps a bare ".acf", which would otherwise leave an empty name.
  if (n > 4 && name[n - 4] == '.' && !is_a_dir_char(name[n - 3]) && !is_a_dir_char(name[n - 2]) &&
      !is_a_dir_char(name[n - 1]))
    name.erase(n - 4);
  name += type_extension(file_type);
}

void set_dir_chars(char* path) {
  if (!path) return;
  checklen(path);
  std::size_t len = std::strlen(path);
  convert_from(path, relative_start(path, len));
}

void set_dir_chars(std::string& path) {
  checklen(path.c_str());
  for (std::size_t i = relative_start(path.c_str(), path.size()); i < path.size(); i++)
    if (is_a_dir_char(path[i])) path[i] = '/';
}

std::string shown_path(std::string path) {
  // Same conversion as set_dir_chars but without checklen, so a message can show an overlong path
  // without raising an alert of its own.
  for (std::size_t i = relative_start(path.c_str(), path.size()); i < path.size(); i++)
    if (is_a_dir_char(path[i])) path[i] = '/';
  return path;
}

std::string shown_paths_in(std::string line) {
  // An empty folder would be found at every position without moving `at` forward, and the loop
  // below would never end.
  if (app_path.empty()) return line;
  for (std::size_t at = line.find(app_path); at != std::string::npos; at = line.find(app_path, at)) {
    at += app_path.size();
    for (std::size_t i = at; i < line.size(); i++) {
      // In "planes:jet.acf: missing" after the folder, the first colon becomes '/' and the second
      // stays, because a blank follows it.
      const bool ends_phrase = line[i] == ':' && (i + 1 == line.size() || line[i + 1] == ' ');
      if (is_a_dir_char(line[i]) && !ends_phrase) line[i] = '/';
    }
  }
  return line;
}

bool IO_make_folder(std::string folder) {
  set_dir_chars(folder);
  return OS_make_folders(folder);
}

void IO_alert_save_failed(const std::string& platform_path, const std::string& reason) {
  const std::size_t cut = platform_path.rfind('/');
  // The slash is kept, so a file directly under the root gives "/" and not an empty folder name.
  const std::string folder = cut == std::string::npos ? std::string(".") : platform_path.substr(0, cut + 1);
  __MACIBM_alert(0, "I could not save the file:", platform_path,
                 "The system says: " + (reason.empty() ? std::string("the write did not complete.") : reason + "."),
                 "Check that the folder " + folder + " exists and that you may write in it, then save again.",
                 ALERT_MESSAGE, "io_utils", __LINE__);
}

int inf_open(std::string path, int ftype, int version, int alert_bad_version) {
  set_dir_chars(path);
  const int use = inf_use ? 1 : 0;
  hl_ifstream& in = inf[use];
  // The stream object is used again for each file. An end-of-file or error state left by the
  // previous file, or by closing it, must be gone before good() is asked about the new one.
  in.clear();
  in.close();
  in.clear();
  const bool bin = ftype_is_bin(ftype) != 0;
  in.open(path, bin);
  inf_is_bin[use] = bin ? 1 : 0;
  if (!in.good()) return 0;

  if (ftype != 20) {
    char letter = 0;
    in.get(letter);
    if (bin) {
      if (letter != 'a' && letter != 'i') return 0;
    } else {
      // The character after the letter shows how this file ends its lines: '\n' for "I\n", '\r'
      // for "I\r\n".
      char after = 0;
      if (in.get(after)) x_eln = after;
      if (letter != 'A' && letter != 'I') return 0;
    }
    extra_char_eoln = 0;
    // Must be settled before the version is read. The bytes E4 02 00 00 are 740 only in
    // little-endian order; a big-endian file holds 00 00 02 E4. A text header leaves the flag as
    // it was.
    if (letter == 'a') rev_inf_bin = 1;
    if (letter == 'i') rev_inf_bin = 0;

    // With version 0 or less the version itself is not consumed, and the caller has to read past
    // it to reach the body.
    if (version > 0) {
      int file_version = int_scan(path);
      if (file_version != version) {
        if (!alert_bad_version) return 0;
        __MACIBM_alert(0, "The following file is the wrong version for this version of Aviora:",
                       path, "Throw that file away.",
                       "You may have to re-install Aviora from the CD into a new folder, and throw "
                       "away this folder, if you cannot update or delete this file.",
                       ALERT_FATAL, "io_utils", __LINE__);
        return 0;
      }
      if (!bin) {
        if (in.eof())
          stl_s.clear();  // the version line was the last line of the file
        else
          str_scan_to_EOL(stl_s);
      }
    }
  }
  // A header that ends with the file is still a good header.
  return in.fail() ? 0 : 1;
}

int ouf_open(std::string path, int ftype, int version) {
  set_dir_chars(path);
  // Files are always created with a lower-case extension.
  std::size_t n = path.size();
  // Lowers the last three characters without looking for a dot, so the path should already carry
  // its extension. The length test keeps n - 3 from wrapping round on very short paths.
  if (n > 3)
    for (std::size_t i = n - 3; i < n; i++) path[i] = xchr_to_lower(path[i]);

  ouf.clear();
  ouf.close();
  ouf.clear();
  const bool bin = ftype_is_bin(ftype) != 0;
  ouf_is_bin = bin ? 1 : 0;
  ouf.open(path, bin);
  if (ouf.good()) {
    if (bin) {
      // The version is split by hand, low byte first, so the file matches its 'i' on any machine:
      // 740 is written as E4 02 00 00.
      unsigned char head[5] = {'i', (unsigned char)(version & 0xff),
                               (unsigned char)((version >> 8) & 0xff),
                               (unsigned char)((version >> 16) & 0xff),
                               (unsigned char)((version >> 24) & 0xff)};
      ouf.write(reinterpret_cast<const char*>(head), sizeof head);
    } else {
      // Stays in force for the body too, so floats written later appear without an exponent.
      ouf << std::fixed;
      ouf << "I\n" << version << ' ';
      if (ftype == 22)
        ouf << copyright_apt;
      else if (ftype == 23)
        ouf << copyright_nav;
      else
        ouf << "version";
      ouf << '\n';
    }
  }
  // Asked after the header is written, so a failed open and a failed header write end in the same
  // alert.
  if (ouf.good()) return 1;
  IO_alert_save_failed(path, ouf.reason());
  return 0;
}

// ---- mapped files ---------------------------------------------------------------------

XMappedFile::XMappedFile(const char* inFileName, const unsigned char*& MAP_add) {
  MAP_add = (inFileName && *inFileName) ? retry(inFileName) : nullptr;
}

XMappedFile::~XMappedFile() { release(); }

void XMappedFile::release() {
  // The size is worked out from both pointers, so unmapping has to come before they are cleared.
  // Once they are null, a second release does nothing.
  if (mBegin) OS_unmap_file(mBegin, size());
  mBegin = mEnd = nullptr;
}

const unsigned char* XMappedFile::retry(const char* inFileName) {
  // The old mapping goes even if the new name is empty or cannot be mapped, so pointers from an
  // earlier call are invalid after every retry.
  release();
  if (!inFileName || !*inFileName) return nullptr;
  std::string path = inFileName;
  set_dir_chars(path);
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  switch (OS_map_file(path, &data, &size)) {
    case OS_MAP_OK:
      mBegin = data;
      mEnd = data + size;
      return mBegin;
    case OS_MAP_FAILED:
      __MACIBM_alert(0, "Xmapped file ran out of memory", "", "", "", ALERT_FATAL, "io_utils",
                     __LINE__);
      return nullptr;
    default:
      return nullptr;  // missing, unreadable or empty: the caller's business
  }
}

bool IO_file_has_bytes(const char* inFileName) {
  if (!inFileName || !*inFileName) return false;
  std::string path = inFileName;
  set_dir_chars(path);
  return OS_file_has_bytes(path);
}

int MAP_check_file(int ftype, const XMappedFile& MAP_file, const unsigned char* MAP_add, int& c_use,
                   int& c_max, const char* req_version_str) {
  // The cursors mean something only when 1 is returned: a file refused further down may leave
  // c_use partly advanced.
  c_use = 0;
  c_max = 0;
  if (!MAP_add || !MAP_file.ok() || !MAP_file.begin()) return 0;
  // The cursors are ints: a file too large for them is refused, not misread.
  if (MAP_file.size() > (std::size_t)INT_MAX) return 0;
  c_max = (int)MAP_file.size();
  if (c_max == 0) return 0;
  if (!req_version_str) req_version_str = "";
  if (std::strncmp(req_version_str, "NOT SOLVANES", 12) == 0) return 1;

  if (!ftype_is_bin(ftype)) {
    if (MAP_add[c_use] != 'I' && MAP_add[c_use] != 'A') return 0;
    TXT_MAP_str_scan_eoln(MAP_add, c_use, c_max);
    // Versions are three digits: only three characters are compared.
    if (c_max - c_use < 3) return 0;
    // "740" accepts a line starting "740 version". The break at the terminator keeps the loop from
    // reading beyond a shorter version string.
    for (int k = 0; k < 3; k++) {
      char want = req_version_str[k];
      if ((char)MAP_add[c_use + k] != want) return 0;
      if (!want) break;
    }
    TXT_MAP_str_scan_space(MAP_add, c_use, c_max);
    // For other types the pointer is null and the rest of the version line is passed over without
    // being kept. Either way the cursor ends on the body.
    std::string* notice = (ftype == 22) ? &copyright_apt : (ftype == 23) ? &copyright_nav : nullptr;
    TXT_MAP_str_scan_eoln(MAP_add, c_use, c_max, notice);
    return 1;
  }

  char letter = BIN_MAP_chr_scan(MAP_add, c_use, c_max);
  if (letter == 'a') rev_inf_bin = 1;
  if (letter == 'i') rev_inf_bin = 0;
  int file_version = BIN_MAP_int_scan(MAP_add, c_use, c_max);
  // A binary header is 1 + 4 = 5 bytes, so a shorter file is refused whatever the two scans
  // delivered.
  if ((letter != 'a' && letter != 'i') || c_max < 5) return 0;
  int wanted = str_to_int(req_version_str);
  return ((float)file_version == (float)wanted) ? 1 : 0;
}
