#pragma once

#include "DeviceMenuBase.h"

#include <QString>

// The hand menu's controller creation (HandMenu.qml builds on it).
class HandMenuBase : public DeviceMenuBase
{
    Q_OBJECT
public:
    explicit HandMenuBase(QQuickItem *parent = nullptr);

    // A new hand controller under `name`; its id, or -1 without a free id or a facade.
    Q_INVOKABLE int createHand(const QString &name);
};
