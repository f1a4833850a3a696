/*
 * Holds the command tables of the hand vocabulary and leaves the parsing to MmlCmdParser.
 * kCmdTable names the key that selects the sub-command, such as ACTION for SET HANDACTION, and
 * kRows gives each value its code and parameter names.
 */
#include "HandCmdParser.h"

namespace {

const MmlCmdTable kCmdTable = {
    {"SET HANDACTION", "ACTION"},
    {"SET FINGERPOS", "FINGER"},
    {"SET HANDPOS", "TYPE"},
};

// Parameter names stand in the order of the encoded values, so swapping two of them changes the
// meaning of a command.
const MmlTableRow kRows[] = {
    {"SET HANDACTION", "OPEN", 0x101, {}},
    {"SET HANDACTION", "CLOSE", 0x102, {}},
    {"SET HANDACTION", "MOVE_INDEX", 0x103, {}},
    {"SET HANDACTION", "MOVE_MID", 0x104, {}},
    {"SET HANDACTION", "MOVE_RING", 0x105, {}},
    {"SET HANDACTION", "MOVE_LITTLE", 0x106, {}},
    {"SET HANDACTION", "OK_GESTURE", 0x107, {}},
    {"SET FINGERPOS", "LITTLE_FINGER", 0x201, {"Position"}},
    {"SET FINGERPOS", "RING_FINGER", 0x202, {"Position"}},
    {"SET FINGERPOS", "MIDDLE_FINGER", 0x203, {"Position"}},
    {"SET FINGERPOS", "INDEX_FINGER", 0x204, {"Position"}},
    {"SET FINGERPOS", "THUMB_UP", 0x205, {"Position"}},
    {"SET FINGERPOS", "THUMB_DOWN", 0x206, {"Position"}},
    {"SET HANDPOS", "ALLPOS", 0x301,
     {"LittleFinger", "RingFinger", "MiddleFinger", "IndexFinger", "ThumbUpFinger", "ThumbDownFinger"}},
};

// Must stay below both tables: objects in one file are initialised in order of definition.
const MmlParaTable kParaTable = MmlCmdParser::buildParaTable(kCmdTable, kRows);

} // namespace

const MmlCmdTable &HandCmdParser::cmdTable() { return kCmdTable; }
const MmlParaTable &HandCmdParser::paraTable() { return kParaTable; }

int HandCmdParser::parse(const QString &line, MmlCmd &out, QString *refusal)
{
    return MmlCmdParser::parse(line, kCmdTable, kParaTable, out, refusal);
}

bool HandCmdParser::isHandCmd(const QString &cmd)
{
    return kCmdTable.contains(cmd);
}
