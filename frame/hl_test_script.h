// The scripted input of the end-to-end tests: a program started with
// AVIORA_TEST_SCRIPT naming a script file plays its steps, one a line:
// an operation, then two numbers, a word (a file name or an identifier) with
// up to two numbers after it, or the rest of the line. Lines starting with
// '#' are comments. What each operation does is the program's.
#pragma once

#include <string>
#include <vector>

struct test_step {
  std::string op;
  float a = 0.0f, b = 0.0f;
  std::string file;  // the word of the operations that take one, or the rest of the line
};

// The steps of a script's text. The operations in `file_ops` take the next
// word as their file, then up to two numbers; those in `line_ops` take the
// rest of the line, blanks inside it included.
std::vector<test_step> TEST_script_parse(const std::string& text, const std::vector<std::string>& file_ops,
                                         const std::vector<std::string>& line_ops = {});
// The steps of the script AVIORA_TEST_SCRIPT names; none without it.
std::vector<test_step> TEST_script_from_environment(const std::vector<std::string>& file_ops,
                                                    const std::vector<std::string>& line_ops = {});
// Writes the frame last shown to a 24-bit BMP file. Reading the front
// buffer gives nothing on a virtual display, so this reads the back buffer,
// which still holds that frame: nothing has drawn since the buffers were
// swapped.
void TEST_screenshot(const std::string& file);
// A key pressed and released, as the user would, Shift or Ctrl held when asked.
void TEST_press_key(int vkey, bool shift, bool ctrl = false);

// The fixed pass period of a scripted run (AVIORA_TEST_PERIOD, seconds): the
// pass clock then goes on by exactly that much a pass, so that whatever the
// programs time (blinking, help balloons, a double click, a drag's start)
// falls on the same pass however long the machine takes for each. 0 without
// it (the program's own clock).
float TEST_pass_period();

// Thinned drawing of a scripted run (AVIORA_TEST_DRAW_EVERY=N, 1 to 1000):
// only every Nth pass and the pass before each screenshot are rasterised;
// the others run every line of their drawing, so what the program computes,
// flies and writes is as when every pass is drawn. 1 without it.
int TEST_draw_every();
// Whether the steps that run at the next pass's start take a screenshot:
// those up to the next wait (on a count, or "until_" a condition), when no
// wait is still counting down.
bool TEST_script_shot_next(const std::vector<test_step>& steps, size_t next, int waiting);
// Turns a thinned pass on or off: the rasteriser discards, OpenGL refuses
// every draw before any vertex work, and the costliest drawing sends no
// vertices at all (ogl_pixels_unread). Every other call (state, matrices,
// bindings, the current colour, normal and texture coordinate, the state a
// display list sets) takes effect as always. Off clears the refusals'
// error, which nothing else asks about.
void TEST_thin_drawing(bool on);
