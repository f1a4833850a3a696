#pragma once

#include <QUrl>

class QQmlComponent;
class QQmlEngine;

// One compiled component per engine and file, shared by every item that makes objects from it on
// demand (a graph port's dot, a node field's editor). Owned by the engine.
QQmlComponent *sharedComponent(QQmlEngine *engine, const QUrl &source);
