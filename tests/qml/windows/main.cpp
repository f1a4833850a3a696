// Qt Quick Test runner for the per-joint tool windows, against the application's own facade:
// CompositeSys drives simulated joint modules and a CANopen drive on an in-process CAN bus.
// WindowHost makes a window in a context of its own, so a test can hand it a stand-in facade
// that records every call, or the joint's workspace record.
#include "../RunnerContext.h"
#include "../QuickTestMain.h"
#include "../SimJoints.h"
#include "CTranslator.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"
#include "SimEcatCard.h"
#include "SimEcmUsbBox.h"
#include "platform/NextwUsbLib.h"
#include "SimEcatDrive.h"
#include "platform/EcmXfuLib.h"
#include "transport/EcatDeviceMap.h"
#include "../../qualitytest/QualityTestTiming.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <sys/resource.h>

class WindowHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes `url` in a context below the one of `scope` that also holds `contextProps`; the
    // object is the caller's to destroy (it takes its context with it).
    Q_INVOKABLE QObject *create(const QUrl &url, QObject *scope, const QVariantMap &contextProps,
                                const QVariantMap &props)
    {
        QQmlContext *outer = qmlContext(scope);
        if (!outer) {
            qWarning() << "WindowHost: no context for the scope object";
            return nullptr;
        }
        auto *context = new QQmlContext(outer);
        for (auto it = contextProps.constBegin(); it != contextProps.constEnd(); ++it) {
            if (QObject *object = it.value().value<QObject *>())
                context->setContextProperty(it.key(), object);
            else
                context->setContextProperty(it.key(), it.value());
        }
        QQmlComponent component(outer->engine(), url);
        QObject *object = component.createWithInitialProperties(props, context);
        if (!object) {
            qWarning() << "WindowHost:" << component.errorString();
            delete context;
            return nullptr;
        }
        context->setParent(object);
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        return object;
    }

    // A window's content drawn to a PNG in the test's working folder, for a look at it.
    Q_INVOKABLE bool grab(QObject *window, const QString &fileName)
    {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            return false;
        return quick->grabWindow().save(QDir::current().filePath(fileName));
    }

    // How many pixels of a window's content are within `tolerance` of `colour` in each channel:
    // whether a curve of that colour is drawn at all.
    Q_INVOKABLE int pixelsOfColour(QObject *window, const QColor &colour, int tolerance = 24)
    {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            return -1;
        const QImage image = quick->grabWindow().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(qRed(line[x]) - colour.red()) <= tolerance && std::abs(qGreen(line[x]) - colour.green()) <= tolerance
                    && std::abs(qBlue(line[x]) - colour.blue()) <= tolerance)
                    ++count;
        }
        return count;
    }

    Q_INVOKABLE QString readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    // The process's CPU time (user and system) in ms, for load figures.
    Q_INVOKABLE double cpuMs() const
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
               + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    }
    // A copy of a file the test wrote, in the test's working folder, for a look at it.
    Q_INVOKABLE bool keepCopy(const QString &path, const QString &fileName)
    {
        const QString target = QDir::current().filePath(fileName);
        QFile::remove(target);
        return QFile::copy(path, target);
    }
    // For the stand-ins of external programs, which read their scenario from the environment.
    Q_INVOKABLE void setEnv(const QString &name, const QString &value)
    {
        if (value.isEmpty())
            qunsetenv(name.toLocal8Bit().constData());
        else
            qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
    }
    Q_INVOKABLE QStringList listDir(const QString &path)
    {
        return QDir(path).entryList(QDir::Files, QDir::Name);
    }
};

// What reached the EtherCAT drives of the bench: "card" (the PCIe card's slave 0) or "box" (the
// USB box's first position). GUI thread; the drives are read between cycles of their master.
class SimEcatBench : public QObject
{
    Q_OBJECT
public:
    SimEcatBench(SimEcatCard *card, SimEcmUsbBox *box, QObject *parent) : QObject(parent), m_card(card), m_box(box) {}
    Q_INVOKABLE int objectValue(const QString &master, int index, int sub) const
    {
        const SimEcatDrive *d = drive(master);
        return d ? d->objectValue(uint16_t(index), uint8_t(sub)) : INT32_MIN;
    }
    Q_INVOKABLE int targetPosition(const QString &master) const
    {
        const SimEcatDrive *d = drive(master);
        return d ? d->lastTargetPosition() : INT32_MIN;
    }
    Q_INVOKABLE int targetVelocity(const QString &master) const
    {
        const SimEcatDrive *d = drive(master);
        return d ? d->lastTargetVelocity() : INT32_MIN;
    }
    Q_INVOKABLE int sdoWrites(const QString &master) const
    {
        const SimEcatDrive *d = drive(master);
        return d ? d->sdoWrites() : -1;
    }

private:
    const SimEcatDrive *drive(const QString &master) const
    {
        if (master == QLatin1String("box"))
            return m_box ? m_box->drive(1) : nullptr; // positions count from 1
        return m_card ? m_card->drive(0).get() : nullptr;
    }
    SimEcatCard *m_card;
    SimEcmUsbBox *m_box;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_sim)
            m_sim = new SimJoints(true, this);
        // One EtherCAT drive behind the PCIe card library (device type 1, slave 0).
        if (!m_card) {
            m_card = std::make_unique<SimEcatCard>();
            m_card->setDevTypes({1});
            m_card->addSlave(std::make_shared<SimEcatDrive>());
            setEcmCardBackend(m_card.get());
        }
        // One drive behind the USB EtherCAT box (device type 0, slave 0).
        if (!m_box) {
            m_box = SimEcmUsbBox::withDrives(1);
            setNextwUsbBackend(m_box.get());
        }
        m_sim->reset();
        const QString folder = publishRunnerContext(engine, m_sim);
        auto *facade = new CompositeSys(engine);
        facade->motorManager().setDataRoot(folder);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        context->setContextProperty(QStringLiteral("WindowHost"), new WindowHost(engine));
        context->setContextProperty(QStringLiteral("simToolsDir"), QStringLiteral(ZEM_SIM_TOOLS_DIR));
        context->setContextProperty(QStringLiteral("SimEcat"), new SimEcatBench(m_card.get(), m_box.get(), engine));
        // The quality test with its standards in the runner's folder and times a test can wait for.
        context->setContextProperty(QStringLiteral("TestController"),
                                    new MotorAutoTest(autotestfixture::shortTiming(), folder, engine));
    }
    void cleanupTestCase()
    {
        controllertable::clear();
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
        setNextwUsbBackend(nullptr);
        m_card.reset();
        m_box.reset();
    }

private:
    SimJoints *m_sim = nullptr; // child of this object
    std::unique_ptr<SimEcatCard> m_card;
    std::unique_ptr<SimEcmUsbBox> m_box;
};

ZEM_QUICK_TEST_MAIN("zem_qml_windows", Setup)

#include "main.moc"
