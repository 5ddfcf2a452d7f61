#include "app/outofmemory.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <new>

namespace trivane {
namespace {

thread_local std::size_t failingSize = 0;

void outOfMemoryHandler() {
    const QString text = outOfMemoryText(failingSize);
    const QString caption = outOfMemoryCaption();
    // The box is shown by the user-interface thread; the thread that failed does not wait.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [text, caption] { QMessageBox::critical(nullptr, caption, text); },
            Qt::QueuedConnection);
    throw std::bad_alloc();
}

} // namespace

QString outOfMemoryText(std::size_t size) {
    // The size goes in as a whole number: the allocations that fail are the large ones, which
    // a 32-bit %d would show as negative.
    QString text = QCoreApplication::translate("CTrivaneView",
                                               "Memory allocation of %d bytes failed in Orbalon");
    return text.replace(QStringLiteral("%d"), QString::number(size));
}

QString outOfMemoryCaption() {
    return QCoreApplication::translate("CTrivaneView", "Orbalon");
}

void installOutOfMemoryHandler() {
    std::set_new_handler(outOfMemoryHandler);
}

void uninstallOutOfMemoryHandler() {
    if (std::get_new_handler() == outOfMemoryHandler) std::set_new_handler(nullptr);
}

void noteFailingAllocation(std::size_t size) {
    failingSize = size;
}

} // namespace trivane
