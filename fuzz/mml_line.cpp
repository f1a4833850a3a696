// MML lines come from action files and the command panel: any text must parse or fail cleanly.
// fuzz-libs: zem_actions
#include "HandCmdParser.h"
#include "MotorCmdParser.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    MmlCmd motor;
    MotorCmdParser::parse(line, motor);
    MmlCmd hand;
    HandCmdParser::parse(line, hand);
    QString cmd, object;
    MmlCmdParser::getCmdAndObject(line, cmd, object);
    return 0;
}
