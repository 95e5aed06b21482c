/*
 * Hands out fixed-size blocks under one mutex, reusing freed blocks before carving new ones.
 */
#include "record/FixedBlockPool.h"

#include <algorithm>

namespace {

std::size_t roundedUp(std::size_t size)
{
    constexpr std::size_t alignment = alignof(std::max_align_t);
    // At least pointer-sized so a freed block can hold the free-list link; with an alignment of
    // 16, a size of 40 rounds to 48.
    return (std::max(size, sizeof(void *)) + alignment - 1) / alignment * alignment;
}

} // namespace

FixedBlockPool::FixedBlockPool(std::size_t blockSize)
    : m_blockSize(roundedUp(blockSize))
{
}

void *FixedBlockPool::allocate()
{
    const std::lock_guard lock(m_mutex);
    if (m_free) {
        FreeBlock *block = m_free;
        m_free = block->next;
        return block;
    }
    // m_carved starts full, so the first call allocates the first slab.
    if (m_carved == BLOCKS_PER_SLAB) {
        m_slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(m_blockSize * BLOCKS_PER_SLAB));
        m_carved = 0;
    }
    return m_slabs.back().get() + m_blockSize * m_carved++;
}

void FixedBlockPool::deallocate(void *block)
{
    const std::lock_guard lock(m_mutex);
    m_free = new (block) FreeBlock{m_free};
}
