#pragma once

#include <cstddef>
#include <functional>
#include <malloc.h>

// Windows a benchmark keeps between runs must die before the application object: the shared main
// calls these once every benchmark has run.
void atBenchmarksEnd(std::function<void()> cleanUp);

// The bytes the heap holds: the large blocks mapped on their own, such as the records' slabs, count as well.
inline std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
