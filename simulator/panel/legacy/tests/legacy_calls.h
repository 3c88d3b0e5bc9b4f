// The recorded drawing calls of the legacy drawers' tests, each test with a
// call record of its own that names its kind in `what` and its string in
// `s`: the calls of one kind, the strings drawn, the first text of a string.
#pragma once

#include <string>
#include <vector>

namespace legacy_calls {

template <class Call>
std::vector<Call> of(const std::vector<Call>& calls, const std::string& what) {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.what == what) out.push_back(c);
  return out;
}

template <class Call>
std::vector<std::string> texts(const std::vector<Call>& calls) {
  std::vector<std::string> out;
  for (const Call& c : of(calls, "text")) out.push_back(c.s);
  return out;
}

// The first text call of `s`, or nullptr.
template <class Call>
const Call* text(const std::vector<Call>& calls, const std::string& s) {
  for (const Call& c : calls)
    if (c.what == "text" && c.s == s) return &c;
  return nullptr;
}

}  // namespace legacy_calls
