/*
 * Keeps one command list object per name: creating a known name returns the object already there,
 * and removing it deletes the object, so pointers handed out before must not be used afterwards.
 */
#include "RepeatBatchMnger.h"

#include "RepeatBatchCmd.h"

RepeatBatchMnger::RepeatBatchMnger(QObject *parent)
    : QObject(parent)
{
}

RepeatBatchMnger::~RepeatBatchMnger()
{
    // Deletes the lists before QObject's destructor would, while the map still exists.
    rmvAll();
}

RepeatBatchCmd *RepeatBatchMnger::getRepeatBatchCmd(const QString &name) const
{
    return repeatBatchCmdMap.value(name);
}

RepeatBatchCmd *RepeatBatchMnger::createRepeatBatchCmd(const QString &name)
{
    if (RepeatBatchCmd *existing = repeatBatchCmdMap.value(name))
        return existing;
    auto *cmd = new RepeatBatchCmd(this);
    repeatBatchCmdMap.insert(name, cmd);
    return cmd;
}

void RepeatBatchMnger::rmvRepeatBatchCmd(const QString &name)
{
    auto it = repeatBatchCmdMap.find(name);
    if (it == repeatBatchCmdMap.end())
        return;
    delete it.value();
    repeatBatchCmdMap.erase(it);
}

void RepeatBatchMnger::rmvAll()
{
    qDeleteAll(repeatBatchCmdMap);
    repeatBatchCmdMap.clear();
}

QStringList RepeatBatchMnger::getNames() const
{
    return repeatBatchCmdMap.keys();
}
