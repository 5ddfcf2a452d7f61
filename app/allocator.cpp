// The program's allocator: every form of operator new and delete, so that the out-of-memory
// handler is told how much was asked for (the standard handler is not told). All of them take
// memory from malloc or aligned_alloc and give it back with free, so any new pairs with any
// delete the library may choose (std::stable_sort's buffer takes the nothrow new).
#include <cstdlib>
#include <new>

#include "app/outofmemory.h"

namespace {

// Rounds `size` up to a multiple of `alignment`, as aligned_alloc asks; 0 when that overflows.
std::size_t alignedSize(std::size_t size, std::size_t alignment) {
    if (size == 0) size = 1;
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return rounded < size ? 0 : rounded;
}

void* tryAllocate(std::size_t size, std::size_t alignment) {
    if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return std::malloc(size == 0 ? 1 : size);
    const std::size_t rounded = alignedSize(size, alignment);
    return rounded == 0 ? nullptr : std::aligned_alloc(alignment, rounded);
}

// The loop of the standard: ask, call the handler while there is one, or fail.
void* allocate(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* memory = tryAllocate(size, alignment)) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        trivane::noteFailingAllocation(size);
        handler();
    }
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

constexpr std::size_t DefaultAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

} // namespace

void* operator new(std::size_t size) {
    return allocate(size, DefaultAlignment);
}
void* operator new[](std::size_t size) {
    return allocate(size, DefaultAlignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, DefaultAlignment);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, DefaultAlignment);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
