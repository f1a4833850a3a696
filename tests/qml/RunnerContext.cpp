/*
 * Builds the objects that QML tests reach by name and sets them on the engine's root context, with
 * the configuration kept in a new temporary folder for each call. The folder must be filled before
 * the configuration is made, and the configuration before the translator that uses it.
 */
#include "RunnerContext.h"

#include "CTranslator.h"
#include "ConfigFile.h"
#include "FileOper.h"
#include "WidgetDialogProbe.h"

#include <QFile>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

QString publishRunnerConfig(QQmlEngine *engine)
{
    auto *folder = new QTemporaryDir; // deleted with the configuration
    // A test that starts as a user whose config.ini is broken names such a file: it is the
    // runner's config.ini before the configuration reads it.
    if (const QString given = qEnvironmentVariable("ZEM_TEST_CONFIG_INI"); !given.isEmpty())
        QFile::copy(given, folder->filePath(QStringLiteral("config.ini")));
    auto *config = new ConfigFile(folder->filePath(QStringLiteral("config.ini")), engine);
    // destroyed is emitted from the QObject base destructor, after ConfigFile's own has run, so
    // the folder is still there during the latter.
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
    // A context property doesn't take ownership, so the caller keeps simJoints alive while the
    // engine's QML can use it.
    engine->rootContext()->setContextProperty(QStringLiteral("SimJoints"), simJoints);
    return folder;
}
