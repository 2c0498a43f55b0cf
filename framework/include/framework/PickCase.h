// Choosing a specialisation once per request, before the row loop: a value read at run time
// (a drop-down item, a rule) selects one of the compile-time cases 0 .. Count − 1, and any other
// value the case −1, which a tool gives the meaning its page documents for values beyond the
// list.
//
//   const RowFunction row = fw::PickCase<4>(p.rule, [](auto rule) {
//     return &OW_Lines::Row<decltype(rule)::value>;
//   });
//
// `pick` is called with a std::integral_constant<int, case> and returns the same type for every
// case; cases nest for several choices.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace fw {

template <int Count, int First = 0, class Pick>
constexpr auto PickCase(int32_t value, Pick&& pick) {
  if constexpr (First == Count) {
    return pick(std::integral_constant<int, -1>{});
  } else {
    if (value == First) return pick(std::integral_constant<int, First>{});
    return PickCase<Count, First + 1>(value, std::forward<Pick>(pick));
  }
}

}  // namespace fw
