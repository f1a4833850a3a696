#pragma once

#include "../transport/SimBusFixture.h"
#include "ControllerTable.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

// A search object of type S over the simulated bus; its controllers go with it.
template <typename S> class SearchBusTest : public SimBusTest
{
protected:
    void TearDown() override
    {
        search.reset();
        controllertable::clear();
        SimBusTest::TearDown();
    }
    // The "ID" of every device record a search reported, in order.
    static QList<int> ids(const QSignalSpy &spy)
    {
        QList<int> out;
        for (const auto &args : spy)
            out << args.at(0).toJsonObject().value("ID").toInt();
        return out;
    }

    std::unique_ptr<S> search = std::make_unique<S>();
};
