// Compile-time binding of a data item to its variable, used by the tables
// make_data_items generates. Every check is made by the compiler: a field
// the records lack, an element past the end of its array, an array item
// longer than its variable, or a variable of a kind no item can carry fails
// the build at the item's line of data_items.txt.
#pragma once

#include <cstddef>
#include <type_traits>

#include "simulator/io/plugins/data_refs.h"

namespace av_binding {

template <class T>
using bare = std::remove_cvref_t<T>;
template <class T>
using scalar = std::remove_all_extents_t<bare<T>>;

template <class S>
inline constexpr bool is_byte =
    std::is_same_v<S, char> || std::is_same_v<S, signed char> || std::is_same_v<S, unsigned char>;

template <class>
inline constexpr bool unsupported = false;

template <class S>
consteval AVVarKind kind_of() {
  if constexpr (is_byte<S>) return kVarInt8;
  else if constexpr (std::is_same_v<S, int>) return kVarInt32;
  else if constexpr (std::is_same_v<S, float>) return kVarFloat;
  else if constexpr (std::is_same_v<S, double>) return kVarDouble;
  else static_assert(unsupported<S>, "a data item's variable is an integer, float or double");
}

template <class T>
consteval AVVarKind scalar_kind() {
  static_assert(!std::is_array_v<bare<T>>, "a single-value item is bound to a whole array");
  return kind_of<bare<T>>();
}

template <class T>
consteval AVVarKind element_kind() {
  return kind_of<scalar<T>>();
}

// Elements of the variable, over all its dimensions; a single variable is
// an array of one.
template <class T>
consteval std::size_t elements() {
  return sizeof(bare<T>) / sizeof(scalar<T>);
}

template <class T, std::size_t Offset, int Count>
consteval int fits() {
  static_assert(Count > 0 && Offset + Count <= elements<T>(),
                "the item is longer than the array it is bound to");
  return Count;
}

// Byte items copy raw bytes of texts and addresses, and one byte per entry
// of an int table.
template <class T>
consteval bool raw_bytes() {
  return is_byte<scalar<T>> || std::is_pointer_v<scalar<T>>;
}

template <class T, int Count>
consteval int fits_bytes() {
  static_assert(std::is_array_v<bare<T>>, "a byte item is bound to an array");
  constexpr std::size_t have = raw_bytes<T>() ? sizeof(bare<T>) : elements<T>();
  static_assert(Count > 0 && Count <= have, "the item is longer than the variable it is bound to");
  return Count;
}

template <class T>
consteval AVVarKind byte_kind() {
  if constexpr (raw_bytes<T>()) return kVarRaw;
  else {
    static_assert(std::is_same_v<scalar<T>, int>, "a byte item is bound to bytes or ints");
    return kVarInt32;
  }
}

// The length of each text of a char array: its last dimension.
template <class T>
consteval int text_width() {
  if constexpr (std::is_same_v<scalar<T>, char>)
    return (int)std::extent_v<bare<T>, std::rank_v<bare<T>> - 1>;
  else return 0;
}

template <class T>
constexpr auto* first(T& a) {
  if constexpr (std::is_array_v<T>) return first(a[0]);
  else return &a;
}

template <std::size_t I, class T>
constexpr auto* at(T& a) {
  static_assert(I < std::extent_v<T>, "the element lies past the end of its array");
  return &a[I];
}

template <class T>
constexpr void* address(T* p) {
  return const_cast<void*>(static_cast<const void*>(p));
}

}  // namespace av_binding

#define AV_SCALAR(name, write, var, lo, hi)                                                       \
  AVDataItem {                                                                                    \
    name, write, av_binding::address(&(var)), av_binding::scalar_kind<decltype(var)>(), lo, hi \
  }
// One element of an array: the element must lie inside it.
#define AV_ELEMENT(name, write, arr, index, lo, hi)                                               \
  AVDataItem {                                                                                    \
    name, write,                                                                                  \
        av_binding::address(av_binding::at<index>(arr)),                                          \
        av_binding::scalar_kind<decltype((arr)[index])>(), lo, hi                                 \
  }
#define AV_ARRAY(name, write, count, arr, offset)                                                 \
  AVArrayDataItem {                                                                               \
    name, write, av_binding::fits<decltype(arr), offset, count>(),                                \
        av_binding::address(av_binding::first(arr) + offset),                                     \
        av_binding::element_kind<decltype(arr)>(), 0                                              \
  }
#define AV_BYTES(name, write, count, arr)                                                         \
  AVArrayDataItem {                                                                               \
    name, write, av_binding::fits_bytes<decltype(arr), count>(),                                  \
        av_binding::address(av_binding::first(arr)), av_binding::byte_kind<decltype(arr)>(),      \
        av_binding::text_width<decltype(arr)>()                                                   \
  }
#define AV_OFFSET(name, write, count, records, member)                                            \
  AVOffsetArrayDataItem {                                                                         \
    name, write, av_binding::fits<decltype(records), 0, count>(),                                 \
        av_binding::address(&(records)[0] member), (int)sizeof((records)[0]),                     \
        av_binding::scalar_kind<decltype((records)[0] member)>()                                  \
  }
