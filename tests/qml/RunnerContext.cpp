#include "RunnerContext.h"

#include "CTranslator.h"
#include "ConfigFile.h"
#include "FileOper.h"
#include "WidgetDialogProbe.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

QString publishRunnerConfig(QQmlEngine *engine)
{
    auto *folder = new QTemporaryDir; // deleted with the configuration
    auto *config = new ConfigFile(folder->filePath(QStringLiteral("config.ini")), engine);
    QObject::connect(config, &QObject::destroyed, [folder] { delete folder; });
    auto *translator = new CTranslator(engine, config, QStringLiteral(ZEM_LANGUAGE_DIR), engine);
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("appDir"), folder->path());
    context->setContextProperty(QStringLiteral("testDataDir"), folder->path());
    context->setContextProperty(QStringLiteral("CTranslator"), translator);
    context->setContextProperty(QStringLiteral("ConfigFile"), config);
    context->setContextProperty(QStringLiteral("FileOper"), new FileOper(engine));
    context->setContextProperty(QStringLiteral("WidgetDialogs"), new WidgetDialogProbe(engine));
    return folder->path();
}

QString publishRunnerContext(QQmlEngine *engine, QObject *simJoints)
{
    const QString folder = publishRunnerConfig(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("SimJoints"), simJoints);
    return folder;
}
