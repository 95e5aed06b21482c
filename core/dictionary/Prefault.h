#pragma once

#include <cstddef>
#include <vector>

// Maps in the memory of a block that is about to be filled, in one call for all its pages. On virtual
// machines a page fault can cost tens of microseconds, and the dictionaries fill thousands of fresh
// pages while start-up waits; the kernel maps them in bulk at a small part of that cost. Where the
// system offers no such call this does nothing, and the pages fault in one by one as they are written.
void prefault(const void *block, std::size_t bytes);

// The storage a vector has reserved beyond its elements.
template <typename T, typename Allocator>
void prefaultReserved(const std::vector<T, Allocator> &vector)
{
    prefault(vector.data() + vector.size(), (vector.capacity() - vector.size()) * sizeof(T));
}
