// Qt Quick Test runner for the joint-module page and its parts, against the application's own
// objects: MotorSearch and MotorOperMng drive simulated joint modules on an in-process CAN bus.
#include "AppStartup.h"
#include "CTranslator.h"
#include "CanDeviceMng.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"
#include "MotorOperMng.h"
#include "MotorSearch.h"
#include "ParaTypeTables.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimJointModule.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <memory>
#include <unistd.h>

// The simulated joints of the bench as a test sees them: ids 3, 4 and 5 at 1000 kbit/s and id
// 12 at 500 kbit/s, on channel 0 of ControlCAN adapter 0.
class SimJoints : public QObject
{
    Q_OBJECT
public:
    explicit SimJoints(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2);
        reset();
        m_endpoint = "/tmp/zem-qml-jointpage-" + std::to_string(::getpid());
        m_server = std::make_unique<SimCanBusServer>(m_bus);
        m_server->start(m_endpoint);
        SimCanLink::setEndpoint(m_endpoint);
    }
    ~SimJoints() override
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        m_server.reset();
    }

    // Fresh modules for a test file.
    Q_INVOKABLE void reset()
    {
        for (auto &[id, node] : m_joints)
            m_bus.detachNode(node.get());
        m_joints.clear();
        add(3, 7, false, 1000);
        add(4, 26, true, 1000);
        add(5, 19, false, 1000);
        add(12, 9, false, 500);
    }
    Q_INVOKABLE int param(int moduleId, int getType)
    {
        int value = INT32_MIN;
        ParaTypeInfo slot;
        if (!paratables::info(static_cast<uint16_t>(getType), slot) || !m_joints.count(moduleId))
            return value;
        m_joints[moduleId]->withState([&](SimJointState &s) {
            value = s.readParam(static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index));
        });
        return value;
    }
    // The value the module comes back with after a power cycle: what it saved.
    Q_INVOKABLE int savedParam(int moduleId, int getType)
    {
        int value = INT32_MIN;
        ParaTypeInfo slot;
        if (!paratables::info(static_cast<uint16_t>(getType), slot) || !m_joints.count(moduleId))
            return value;
        m_joints[moduleId]->withState([&](SimJointState &s) {
            SimJointState copy = s;
            copy.powerCycle();
            value = copy.readParam(static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index));
        });
        return value;
    }
    Q_INVOKABLE int runModeIndex(int moduleId)
    {
        int mode = -1;
        if (m_joints.count(moduleId))
            m_joints[moduleId]->withState([&](SimJointState &s) { mode = s.runModeIndex(); });
        return mode;
    }
    Q_INVOKABLE double speed(int moduleId)
    {
        double v = 0;
        if (m_joints.count(moduleId))
            m_joints[moduleId]->withState([&](SimJointState &s) { v = s.speed(); });
        return v;
    }
    Q_INVOKABLE void raiseError(int moduleId, int bits)
    {
        if (m_joints.count(moduleId))
            m_joints[moduleId]->raiseError(static_cast<uint32_t>(bits));
    }
    Q_INVOKABLE int errorWord(int moduleId)
    {
        int word = -1;
        if (m_joints.count(moduleId))
            m_joints[moduleId]->withState([&](SimJointState &s) { word = static_cast<int>(s.errorWord()); });
        return word;
    }

private:
    void add(uint32_t id, int8_t model, bool variant, uint32_t kbps)
    {
        SimJointModule::Config c;
        c.moduleId = id;
        c.bitRateKbps = kbps;
        c.identity.modelNumber = model;
        c.identity.bVariant = variant;
        auto node = std::make_shared<SimJointModule>(c);
        m_bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, node);
        m_joints[static_cast<int>(id)] = node;
    }

    SimCanBus m_bus;
    std::unique_ptr<SimCanBusServer> m_server;
    std::string m_endpoint;
    std::map<int, std::shared_ptr<SimJointModule>> m_joints;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        AppStartup::registerQmlTypes();
        if (!m_sim)
            m_sim = new SimJoints(this);
        m_sim->reset();
        auto *folder = new QTemporaryDir; // deleted with the configuration
        auto *config = new ConfigFile(folder->filePath(QStringLiteral("config.ini")), engine);
        QObject::connect(config, &QObject::destroyed, [folder] { delete folder; });
        auto *translator = new CTranslator(engine, config, QStringLiteral(ZEM_LANGUAGE_DIR), engine);
        auto *mng = new MotorOperMng(engine);
        mng->setDataRoot(folder->path());
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("appDir"), folder->path());
        context->setContextProperty(QStringLiteral("testDataDir"), folder->path());
        context->setContextProperty(QStringLiteral("CTranslator"), translator);
        context->setContextProperty(QStringLiteral("ConfigFile"), config);
        context->setContextProperty(QStringLiteral("MotorSearch"), new MotorSearch(engine));
        context->setContextProperty(QStringLiteral("MotorOperMng"), mng);
        context->setContextProperty(QStringLiteral("FileOper"), new FileOper(engine));
        context->setContextProperty(QStringLiteral("SimJoints"), m_sim);
    }
    void cleanupTestCase() { controllertable::clear(); }

private:
    SimJoints *m_sim = nullptr; // child of this object
};

// The charts need a QApplication; the test main uses the one that exists.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "zem_qml_jointpage", nullptr, &setup);
}

#include "main.moc"
