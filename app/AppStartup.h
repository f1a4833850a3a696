#pragma once

#include <QStringList>

class CompositeSys;
class MotorOperMng;
class QQmlApplicationEngine;
class QUrl;

// What main does between creating the application and running the event loop, in steps that
// a test can run one by one. GUI thread only.
namespace AppStartup {

// Before the first window: caps the scene graph's texture atlas at 512 x 512 unless the user's
// environment sets its size. Qt sizes it after the window (2048 x 1024 for 1280 x 720), and each
// window that draws an image holds one; the icons here fill a fraction of 512 x 512.
void limitTextureAtlas();

// Registers the creatable QML types, each under a module of its own name at 1.0. Safe to call
// more than once.
void registerQmlTypes();

// The folders below `appDir` that must exist, in the order they are made.
QStringList appDirectories(const QString &appDir);
// Creates each missing folder with its parents; a failure is left to the folders' users.
void ensureAppDirectories(const QString &appDir);

// Creates the translator (and with it the configuration) and the bridge objects and publishes
// them as root-context properties, in the bridge's order. Gives the names published.
QStringList publishContextProperties(QQmlApplicationEngine &engine);

// The requests for the user that the published joint manager raises reach the facade, whose
// signal the main window shows (signal to signal, on the GUI thread).
void relayUserActions(MotorOperMng &manager, CompositeSys &facade);

// Loads `url`; when the engine reports no root object for it, the event loop exits with -1.
void loadMainWindow(QQmlApplicationEngine &engine, const QUrl &url);

} // namespace AppStartup
