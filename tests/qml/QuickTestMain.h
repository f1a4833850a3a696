#pragma once

#include <QApplication>
#include <QtQuickTest>

// The runners' main: the charts need a QApplication, and the test main uses the one that exists.
#define ZEM_QUICK_TEST_MAIN(name, SetupType)                                                       \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        SetupType setup;                                                                           \
        return quick_test_main_with_setup(argc, argv, name, nullptr, &setup);                     \
    }
