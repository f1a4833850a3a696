#pragma once

#include <QMap>
#include <QObject>

// The process-wide map from controller id to the operation object that owns the controller.
// Each object enters itself when it obtains its controller and leaves in its destructor; the
// static reply callbacks find their object through it, so a late reply for a destroyed object
// is dropped. GUI thread only.
QMap<int, QObject *> &ctrlIdOperMap();
