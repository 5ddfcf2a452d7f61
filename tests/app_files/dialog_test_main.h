// The main of the dialogs' Qt Test programs.
#pragma once

#include <QApplication>
#include <QTest>

#include "private_home.h"

// The main of a Qt Test program of dialogs: a private home, then the application and the test.
#define TRIVANE_DIALOG_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        const trivane::testing::PrivateHome home;                                                  \
        QApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
