#pragma once

#include <QString>

// What the command runners need of the system facade: run one MML line on the joint or hand it
// names, and stop the joint test task that a "STR RUNMODETASK" line started. The facade
// implements it; the runners hold it without owning it.
class ICommandExecutor
{
public:
    virtual ~ICommandExecutor() = default;
    // 0 when the line ran; otherwise its status, with `refusal` saying why in the user's words.
    virtual int executeCommand(const QString &line, QString &refusal) = 0;
    virtual int stopTestTask(const QString &line) = 0;
};
