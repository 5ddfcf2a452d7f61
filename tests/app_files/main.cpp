// The test program's start: a private home, a QCoreApplication for the file and process classes,
// then every GoogleTest case.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "private_home.h"

int main(int argc, char** argv) {
    const trivane::testing::PrivateHome home;
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
