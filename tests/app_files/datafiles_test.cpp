// Where the files live: --data-dir, a writable program directory (a portable install), and
// the user's locations otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/datafiles.h"

namespace trivane {
namespace {

TEST(DataFiles, OptionThenWritableProgramDirectoryThenTheUsersLocations) {
    QTemporaryDir program, option;
    ASSERT_TRUE(program.isValid() && option.isValid());
    const QString chosen = option.filePath("made/by/the/option");
    const QString missingProgram = program.filePath("not/there");
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/trivane/";
    const QString userConfig =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/trivane/";
    const struct {
        const char* name;
        QString programDirectory;
        QString option;
        QString data;
        QString settings;
    } cases[] = {
        {"option", program.path(), chosen, chosen + "/", chosen + "/trivane.ini"},
        {"portable", program.path() + "/", "", program.path() + "/",
         program.path() + "/trivane.ini"},
        {"installed", missingProgram, "", userData, userConfig + "trivane.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataLocations places = locateDataFiles(c.programDirectory, c.option);
        EXPECT_EQ(places.dataDirectory, c.data);
        EXPECT_EQ(places.settingsFile, c.settings);
        EXPECT_TRUE(QDir(places.dataDirectory).exists());
    }
    EXPECT_FALSE(QDir(missingProgram).exists());
}

} // namespace
} // namespace trivane
