#pragma once

#include <QList>
#include <QString>

// One sub-test of the automatic quality test, as read from a test standard and filled by its item.
struct SubTest {
    enum Status { NOT_TESTED = 0, TESTING = 1, PASSED = 2, FAILED = 3 };

    int id = 0;    // item number 4..11
    QString item;  // item name
    int subId = 0; // number inside the item
    QString description;
    QString standard;
    QString log;
    QString result;
    QString startTime; // "hh:mm:ss.zzz"
    QString stopTime;
    int status = NOT_TESTED;
};

using SubTestList = QList<SubTest>;
