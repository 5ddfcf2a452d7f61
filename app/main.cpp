// trivane: the desktop game.
#include <cstdlib>

#include <QCoreApplication>

#include "app/trivaneapp.h"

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
