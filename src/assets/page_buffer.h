#pragma once
// Large transient buffers taken straight from the kernel and given back to it when freed. A
// buffer filled on a worker thread and freed on the main thread would otherwise go back to the
// worker's malloc arena, whose pages stay resident for the rest of the run and are never reused
// by the main thread.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

template <class T>
struct PageAllocator {
    using value_type = T;
    static constexpr size_t pagedFrom = size_t{64} << 10;  // smaller blocks come from malloc

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}

    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        const size_t bytes = n * sizeof(T);
        void* block = nullptr;
        if (bytes < pagedFrom) {
            block = std::malloc(bytes == 0 ? 1 : bytes);
            if (!block) throw std::bad_alloc();
        } else {
            block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block == MAP_FAILED) throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < pagedFrom) {
            std::free(block);
        } else {
            munmap(block, bytes);
        }
    }
    template <class U>
    bool operator==(const PageAllocator<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const PageAllocator<U>&) const {
        return false;
    }
};

using PageBytes = std::vector<uint8_t, PageAllocator<uint8_t>>;
