// SIGTERM, SIGINT, SIGHUP and SIGQUIT turned into a normal quit on the user-interface thread: the
// handler only writes the signal's number into one end of a socket pair, and a socket notifier on
// the other end tells the application.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace trivane {

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers of the four signals (not of a SIGHUP ignored from the start, as
    // nohup leaves it); at most one object exists at a time.
    explicit QuitSignals(QObject* parent = nullptr);
    // Puts the default handlers back and closes the socket pair.
    ~QuitSignals() override;

    // True when the handlers are installed.
    bool installed() const { return notifier_ != nullptr; }

signals:
    // One of the signals arrived; delivered on the thread of this object.
    void quitRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace trivane
