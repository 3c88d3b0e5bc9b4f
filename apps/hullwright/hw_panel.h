// The panel editor (window 602): the view of the panel picture with the
// design's instruments over it, its zoom and scroll, and the guides that
// pull dragged instruments onto the edges and centres of the others. Panel
// units: the picture is 1,024 wide, y upward from its bottom edge, and
// ins_y counts as if the panel were 768 high. Main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// ---- the view -------------------------------------------------------------------------------
// The view rectangle (screen pixels), the scroll (screen pixels: a larger dx
// moves the panel left, a larger dy down) and the zoom (1 to 8 in the editor).
extern float screen_l, screen_b, screen_r, screen_t;
extern float panel_scroll_dx, panel_scroll_dy, panel_scroll_zoom;

float SCREEN_WIDTH();
float SCREEN_HEIGHT();
float HSCREEN_WIDTH();
float HSCREEN_HEIGHT();
float PANEL_TO_SCREEN_X(float x);
float PANEL_TO_SCREEN_Y(float y);
float SCREEN_TO_PANEL_X(float x);
float SCREEN_TO_PANEL_Y(float y);
// How much taller than 768 units the panel picture is (0 when it is not).
float BIG_PANEL_CHANGE();
// The screen rectangle of slot en in whole pixels, (x1, y1) its lower left
// corner; 0 (outputs untouched) for an empty slot.
int calc_instrument_position(int en, int* x1, int* y1, int* x2, int* y2);
// Zooms by inFactor within inMin..inMax keeping the panel point under the
// mouse where it is, then keeps the panel over the view.
void do_panel_zoom(float inMin, float inFactor, float inMax, float mouse_x, float mouse_y);
// Moves the scroll so that no gap shows beside or above/below the panel.
void do_panel_constrain();

// ---- the guides -------------------------------------------------------------------------------
// One match: the matched instrument's extent across the guide line, the
// dragged instrument's centre across it, the line's position and its kind
// (1 left/bottom edge, 2 centre, 3 right/top edge).
struct pnl_lockresult {
  pnl_lockresult(float inMin, float inMax, float inVal, float inPos, int inType)
      : min(inMin), max(inMax), val(inVal), pos(inPos), type(inType) {}
  float min, max, val, pos;
  int type;
};

// A registered position: the instrument's extent across it and the kind.
struct pnl_lock {
  std::pair<float, float> extent;
  int kind;
};
// x positions (extent bottom..top) and y positions (extent left..right) of
// the registered instruments; the first registered keeps a shared position.
extern std::map<float, pnl_lock> gLockH, gLockV;

void LOCK_clear();
// Registers the edges and centres of one screen rectangle.
void LOCK_add(float l, float b, float r, float t);
// Edges snap to edges, centres to centres.
int LOCK_match(int t1, int t2);
// The nearest registered positions within 5 pixels of the dragged
// rectangle's edges and centres: a strictly closer match replaces the
// correction (*dx, *dy) and its list; an equally close one joins the list.
void LOCK_align(float l, float b, float r, float t, float* dx, float* dy,
                std::vector<pnl_lockresult>& xResult, std::vector<pnl_lockresult>& yResult,
                float* bestH, float* bestV);

// ---- the keys held now ------------------------------------------------------------------
int has_shiftkey();
int has_optionkey();  // Alt
int has_capslock();   // toggled on or held

// ---- the arrangement commands -------------------------------------------------------------
// Whether slot n is shown in the editor (mode unused): always.
int is_showing(int n, int mode);
// One key of the panel window (kind 0 a character, 1 a special key).
void PANEL_handlekey(int use_code, int int_key);
// Moves the selected instruments by (dx, dy) panel units as one step.
void nudge_insts(float dx, float dy);
// Moves the one selected instrument that many slots up or down the drawing
// order, the selection following it; nothing unless exactly one is selected
// and both slots exist.
void move_inst_order(int spaces_to_move);

// ---- the editor screen and its box ----------------------------------------------------------
// The palette: the type a new instrument gets, the highlighted entry, the
// root folder of the instrument images and the folder shown.
extern int ins_type_glo, ins_list_loc;
extern std::string ins_ref_path, ins_wrk_path;
// The box move: the grab offset and whether it runs.
extern int int_osx, int_osy, int_dragging;
// The selection drag (grab offsets in panel units, where it began on
// screen) and the marquee (where it began, the selection then, Shift then).
extern int sel_osx[300], sel_osy[300];
extern float sel_x, sel_y, mar_x, mar_y;
extern int sel_dragging, mar_dragging, mar_shift;
extern std::set<int> orig_sel;
// The guides of this frame's drag.
extern std::vector<pnl_lockresult> gXResult, gYResult;

// Puts slot_type into the lowest empty slot: that slot, -1 when none is empty.
int allocate_instrument(int slot_type);
int count_free_slots();
// Empties the panel and lays out the default one of the design's cockpit
// kind and first engine, as one step.
void set_default_instruments();
