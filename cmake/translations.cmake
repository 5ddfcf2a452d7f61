# Translations of the desktop game: translations/trivane_LANG.ts, kept up to date from the
# texts of app/, dialogs/, help/ and game/ by scripts/update-translations (or the update_translations
# target), are compiled into .qm files and built into the program under :/i18n/.
if(TARGET trivane)
    find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
    file(GLOB TRIVANE_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/trivane_*.ts)
    file(GLOB TRIVANE_TRANSLATED_SOURCES CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/app/*.ui
        ${PROJECT_SOURCE_DIR}/dialogs/*.cpp ${PROJECT_SOURCE_DIR}/dialogs/*.h
        ${PROJECT_SOURCE_DIR}/dialogs/*.ui ${PROJECT_SOURCE_DIR}/help/*.cpp
        ${PROJECT_SOURCE_DIR}/help/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h)
    qt_add_translations(trivane
        TS_FILES ${TRIVANE_TS_FILES}
        SOURCES ${TRIVANE_TRANSLATED_SOURCES}
        LUPDATE_OPTIONS -locations relative)
endif()
