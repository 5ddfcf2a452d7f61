// What the player is told when an allocation fails: a message box with the size asked for.
#pragma once

#include <QString>

#include <cstddef>

namespace trivane {

// The text of the out-of-memory box for an allocation of `size` bytes.
QString outOfMemoryText(std::size_t size);
// Its caption.
QString outOfMemoryCaption();

// Installs the handler, which allocates nothing: it writes the text on standard error, has
// the user-interface thread show the box, and lets the allocation fail.
void installOutOfMemoryHandler();
// Removes it again.
void uninstallOutOfMemoryHandler();

// The size of the allocation that is failing on this thread; the program's allocator sets it
// before it calls the handler (0 where the size is not known).
void noteFailingAllocation(std::size_t size);

} // namespace trivane
