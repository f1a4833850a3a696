#include <QtQuickTest>
#include <QDesktopServices>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

// In-memory stand-ins for the application's configuration and translator, so the shell's
// documents can be tested without a config.ini. They keep the names and argument types of the
// application's invokables that QML calls.
class ConfigFileStandIn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE int readTheme() const { return m_values.value("Config/Theme", 0).toInt(); }
    Q_INVOKABLE void updateTheme(int type) { m_values["Config/Theme"] = type; }
    Q_INVOKABLE int readLanguage() const { return m_values.value("Config/Language", 0).toInt(); }
    Q_INVOKABLE void updateLanguage(int languageType) { m_values["Config/Language"] = languageType; }
    Q_INVOKABLE int readAntiQuality() const { return m_values.value("ImageQualitySetting/AntiQuality", 0).toInt(); }
    Q_INVOKABLE int readAntiMode() const { return m_values.value("ImageQualitySetting/AntiMode", 0).toInt(); }
    Q_INVOKABLE int readGridVisible() const { return m_values.value("ImageQualitySetting/GridVisible", 1).toInt(); }
    Q_INVOKABLE void updateAntiQuality(int value) { m_values["ImageQualitySetting/AntiQuality"] = value; }
    Q_INVOKABLE void updateAntiMode(int value) { m_values["ImageQualitySetting/AntiMode"] = value; }
    Q_INVOKABLE void updateGridVisible(int value) { m_values["ImageQualitySetting/GridVisible"] = value; }
    Q_INVOKABLE QString getVersion(const QString &verStr) const
    {
        const QStringList fields = verStr.split('.');
        if (fields.size() < 3)
            return QStringLiteral("2.1.8");
        return fields.mid(0, 4).join('.');
    }

    // Test helpers: preset a stored value, read one back, forget everything.
    Q_INVOKABLE void store(const QString &key, const QVariant &value) { m_values[key] = value; }
    Q_INVOKABLE QVariant stored(const QString &key) const { return m_values.value(key); }
    Q_INVOKABLE void clear() { m_values.clear(); }

private:
    QVariantMap m_values;
};

class TranslatorStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int calls READ calls NOTIFY languageUpdated)
    Q_PROPERTY(int lastLanguage READ lastLanguage NOTIFY languageUpdated)
public:
    TranslatorStandIn(ConfigFileStandIn *config, QObject *parent) : QObject(parent), m_config(config) {}

    Q_INVOKABLE void updateLanguage(int language)
    {
        m_last = language;
        ++m_calls;
        m_config->updateLanguage(language);
        emit languageUpdated();
    }
    Q_INVOKABLE void resetCalls() { m_calls = 0; m_last = -2; emit languageUpdated(); }
    int calls() const { return m_calls; }
    int lastLanguage() const { return m_last; }

signals:
    void languageUpdated();

private:
    ConfigFileStandIn *m_config;
    int m_calls = 0;
    int m_last = -2;
};

// The one signal of the system facade that the main window listens to.
class CompositeSysStandIn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void emitNeedUserAction(const QString &msg) { emit needUserAction(msg); }
signals:
    void needUserAction(QString msg);
};

// Catches what QML hands to the system's viewer, so tests can see which file would open.
class UrlRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastUrl READ lastUrl NOTIFY opened)
public:
    using QObject::QObject;
    QString lastUrl() const { return m_last; }
    Q_INVOKABLE void clear() { m_last.clear(); emit opened(); }
public slots:
    void openUrl(const QUrl &url) { m_last = url.toString(); emit opened(); }
signals:
    void opened();
private:
    QString m_last;
};

void registerKitTypes(QQmlEngine *engine); // components/KitTypes.cpp

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *config = new ConfigFileStandIn(engine);
        auto *translator = new TranslatorStandIn(config, engine);
        if (!m_urls) {
            m_urls = new UrlRecorder(this);
            QDesktopServices::setUrlHandler(QStringLiteral("file"), m_urls, "openUrl");
        }
        engine->rootContext()->setContextProperty(QStringLiteral("appDir"), QStringLiteral("/opt/zemhub"));
        engine->rootContext()->setContextProperty(QStringLiteral("ConfigFile"), config);
        engine->rootContext()->setContextProperty(QStringLiteral("CTranslator"), translator);
        engine->rootContext()->setContextProperty(QStringLiteral("testUrlRecorder"), m_urls);
        engine->rootContext()->setContextProperty(QStringLiteral("CompositeSys"),
                                                  new CompositeSysStandIn(engine));
        registerKitTypes(engine);
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

private:
    UrlRecorder *m_urls = nullptr; // child of this object
};

QUICK_TEST_MAIN_WITH_SETUP(zem_qml, Setup)

#include "main.moc"
