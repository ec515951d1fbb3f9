#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <utility>

namespace kelvo {

// Entry i of an array that the model numbers from 1 (the record arrays and the
// small arrays inside records alike), with the model's 32-bit numbers. Every
// number read from a file is checked where it is read; the assertion catches a
// code path that forgot, in the debug and sanitizer builds.
template <class Array, std::integral Index>
constexpr decltype(auto) At(Array& array, Index i)
{
    assert(std::cmp_greater_equal(i, 0) && std::cmp_less(i, std::size(array)));
    return array[static_cast<std::size_t>(i)];
}

}  // namespace kelvo
