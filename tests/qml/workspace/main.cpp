// Qt Quick Test runner for the workspace page: the scene, the workspace file and the assembly
// views against the application's own configuration, file utilities and facade.
#include "../QuickTestMain.h"
#include "../RunnerContext.h"
#include "../SimHandPort.h"
#include "../SimJoints.h"
#include "SmallFilesystem.h"
#include "AgentServerOper.h"
#include "AppStartup.h"
#include "CompositeSys.h"
#include "ControllerTable.h"
#include "ExternalProcessMnger.h"
#include "FileOper.h"
#include "MotorOperMng.h"
#include "RobotHandOper.h"
#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "XmlHelper.h"
#include "platform/EcmXfuLib.h"
#include "transport/EcatDeviceMap.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>

#include <malloc.h>
#include <memory>
#include <type_traits>

class WorkspaceProbe : public QObject
{
    Q_OBJECT
public:
    explicit WorkspaceProbe(QString folder, QObject *parent = nullptr) : QObject(parent), m_folder(std::move(folder)) {}

    // What the facade gets when it asks the scene below `root` by name, as it does at run time.
    Q_INVOKABLE QVariant modelViewValue(QObject *root, const QString &method, const QString &name,
                                        const QString &field) const
    {
        return CompositeSys::callModelView(root, QStringLiteral("modelView3D"), method, name, field);
    }
    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE QByteArray readBytes(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    Q_INVOKABLE bool removeFile(const QString &path) const { return QFile::remove(path); }
    Q_INVOKABLE bool makeExecutable(const QString &path) const
    {
        return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    }
    Q_INVOKABLE bool makeDir(const QString &path) const { return QDir().mkpath(path); }
    Q_INVOKABLE bool removeDir(const QString &path) const { return QDir(path).removeRecursively(); }
    Q_INVOKABLE QString folder() const { return m_folder; }
    Q_INVOKABLE QString sourceDir() const { return QStringLiteral(ZEM_WORKSPACE_TEST_DIR); }
    Q_INVOKABLE bool grab(QObject *item, const QString &fileName) const
    {
        auto *quick = qobject_cast<QQuickItem *>(item);
        if (!quick || !quick->window())
            return false;
        return quick->window()->grabWindow().save(QDir::current().filePath(fileName));
    }
    // Heap in use by the process, for the load benchmarks.
    Q_INVOKABLE double heapBytes() const
    {
        const struct mallinfo2 info = mallinfo2();
        return double(info.uordblks + info.hblkhd);
    }
    Q_INVOKABLE double nowMs() const { return m_clock.nsecsElapsed() / 1e6; }
    // The controllers registered in the process, joints and hands together.
    Q_INVOKABLE int controllerCount() const { return controllertable::count(); }

    // The EtherCAT drive behind the card (slave 0): its brake, controlword and position, and a
    // user turning its output.
    void setCard(SimEcatCard *card) { m_card = card; }
    Q_INVOKABLE bool ecatBrakeEngaged() const { return onDrive([](SimEcatDrive &d) { return d.brakeEngaged(); }); }
    Q_INVOKABLE int ecatControlword() const { return onDrive([](SimEcatDrive &d) { return int(d.lastControlword()); }); }
    Q_INVOKABLE int ecatPosition() const { return onDrive([](SimEcatDrive &d) { return int(d.position()); }); }
    Q_INVOKABLE bool ecatMoveByHand(int counts) const
    {
        return onDrive([counts](SimEcatDrive &d) { return d.moveByHand(counts); });
    }
    Q_INVOKABLE void print(const QString &line) const { fprintf(stdout, "%s\n", qPrintable(line)); fflush(stdout); }

private:
    template <typename F> std::invoke_result_t<F, SimEcatDrive &> onDrive(F f) const
    {
        const std::shared_ptr<SimEcatDrive> drive = m_card->drive(0); // takes the card's lock itself
        return m_card->withLock([&] { return f(*drive); });
    }

    QString m_folder;
    SimEcatCard *m_card = nullptr; // owned by the runner's set-up
    QElapsedTimer m_clock = [] { QElapsedTimer t; t.start(); return t; }();
};

// A small filesystem that really fills, for the saves onto a full disk; one at a time.
class FullDiskProbe : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The folder of a new small filesystem, or "" (skipReason() says why).
    Q_INVOKABLE QString mount(int sizeKb)
    {
        m_fs = std::make_unique<SmallFilesystem>(sizeKb);
        m_reason = m_fs->skipReason();
        if (!m_fs->isMounted()) {
            m_fs.reset();
            return {};
        }
        return m_fs->path();
    }
    Q_INVOKABLE QString skipReason() const { return m_reason; }
    Q_INVOKABLE bool fill(double leaveBytes) { return m_fs && m_fs->fill(qint64(leaveBytes)); }
    Q_INVOKABLE QStringList entries() const { return m_fs ? m_fs->entries() : QStringList(); }
    Q_INVOKABLE void unmount() { m_fs.reset(); }

private:
    std::unique_ptr<SmallFilesystem> m_fs;
    QString m_reason;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_sim)
            m_sim = new SimJoints(false, this);
        // One EtherCAT drive behind the PCIe card library (device type 1, slave 0).
        if (!m_card) {
            m_card = std::make_unique<SimEcatCard>();
            m_card->setDevTypes({1});
            m_card->addSlave(std::make_shared<SimEcatDrive>());
            setEcmCardBackend(m_card.get());
        }
        if (!m_hand)
            m_hand = new SimHandPort(QStringLiteral("workspace"), this);
        m_sim->reset();
        const QString folder = publishRunnerContext(engine, m_sim);
        // Action files in the runner's folder, not beside the program.
        XmlHelper::instance()->setBaseDir(folder);
        QDir().mkpath(XmlHelper::instance()->folderPath());
        auto *files = engine->rootContext()->contextProperty(QStringLiteral("FileOper")).value<FileOper *>();
        files->setModelDir(folder + QStringLiteral("/model"));
        auto *facade = new CompositeSys(engine);
        facade->motorManager().setDataRoot(folder);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        // The joint page's own manager, which the one-click search empties.
        auto *jointPageMotors = new MotorOperMng(engine);
        jointPageMotors->setDataRoot(folder);
        context->setContextProperty(QStringLiteral("MotorOperMng"), jointPageMotors);
        AppStartup::relayUserActions(*jointPageMotors, *facade);
        auto *probe = new WorkspaceProbe(folder, engine);
        probe->setCard(m_card.get());
        context->setContextProperty(QStringLiteral("WorkspaceProbe"), probe);
        context->setContextProperty(QStringLiteral("FullDisk"), new FullDiskProbe(engine));
        context->setContextProperty(QStringLiteral("SimHand"), m_hand);
        // A hand's settings dialog searches its ports through the hand page's object, as in the app.
        context->setContextProperty(QStringLiteral("RobotHand"), new RobotHandOper(engine));
        // The scene menu's agent dialogs ask it which addresses the server may bind.
        context->setContextProperty(QStringLiteral("AgentServerOper"), new AgentServerOper(engine));
        // Programs run from the configuration's folder, where a test puts its stand-ins.
        context->setContextProperty(QStringLiteral("ExternalProcessMnger"), new ExternalProcessMnger(engine, folder));
    }
    void cleanupTestCase()
    {
        controllertable::clear();
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
        m_card.reset();
    }

private:
    SimJoints *m_sim = nullptr;    // child of this object
    SimHandPort *m_hand = nullptr; // child of this object
    std::unique_ptr<SimEcatCard> m_card;
};

ZEM_QUICK_TEST_MAIN("zem_qml_workspace", Setup)

#include "main.moc"
