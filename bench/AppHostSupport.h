// The application's QML engine as the windows under measurement expect it: the QML types, the
// facade, the config file and the file service under the names the app gives them.
#pragma once

#include "AppStartup.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "FileOper.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <memory>

// Makes `engine` and `facade` (data under `dataDir`) with the context objects the app gives them.
inline void makeAppEngine(std::unique_ptr<QQmlEngine> &engine, CompositeSys *&facade, const QString &dataDir)
{
    AppStartup::registerQmlTypes();
    engine = std::make_unique<QQmlEngine>();
    auto *config = new ConfigFile(dataDir + QStringLiteral("/config.ini"), engine.get());
    facade = new CompositeSys(engine.get());
    facade->motorManager().setDataRoot(dataDir);
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("ConfigFile"), config);
    context->setContextProperty(QStringLiteral("FileOper"), new FileOper(engine.get()));
    context->setContextProperty(QStringLiteral("CompositeSys"), facade);
}

// Makes `engine` and `facade` (data under `dataDir`) and the host object from `qml`; null with
// the component's error in `error` when it does not load.
inline std::unique_ptr<QObject> createAppHost(std::unique_ptr<QQmlEngine> &engine, CompositeSys *&facade,
                                              const QString &dataDir, const QByteArray &qml, const QUrl &url,
                                              QString &error)
{
    makeAppEngine(engine, facade, dataDir);
    QQmlComponent component(engine.get());
    component.setData(qml, url);
    std::unique_ptr<QObject> host(component.create());
    if (!host)
        error = component.errorString();
    return host;
}
