#pragma once

// What the QML runners publish before a test file runs: a configuration in
// a temporary folder (the data root as well), the translator with the built language files, the
// file utilities, the probe of the widget dialogs (WidgetDialogs) and the simulated joints. Gives the folder's path.
#include "CTranslator.h"
#include "ConfigFile.h"
#include "FileOper.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

// The configuration, translator and file utilities in a temporary folder; gives the folder's path.
// The folder's config.ini is a copy of the file ZEM_TEST_CONFIG_INI names, when it names one.
QString publishRunnerConfig(QQmlEngine *engine);

QString publishRunnerContext(QQmlEngine *engine, QObject *simJoints);
