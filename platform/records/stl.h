// The strings record: window, menu and item names, the language text table,
// help, text-display and checklist buffers, land-use texture paths, movie names.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

// The item texts of the 1520 menus of 300 items each. Most menus are never
// given, so a menu's texts are made only when one of them is first written;
// an item of a menu never written reads as "". Read and written like the
// strings they stand for: stl.item_name[m][k] = text, .clear(), .empty(),
// [i], comparison, and binding to a const std::string&.
class menu_item_names {
 public:
  static constexpr int MENUS = 1520, ITEMS = 300;

  class item {
   public:
    item(menu_item_names& names, int m, int k) : names_(names), m_(m), k_(k) {}
    const std::string& str() const {
      const std::string* row = names_.rows_[m_].get();
      return row ? row[k_] : empty_text();
    }
    operator const std::string&() const { return str(); }
    item& operator=(const std::string& text) {
      names_.row(m_)[k_] = text;
      return *this;
    }
    item& operator=(const char* text) { return *this = std::string(text); }
    item& operator=(const item& other) { return *this = other.str(); }
    void clear() {
      if (std::string* row = names_.rows_[m_].get()) row[k_].clear();
    }
    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    char operator[](std::size_t i) const { return str()[i]; }
    friend bool operator==(const item& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const item& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const item& a) { return out << a.str(); }

   private:
    menu_item_names& names_;
    int m_, k_;
  };

  class menu {
   public:
    menu(menu_item_names& names, int m) : names_(names), m_(m) {}
    item operator[](int k) const { return item(names_, m_, k); }

   private:
    menu_item_names& names_;
    int m_;
  };

  menu operator[](int m) { return menu(*this, m); }

 private:
  static const std::string& empty_text() {
    static const std::string none;
    return none;
  }
  std::string* row(int m) {
    if (!rows_[m]) rows_[m] = std::make_unique<std::string[]>(ITEMS);
    return rows_[m].get();
  }
  std::unique_ptr<std::string[]> rows_[MENUS];
};

struct stl_struct {
  std::string win_name;
  std::string menu_name[1520];
  menu_item_names item_name;  // [menu][item]
  std::string text[1200];
  std::string help_message;
  std::string verbal_string;
  float verbal_timeout;  // real time (s) until which the last spoken message lasts
  std::string buff_text_disp;
  std::string buff_checklist[200];
  signed char show_text_disp, show_checklist;  // the text display and checklist are shown
  signed char has_text_disp, has_checklist;    // a text or a checklist has been read
  std::string tex_path[49];
  std::string custom_scene_path;
  std::string movie_entered_name;
  std::string movie_entered_path;
  std::string movie_actual_path;
};
