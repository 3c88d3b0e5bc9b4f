// The operating-system layer: the only code that talks to SDL2, POSIX or the
// speech engine. Everything above it sees these plain functions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Seconds of a monotonic wall clock, from an arbitrary start.
double OS_clock_sec();
// Microseconds of the same clock, for the profiler and the governor.
int64_t OS_clock_usec();
// Seconds of processor time the calling thread has used so far.
double OS_thread_cpu_sec();
// Gives the processor up for about `sec` seconds.
void OS_sleep_sec(double sec);

// Full path of the running program file.
std::string OS_exe_path();

// A system message box, used for alerts before the program's window exists.
// Returns at once when there is no display to show it on.
void OS_message_box(const char* title, const char* text, bool fatal);

// Number of processors the workers may use (at least 1).
int OS_processor_count();

// ---- the program's window, its OpenGL context and its events (SDL2) ----------------

// Messages of the window, in the order and form the frame's window procedure
// expects them. Positions are window pixels, y downward from the top edge.
enum os_event_type {
  OS_EV_CREATE,       // the window exists (delivered by the first pump after it was made)
  OS_EV_DESTROY,      // the window was closed: the program is to end
  OS_EV_PAINT,        // the window was exposed and needs painting
  OS_EV_KEYDOWN,      // vkey: the Windows virtual-key code (US layout); repeats too
  OS_EV_KEYUP,
  OS_EV_MOUSEMOVE,    // x, y
  OS_EV_LBUTTONDOWN,  // x, y
  OS_EV_LBUTTONUP,
  OS_EV_RBUTTONDOWN,
  OS_EV_RBUTTONUP,
  OS_EV_MOUSEWHEEL,   // wheel: signed delta, 120 a notch, positive away from the user
  OS_EV_TEXT,         // text: typed characters (UTF-8)
  OS_EV_SOCKET,       // param: 1 a datagram waits on the program's socket
};

struct os_event {
  int type = OS_EV_CREATE;
  int x = 0, y = 0;
  int vkey = 0;
  int wheel = 0;
  long param = 0;
  char text[32] = {};
};

using os_window_proc = void (*)(const os_event&);
// The procedure the pump hands every message to.
void OS_set_window_proc(os_window_proc proc);
// Starts the event queue alone, for programs and tests without a window.
bool OS_events_start();
// Removes every waiting message and hands each to the window procedure.
// Does nothing while no event queue exists.
void OS_pump_events();
// Waits up to `sec` seconds for a message, without handing it on (the next
// pump does). True when one came (or was already waiting), false when the
// time ran out; without an event queue it only sleeps.
bool OS_wait_events(double sec);
// Shift and Ctrl as they were when the key message being handled was made.
bool OS_shift_down();
bool OS_ctrl_down();
// Alt held, and Caps Lock toggled on or held, now: from the key messages
// handled so far (posted ones too) and the keyboard's own modifier state.
bool OS_alt_down();
bool OS_caps_lock();

// Whether a display can be opened at all (SDL's invisible fallback drivers
// do not count unless asked for by name).
bool OS_display_available();
// Display modes of the first display. Bits are the bits per pixel SDL reports.
bool OS_display_mode_now(int* w, int* h, int* bits);
int OS_display_mode_count();
bool OS_display_mode(int index, int* w, int* h, int* bits);
// Switches to listed mode `index`: the window is made full-screen in it (at
// once when it exists, else when it is made). False when refused.
bool OS_switch_display_mode(int index);
// Back to the user's own mode.
void OS_restore_display_mode();

// Makes the frameless window at the screen's top-left corner with a
// double-buffered RGBA OpenGL context of `color_bits` colour bits. Depth
// buffers of 32, 24 and then 16 bits are asked for, the first that the
// driver offers is kept. The window stays hidden until OS_show_window.
bool OS_create_window(const char* title, int w, int h, int color_bits);
// The same with another list of depths to try, in order.
bool OS_create_window_depths(const char* title, int w, int h, int color_bits, const int* depths,
                             int n_depths);
