// The child of the durability test: takes the data directory's lock, says "ready", then saves
// version after version of trivane.gam and trivane.ini until it is killed, saying "saved N"
// after both files of version N are in place.
// Usage: durability_writer DIRECTORY FIRST_VERSION
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/settingsstore.h"
#include "dialogs/optionlists.h"

namespace {

constexpr int ExitLockRefused = 3;
constexpr int ExitWriteFailed = 4;
constexpr int ExitUsage = 2;

} // namespace

int main(int argc, char** argv) {
    using namespace trivane;
    QCoreApplication application(argc, argv);
    if (argc != 3) return ExitUsage;
    const QString directory = QString::fromLocal8Bit(argv[1]);
    DataDirectoryLock lock(directory);
    if (auto refused = lock.acquire()) {
        std::fprintf(stderr, "%s\n", refused->toLocal8Bit().constData());
        return ExitLockRefused;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    setDataDirectory(directory);
    const SlotTable puzzles = builtInPuzzleSlots();
    for (long version = std::atol(argv[2]);; ++version) {
        for (int slot = 0; slot < SlotCount; ++slot)
            gameSlots[slot] = {"version " + std::to_string(version),
                               puzzles[(slot + version) % SlotCount].position};
        // The time limit carries the version, also past the spin control's range (the test
        // reads the text as it is); the level follows from it.
        GameSettingsTexts settings = gameSettingsTexts();
        settings.timeLimit = std::to_string(version);
        settings.level = levelEntries[version % levelEntries.size()];
        setGameSettingsTexts(settings);
        if (writeGameFile() || saveSettings(directory + "/" + SettingsFileName))
            return ExitWriteFailed;
        std::printf("saved %ld\n", version);
        std::fflush(stdout);
    }
}
