#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>

class RepeatBatchCmd;

// The running command lists by name, so that a list can be found again to stop it. It is the
// Qt parent of the lists it creates and deletes them when it removes them.
class RepeatBatchMnger : public QObject
{
    Q_OBJECT
public:
    explicit RepeatBatchMnger(QObject *parent = nullptr);
    ~RepeatBatchMnger() override;

    RepeatBatchCmd *getRepeatBatchCmd(const QString &name) const;
    RepeatBatchCmd *createRepeatBatchCmd(const QString &name);
    void rmvRepeatBatchCmd(const QString &name);
    void rmvAll();
    QStringList getNames() const;

private:
    QMap<QString, RepeatBatchCmd *> repeatBatchCmdMap;
};
