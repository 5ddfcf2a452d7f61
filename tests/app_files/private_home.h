// Points the user's configuration, data and cache locations at a temporary directory before
// the test program's application starts, so that nothing a test does (a file dialog's
// history, a QSettings of the user scope) reaches the user's files.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace trivane::testing {

class PrivateHome {
public:
    PrivateHome() {
        qputenv("XDG_CONFIG_HOME", QByteArray(directory_.filePath("config").toUtf8()));
        qputenv("XDG_DATA_HOME", QByteArray(directory_.filePath("data").toUtf8()));
        qputenv("XDG_CACHE_HOME", QByteArray(directory_.filePath("cache").toUtf8()));
    }

private:
    QTemporaryDir directory_;
};

} // namespace trivane::testing
