#include "app/outofmemory.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace trivane {
namespace {

thread_local std::size_t failingSize = 0;

// The line for standard error, translated when the handler is installed: a handler that
// allocated would run again inside a real out-of-memory.
constexpr std::size_t LinePartBytes = 256;
char linePrefix[LinePartBytes];
char lineSuffix[LinePartBytes];
std::size_t linePrefixBytes = 0;
std::size_t lineSuffixBytes = 0;

// The failing thread writes the size into the pipe; the user-interface thread reads it and
// shows the box.
std::atomic<int> failureWriteEnd{-1};
int failureReadEnd = -1;
QSocketNotifier* failureNotifier = nullptr;

// The translated text, "%d" where the size goes.
QString textWithMarker() {
    return QCoreApplication::translate("CTrivaneView",
                                       "Memory allocation of %d bytes failed in Orbalon");
}

void copyPart(const QByteArray& text, char (&part)[LinePartBytes], std::size_t& bytes) {
    bytes = std::min<std::size_t>(text.size(), LinePartBytes);
    std::copy_n(text.constData(), bytes, part);
}

// Async-signal-safe pieces only: no allocation, no lock.
void writeAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void outOfMemoryHandler() {
    const std::size_t size = failingSize;
    char digits[24];
    std::size_t first = sizeof digits;
    std::size_t rest = size;
    do {
        digits[--first] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    char line[2 * LinePartBytes + sizeof digits + 1];
    std::size_t length = 0;
    const auto append = [&](const char* bytes, std::size_t count) {
        std::copy_n(bytes, count, line + length);
        length += count;
    };
    append(linePrefix, linePrefixBytes);
    append(digits + first, sizeof digits - first);
    append(lineSuffix, lineSuffixBytes);
    append("\n", 1);
    writeAll(STDERR_FILENO, line, length);
    // The box is shown by the user-interface thread; the thread that failed does not wait. A
    // full pipe drops the size: a box is on its way already.
    if (const int pipe = failureWriteEnd.load(); pipe >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(pipe, &size, sizeof size);
    }
    throw std::bad_alloc();
}

// Shows one box for the failures that came since the last one.
void showFailureBox() {
    std::size_t size = 0;
    std::size_t latest = 0;
    bool any = false;
    while (::read(failureReadEnd, &size, sizeof size) == sizeof size) {
        latest = size;
        any = true;
    }
    if (!any) return;
    // A failure while the box is open is written on standard error; its box comes afterwards.
    failureNotifier->setEnabled(false);
    QMessageBox::critical(nullptr, outOfMemoryCaption(), outOfMemoryText(latest));
    if (failureNotifier) failureNotifier->setEnabled(true);
}

void closeFailurePipe() {
    delete failureNotifier;
    failureNotifier = nullptr;
    if (const int pipe = failureWriteEnd.exchange(-1); pipe >= 0) ::close(pipe);
    if (failureReadEnd >= 0) ::close(failureReadEnd);
    failureReadEnd = -1;
}

} // namespace

QString outOfMemoryText(std::size_t size) {
    // The size goes in as a whole number: the allocations that fail are the large ones, which
    // a 32-bit %d would show as negative.
    QString text = textWithMarker();
    return text.replace(QStringLiteral("%d"), QString::number(size));
}

QString outOfMemoryCaption() {
    return QCoreApplication::translate("CTrivaneView", "Orbalon");
}

void installOutOfMemoryHandler() {
    // The text with its number cut out: what comes before it and what after.
    const QString marker = QStringLiteral("%d");
    const QString text = QStringLiteral("trivane: ") + textWithMarker();
    qsizetype number = text.indexOf(marker);
    if (number < 0) number = text.size();
    copyPart(text.left(number).toLocal8Bit(), linePrefix, linePrefixBytes);
    copyPart(text.mid(number + marker.size()).toLocal8Bit(), lineSuffix, lineSuffixBytes);

    closeFailurePipe();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        failureReadEnd = ends[0];
        failureWriteEnd = ends[1];
        failureNotifier = new QSocketNotifier(failureReadEnd, QSocketNotifier::Read);
        QObject::connect(failureNotifier, &QSocketNotifier::activated, showFailureBox);
    }
    std::set_new_handler(outOfMemoryHandler);
}

void uninstallOutOfMemoryHandler() {
    if (std::get_new_handler() != outOfMemoryHandler) return;
    std::set_new_handler(nullptr);
    closeFailurePipe();
}

void noteFailingAllocation(std::size_t size) {
    failingSize = size;
}

} // namespace trivane
