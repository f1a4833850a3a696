#pragma once

#include <QObject>
#include <functional>

// Hears the notify signals of one node item's watched properties and reports which one fired.
// A receiver of its own per item: finding the signal that fired looks through this item's few
// connections, not through those of every node the graph holds. GUI thread.
class NodeFieldWatch : public QObject
{
    Q_OBJECT
public:
    NodeFieldWatch(std::function<void(int signalIndex)> changed, QObject *parent)
        : QObject(parent), m_changed(std::move(changed))
    {
    }

public slots:
    void fieldChanged() { m_changed(senderSignalIndex()); }

private:
    std::function<void(int)> m_changed;
};
