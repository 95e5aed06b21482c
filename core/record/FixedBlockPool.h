#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// Blocks of one size, carved from large slabs and kept for reuse when they are freed. A name list
// holds up to 50,000 records; taking them from here costs no call into malloc, and a list loaded
// after another one was closed reuses memory that is already mapped instead of faulting in fresh
// pages. The slabs are kept for the life of the process.
class FixedBlockPool
{
public:
    explicit FixedBlockPool(std::size_t blockSize);
    FixedBlockPool(const FixedBlockPool &) = delete;
    FixedBlockPool &operator=(const FixedBlockPool &) = delete;

    void *allocate();
    void deallocate(void *block);

private:
    static constexpr std::size_t BLOCKS_PER_SLAB = 1024;

    struct FreeBlock
    {
        FreeBlock *next;
    };

    std::size_t m_blockSize;
    std::mutex m_mutex;
    FreeBlock *m_free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> m_slabs;
    std::size_t m_carved = BLOCKS_PER_SLAB;
};

// An allocator for std::allocate_shared that takes single objects from a pool of their size. Under
// the address sanitizer every block comes from the heap, so freed records are still caught.
template <class T>
class PoolAllocator
{
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U> &)
    {
    }

    T *allocate(std::size_t count)
    {
        if (count != 1 || !POOLED)
            return std::allocator<T>().allocate(count);
        return static_cast<T *>(pool().allocate());
    }
    void deallocate(T *object, std::size_t count)
    {
        if (count != 1 || !POOLED)
            return std::allocator<T>().deallocate(object, count);
        pool().deallocate(object);
    }

    template <class U>
    bool operator==(const PoolAllocator<U> &) const
    {
        return true;
    }

    // False under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool POOLED = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool POOLED = false;
#else
    static constexpr bool POOLED = true;
#endif
#else
    static constexpr bool POOLED = true;
#endif

private:
    static FixedBlockPool &pool()
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        // Never destroyed: records held by other statics may die after it at exit.
        static FixedBlockPool *const instance = new FixedBlockPool(sizeof(T));
        return *instance;
    }
};
