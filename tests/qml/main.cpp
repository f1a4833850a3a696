#include <QtQuickTest>

QUICK_TEST_MAIN(zem_qml)