// A display server under load may refuse a window now and then: each failed
// try is logged with SDL's error text on stderr and the window is tried
// three times in all. This gives the text of the last failure ("" after a
// success or a refused display mode).
const std::string& OS_window_error();
void OS_show_window();
bool OS_make_gl_current();
bool OS_window_exists();
int OS_gl_depth_bits();
void OS_swap_window();
// The display's refresh rate in frames a second, 0 when it does not say.
double OS_display_refresh_hz();
// Whether the window is minimised (nothing of it is shown).
bool OS_window_minimised();
void OS_destroy_window();
// Address of an OpenGL entry point, null when the driver has none.
void* OS_gl_proc_address(const char* name);
void OS_show_cursor(bool show);

// Messages put into the real event queue, as the window system would: tests
// and the test hook of the programs use them.
void OS_post_quit();
void OS_post_mouse_move(int x, int y);
void OS_post_mouse_button(bool right, bool down, int x, int y);
void OS_post_mouse_wheel(int notches);
// A key of the US keyboard given by its Windows virtual-key code, with the
// state of Shift and Ctrl; false when no key has that code.
bool OS_post_key(int vkey, bool down, bool shift, bool ctrl);
// With `posted_only`, pointer messages from the window system are dropped and
// only posted ones come through: for a test whose pointer is scripted, on a
// display other programs' windows come and go over (each time the window
// system reports where its own pointer is).
void OS_pointer_from_posts_only(bool posted_only);

// ---- processes and folders (tests and tools) --------------------------------------

int OS_process_id();
// Runs a program with its own current folder and extra "NAME=value"
// environment entries, waits at most `timeout_sec`, and gives its exit code;
// -1 when it could not be started, was killed by a signal or ran too long
// (it is then killed).
int OS_run_program(const std::string& exe, const std::string& cwd,
                   const std::vector<std::string>& env, double timeout_sec);
// A new empty folder under the system's temporary folder ("" on failure).
std::string OS_make_temp_dir();
// Removes a folder and everything in it (links themselves, not what they point at).
void OS_remove_tree(const std::string& path);
// Shows the folder `lower` at the empty folder `at` as a layer: what is
// written there lands in `upper` and `lower` stays as it is (`work`: an
// empty folder on the file system of `upper`). The view belongs to this
// process and the programs it starts from then on, in a mount namespace of
// their own. Call it before the process starts a thread. False where the
// system does not allow it (making a mount namespace takes the privilege
// of the system's administrator) or a path holds a character the mount
// options cannot carry.
bool OS_overlay_folder(const std::string& lower, const std::string& upper,
                       const std::string& work, const std::string& at);
// Takes the view of OS_overlay_folder away from `at`.
void OS_remove_overlay(const std::string& at);
// A second name for an existing file or folder: a symbolic link, or a hard
// link (files only, on the same file system). False when it cannot be made.
bool OS_link(const std::string& existing, const std::string& new_name, bool symbolic);

// ---- UDP sockets ----------------------------------------------------------------------------
// Addresses are IPv4 in network byte order as the address parser gives them.

// Parses a dotted address ("127.0.0.1"); false for anything else.
bool OS_ip_parse(const char* text, unsigned* addr);
// The address in dotted form.
std::string OS_ip_text(unsigned addr);
// True for an address in 127.0.0.0/8.
bool OS_ip_is_loopback(unsigned addr);
// A non-blocking UDP socket bound to `port` on every interface (0: any free
// port); -1 when it cannot be opened.
int OS_udp_open(int port);
void OS_udp_close(int sock);
// The port the socket is bound to; 0 when unknown.
int OS_udp_port(int sock);
// Sends one datagram; false when it could not be handed to the system.
bool OS_udp_send(int sock, unsigned addr, int port, const void* data, int len);
// The datagrams waiting now (0 or 1: whether one waits), asked with no wait.
int OS_udp_waiting(int sock);
// Receives one waiting datagram into buf (at most cap bytes); its length, or
// -1 when none waits. The sender's address and port go to *addr and *port.
int OS_udp_receive(int sock, void* buf, int cap, unsigned* addr, int* port);
// The address of the text under the classic dotted rules (a, a.b, a.b.c,
// octal and hexadecimal parts); false when it does not read.
bool OS_ip_aton(const char* text, unsigned* addr);
// The simulator's peer socket: non-blocking, on every interface, with
// receive and send buffers of buffer_bytes and no address reuse. -2 when
// the port is taken, -1 on any other failure.
int OS_udp_bind(int port, int buffer_bytes);
// Takes one datagram without waiting: its whole length even when longer
// than cap (only cap bytes are stored), -2 when none waits, -1 on an error.
int OS_udp_take(int sock, void* buf, int cap, unsigned* addr, int* port = nullptr);
// This machine's first IPv4 address by its host name; false when unknown.
bool OS_host_address(unsigned* addr);

