// A file chosen in a settings window kept in a fixed character field.
#pragma once

#include <cstddef>
#include <string>

// Copies `text` into the field of `size` bytes. A text that does not fit is
// refused with a message alert naming it, and the field keeps what it held:
// false then.
bool store_chosen_text(const std::string& text, char* field, size_t size);
