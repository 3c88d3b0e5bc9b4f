// Image files into the scratch image and textures: the PNG and 24-bit BMP
// readers with their reduction and panel compositing, the BMP writer, and
// the upload of an image in memory as a texture with its mipmaps.
#pragma once

#include <string>

// Texture types: what the loader does with the image it reads.
inline constexpr int tex_load = -100;        // reduced, padded to powers of two, uploaded
inline constexpr int tex_scaled = -101;      // as tex_load, left in the scratch image
inline constexpr int tex_plain = -102;       // full size, rows 1024 texels apart, not uploaded
inline constexpr int tex_panel_slot = -103;  // composited at an instrument slot (index 7942 + slot)
inline constexpr int tex_overlay = -104;     // composited at the lower-left corner

// Filter kinds: the texel format, the mipmaps and the alpha a BMP gets.
inline constexpr int filt_linear = -107;
inline constexpr int filt_mipmap = -108;
inline constexpr int filt_magenta_key = -109;
inline constexpr int filt_bright_alpha = -110;
inline constexpr int filt_magenta_key_mip = -111;
inline constexpr int filt_bright_alpha_mip = -112;
inline constexpr int filt_alpha_mip = -113;

// The staging image: a file's rows before a reduction or a composite copies
// them into scratch_array.
extern unsigned char scratch_array_temp[];

// Reads the PNG (else the 24-bit BMP) of that name, whatever extension the
// path has, into scratch_array (rows from the bottom up), books its sizes in
// ren.tex_dx_vis/dy_vis/dx_tot/dy_tot and, for tex_load, uploads it with its
// mipmaps where the filter kind asks for them. A path beginning with '/' is
// taken as it is; any other not beginning with the program folder is taken
// relative to bmp_path. 1 when a file was read, 0
// when neither exists; every other failure is a fatal alert.
int OGL_texbmp(int type, int index, int filter_type, const std::string& hard_path);

// OGL_texbmp for an image read in flight: a file that cannot be read
// (damaged, or of a size or kind no texture takes) is no alert but one line
// in the error log, a kind a second at most, and 0: the image is drawn
// without its texture, and a file gone bad since the start never ends the
// flight. A missing file is 0, as with OGL_texbmp.
int OGL_texbmp_in_flight(int type, int index, int filter_type, const std::string& hard_path);

// The file's width and height in dx and dy, returned reduced by the
// texture-resolution setting (simulator only); the instrument placement in
// os_x/os_y (tex_panel_slot only) and the row width of the scratch image in
// full_width. Books the sizes of the index. Returns the reduction factor.
float get_scale(const std::string& path, int index, int type, int& dx, int& dy, int& os_x,
                int& os_y, int& full_width);

// The two readers, `bytes` bytes a texel; 1 when read, 0 when the file is
// missing or empty. The path's last four characters become ".png"/".bmp".
int load_png_into_scratch(const std::string& path, int index, int type, int bytes,
                          int& full_width);
int load_bmp_into_scratch(const std::string& path, int index, int type, int bytes,
                          int filter_type, int& full_width);

// While one lives, a PNG composited at an instrument slot is decoded once
// per path and texel size: each later composite of it places the rows kept
// from the first at its own slot, with its own size. A panel repeating one
// instrument image (an engine gauge for each engine) reads the file once.
// Scopes nest; the images are dropped with the scope.
struct composite_images;
class composite_image_cache {
 public:
  composite_image_cache();
  ~composite_image_cache();
  composite_image_cache(const composite_image_cache&) = delete;
  composite_image_cache& operator=(const composite_image_cache&) = delete;

 private:
  composite_images* outer_;
};

// Writes the first dx x dy 3-byte texels of scratch_array (rows of dx * 3
// bytes from the bottom up) as a 24-bit BMP at the platform path. Red and
// blue of those texels stay swapped afterwards. dx must be a multiple of 4
// for the file to be a valid bitmap (its rows are not padded).
void OGL_make_bmp(const std::string& path, int dx, int dy);

// Uploads `array` as mipmap level `reduction` of texture `index`, sized
// ren.tex_dx_tot by ren.tex_dy_tot at the index (powers of two), with the
// wrap, filter and anisotropy the index and filter kind select. Fills the
// colour of fully transparent texels of a four-byte image in place first.
void OGL_load_tex(const std::string& path, int index, int reduction, int filter_type,
                  int rgb_type, unsigned char* array);
// Builds every smaller level from the full-size image in `array` (in place,
// overwriting it) and uploads each; level 0 must have been uploaded.
void OGL_mini_me(const std::string& path, int index, int filter_type, int rgb_type,
                 unsigned char* array);

// The argument checks: a value out of range is a fatal alert naming the path.
void check_dx(int dx, const std::string& path);
void check_dy(int dy, const std::string& path);
void check_type(int type, const std::string& path);
void check_index(int index, const std::string& path);
void check_filter_type(int filter_type, const std::string& path);
void check_bytes(int bytes, const std::string& path);
void check_rgb_type(int rgb_type, const std::string& path);