// ---- TCP sockets ----------------------------------------------------------------------------
// Addresses are IPv4 in network byte order; ports in host order. Every call
// returns at once except OS_tcp_lookup, which may wait on the name service.

// What a TCP call gives besides a byte count.
constexpr int OS_TCP_AGAIN = -1;   // nothing can be done now: try again later
constexpr int OS_TCP_CLOSED = -2;  // the connection was closed, reset or refused
constexpr int OS_TCP_FAILED = -3;  // any other failure

// A TCP stream socket, not yet bound; -1 when none can be made.
int OS_tcp_open();
void OS_tcp_close(int sock);
// Sends small writes at once instead of gathering them.
bool OS_tcp_no_delay(int sock);
// Binds to `port` on every interface (0: any free port).
bool OS_tcp_bind(int sock, int port);
bool OS_tcp_non_blocking(int sock);
bool OS_tcp_listen(int sock);
// The port the socket is bound to; 0 when unknown.
int OS_tcp_port(int sock);
// Starts a connection on a non-blocking socket: 0 when it is made at once,
// OS_TCP_AGAIN while it is being made, OS_TCP_CLOSED when it was refused at
// once, OS_TCP_FAILED otherwise.
int OS_tcp_connect(int sock, unsigned addr, int port);
// One look, with no wait, at a connection being made: 0 once it is made,
// OS_TCP_AGAIN while it is still being made, OS_TCP_CLOSED when it was
// refused or failed, OS_TCP_FAILED when the look itself failed.
int OS_tcp_connect_state(int sock);
// One look, with no wait, at a listening socket: 1 when a connection waits, 0
// when none does, OS_TCP_CLOSED when the socket reports anything else,
// OS_TCP_FAILED when the look itself failed.
int OS_tcp_pending(int sock);
// One receive of at most `cap` bytes: the count; 0 when the peer has closed
// its sending side; OS_TCP_AGAIN when nothing waits; OS_TCP_CLOSED on a
// reset, an unconnected socket, a time-out or an abort; else OS_TCP_FAILED.
int OS_tcp_recv(int sock, void* buf, int cap);
// One send of `len` bytes: the count taken (maybe fewer); OS_TCP_AGAIN when
// none can be taken now; OS_TCP_CLOSED when the connection is gone (also a
// broken pipe or a shut-down side); else OS_TCP_FAILED. A closed peer never
// raises a signal.
int OS_tcp_send(int sock, const void* data, int len);
// Closes the sending side; the socket can still receive.
bool OS_tcp_shutdown_send(int sock);
// The address written in one of the numeric forms ("127.0.0.1", "127.1",
// "0x7f.0.0.1"), without any look-up; 0 for anything else.
unsigned OS_tcp_address(const char* text);
// The first IPv4 address of a host name, through the system's name service
// (which may wait); 0 when the name has none.
unsigned OS_tcp_lookup(const char* name);

// ---- child programs with their output on a pipe -------------------------------------------

// Starts `argv[0]` (looked up in PATH) with the arguments; its standard
// output goes to a pipe whose reading end is *out_fd. The child's id, or -1.
int OS_start_child(const std::vector<std::string>& argv, int* out_fd);
// Appends what the child has written to *text, waiting at most `timeout_sec`
// for more; false once its output has ended (or on a failure).
bool OS_read_child(int out_fd, std::string* text, double timeout_sec);
// Waits at most `timeout_sec` for the child to end: its exit code, or -1
// (killed by a signal or still running, and then killed). Closes out_fd.
int OS_wait_child(int pid, int out_fd, double timeout_sec);
// Ends the child (a termination request, then a kill after a second),
// reaps it and closes out_fd.
void OS_stop_child(int pid, int out_fd);
