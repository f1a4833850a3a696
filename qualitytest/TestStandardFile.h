#pragma once

#include "SubTest.h"

#include <QMap>
#include <QString>

// The protocol section of a test standard file.
struct ProtocolConfig {
    int type = 0;
    QString typeText;     // as written, to tell an unknown protocol from "CAN"
    bool hasType = false;
    QString name;
    QMap<QString, QString> parameters;
};

// The global parameter section of a test standard file.
struct GlobalParameterSet {
    int timeout = 5000;
    int retryCount = 3;
    int motorId = 1;
    QMap<QString, QString> values;
};

// Reading and writing the XML test standard files ("TestConfiguration"). Readers stop at the end of
// the document or at the first XML error and keep what was complete before it; a sub-test or
// parameter cut off by the error is dropped. Reentrant.
namespace TestStandardFile {

// "CAN" gives 0, "CANOPEN" 1, "EC" 2, compared in upper case; anything else 0.
int protocolTypeFromText(const QString &text);
bool isKnownProtocolText(const QString &text);

ProtocolConfig readProtocolConfig(const QString &filePath);
GlobalParameterSet readGlobalParameters(const QString &filePath);
SubTestList readTestItems(const QString &filePath);
// The same readers over bytes in memory (the fuzz target and the file readers share them).
ProtocolConfig parseProtocolConfig(const QByteArray &xml);
GlobalParameterSet parseGlobalParameters(const QByteArray &xml);
SubTestList parseTestItems(const QByteArray &xml);
// True when the whole document is well-formed XML with the root "TestConfiguration"; otherwise
// false with a message naming the line.
bool checkWellFormed(const QByteArray &xml, QString *error);

// The named value when it is a decimal integer not below `minimum`, else `defaultValue`.
int readIntParameter(const GlobalParameterSet &set, const QString &name, int defaultValue, int minimum);

// The default standard text for one protocol name and one catalogue row.
QByteArray defaultConfigText(const QString &protocolName, int minCurrent, int maxCurrent, int ratedSpeed);
// Writes every missing default file into appDir/config; false when the folder cannot be created.
bool writeDefaultConfig(const QString &protocolName, const QString &appDir);
// The path of an existing standard file, or empty; writes the missing defaults first.
QString buildConfigPath(const QString &protocolName, const QString &acuType, int ratio, const QString &appDir);
QString configFileName(const QString &protocolName, const QString &sizeKey, int ratio);

} // namespace TestStandardFile
