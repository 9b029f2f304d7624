#pragma once

#include <cstddef>
#include <vector>

// The lists that painting fills on each thread are kept from one paint to the next, as long as they stay small: a
// list that one paint grew large is given back, so that each painting thread does not hold a copy of the largest
// layer's lines for as long as the program runs.
template<typename T> void releaseIfLarge(std::vector<T> &list)
{
    constexpr size_t KeptBytes = 16 * 1024;
    if (list.capacity() * sizeof(T) > KeptBytes)
        std::vector<T>().swap(list);
}
