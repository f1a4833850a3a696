// Qt Quick Test runner for the joint-module page and its parts, against the application's own
// objects: MotorSearch and MotorOperMng drive simulated joint modules on an in-process CAN bus.
#include "CTranslator.h"
#include "AppStartup.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"
#include "MotorOperMng.h"
#include "MotorSearch.h"
#include "../RunnerContext.h"
#include "../QuickTestMain.h"
#include "../SimJoints.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <memory>
#include <unistd.h>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_sim)
            m_sim = new SimJoints(true, this);
        m_sim->reset();
        const QString folder = publishRunnerContext(engine, m_sim);
        auto *mng = new MotorOperMng(engine);
        mng->setDataRoot(folder);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("MotorSearch"), new MotorSearch(engine));
        context->setContextProperty(QStringLiteral("MotorOperMng"), mng);
        // As the app publishes it: the page reads the actuator-type table from the facade.
        auto *facade = new CompositeSys(engine);
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        AppStartup::relayUserActions(*mng, *facade);
    }
    void cleanupTestCase() { controllertable::clear(); }

private:
    SimJoints *m_sim = nullptr; // child of this object
};

ZEM_QUICK_TEST_MAIN("zem_qml_jointpage", Setup)

#include "main.moc"
