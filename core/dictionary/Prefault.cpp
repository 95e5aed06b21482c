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
#if defined(MADV_HUGEPAGE)
    // The whole 2 MB stretches inside the block hold nothing else, so each may be mapped in as one huge
    // page: one fault and one translation entry instead of 512, which the name dictionary's block of
    // several megabytes gains most from. Where the system keeps huge pages off, this changes nothing.
    constexpr std::uintptr_t hugePageSize = std::uintptr_t(2) << 20;
    const std::uintptr_t firstHuge = (begin + hugePageSize - 1) / hugePageSize * hugePageSize;
    const std::uintptr_t endHuge = (begin + bytes) / hugePageSize * hugePageSize;
    if (firstHuge < endHuge)
        madvise(reinterpret_cast<void *>(firstHuge), endHuge - firstHuge, MADV_HUGEPAGE);
#endif
    // Fails harmlessly on kernels without it; the pages then fault in as they are written.
    madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}
