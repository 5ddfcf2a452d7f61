#include "app/quitsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace trivane {
namespace {

// The socket pair: the handler writes into the first, the notifier reads the second.
int signalSockets[2] = {-1, -1};

// Closing the terminal (SIGHUP) and its quit key (SIGQUIT) must not lose the game either.
constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Whether each signal's handler was installed: a SIGHUP ignored from the start (nohup) stays so.
bool installedHandlers[std::size(HandledSignals)] = {};

// Async-signal-safe: one write, errno left as it was.
extern "C" void onQuitSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

bool ignoredAtStart(int signalNumber) {
    struct sigaction current {};
    return signalNumber == SIGHUP && ::sigaction(signalNumber, nullptr, &current) == 0 &&
           current.sa_handler == SIG_IGN;
}

void setHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (signalSockets[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        return;
    }
    // A full socket (a storm of signals) must not block the handler.
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    for (std::size_t i = 0; i < std::size(HandledSignals); ++i) {
        installedHandlers[i] = !ignoredAtStart(HandledSignals[i]);
        if (installedHandlers[i]) setHandler(HandledSignals[i], onQuitSignal);
    }
}

QuitSignals::~QuitSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < std::size(HandledSignals); ++i)
        if (installedHandlers[i]) setHandler(HandledSignals[i], SIG_DFL);
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void QuitSignals::readSignal() {
    unsigned char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1) emit quitRequested(byte);
}

} // namespace trivane
