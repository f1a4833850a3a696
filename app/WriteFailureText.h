#pragma once

#include <QString>

// Why a file could not be written, in the user's language, from what the file system shows
// after the failure: a missing folder, a folder in the file's place, no right to write, a full
// disk; otherwise that the file could not be written. Names the path.
QString writeFailureText(const QString &path);
