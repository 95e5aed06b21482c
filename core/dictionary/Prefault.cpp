#include "dictionary/Prefault.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void prefault(const void *block, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (bytes == 0)
        return;
    // Widened to whole pages: populating leaves what the pages hold as it is, so data beside the block
    // at either end is safe.
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = begin / pageSize * pageSize;
    const std::uintptr_t end = (begin + bytes + pageSize - 1) / pageSize * pageSize;
    // Fails harmlessly on kernels without it; the pages then fault in as they are written.
    madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}
