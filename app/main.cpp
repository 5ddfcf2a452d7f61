// trivane: the desktop game.
#include <cstdlib>
#include <new>

#include <QCoreApplication>

#include "app/outofmemory.h"
#include "app/trivaneapp.h"

// The program's allocator tells the out-of-memory handler how much was asked for, which the
// standard handler is not told.
void* operator new(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* memory = std::malloc(size)) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        trivane::noteFailingAllocation(size);
        handler();
    }
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    if (trivane::asksForTextOnly(argc, argv)) {
        QCoreApplication core(argc, argv);
        trivane::setApplicationNames();
        trivane::parseCommandLine(core.arguments());
        return EXIT_SUCCESS;
    }
    trivane::CTrivaneApp app(argc, argv);
    if (!app.InitInstance()) return EXIT_FAILURE;
    return app.exec();
}
