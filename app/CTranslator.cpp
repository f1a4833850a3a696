/*
 * Keeps two translators installed on the application and refills them whenever the language
 * changes. The constructor installs both and loads the stored language; a later change comes
 * through updateLanguage, which loads first and then stores the value. Both paths meet in
 * loadLanguage, which fills the application's texts, then Qt's own, and asks the engine to
 * retranslate last.
 */
#include "CTranslator.h"
#include "AppLog.h"

#include "ConfigFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

CTranslator::CTranslator(QQmlEngine *engine, ConfigFile *config, const QString &languageDir,
                         QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_config(config)
    , m_languageDir(languageDir)
    , m_translator(new QTranslator(this))
    , m_qtTranslator(new QTranslator(this))
{
    // Qt searches the translator installed last first, so the application's own texts win over
    // Qt's.
    QCoreApplication::installTranslator(m_qtTranslator);
    QCoreApplication::installTranslator(m_translator);
    loadLanguage(m_config->readLanguage());
}

// The translator removes itself from the application when it is deleted.
CTranslator::~CTranslator() = default;

CTranslator *CTranslator::instance(QQmlEngine *engine)
{
    // The arguments count on the first call only; a later call with another engine gets the same
    // object.
    static CTranslator translator(engine, ConfigFile::instance(),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/language"));
    return &translator;
}

QString CTranslator::languageFileName(int language)
{
    switch (language) {
    case int(Language::Chinese):
        return QStringLiteral("chinese");
    case int(Language::English):
        return QStringLiteral("english");
    default:
        // The default locale is the system's unless the program sets another.
        return QLocale().territory() == QLocale::China ? QStringLiteral("chinese")
                                                                : QStringLiteral("english");
    }
}

void CTranslator::updateLanguage(int Language)
{
    loadLanguage(Language);
    m_config->updateLanguage(Language);
}

bool CTranslator::loadLanguage(int language)
{
    const QString path = m_languageDir + QStringLiteral("/%1.qm").arg(languageFileName(language));
    // A failed load leaves the translator empty; the open windows keep the texts they show.
    m_loaded = m_translator->load(path);
    // Returning here leaves m_qtTranslator as it was, and nothing is retranslated.
    if (!m_loaded) {
        qCWarning(lcApp).noquote() << "CTranslator: cannot load" << path;
        return false;
    }
    // Compares the file name, not the value, so -1 on a system set to China also gets Qt's Chinese
    // texts.
    if (languageFileName(language) == QStringLiteral("chinese")) {
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!m_qtTranslator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                  QStringLiteral("_"), qtDir))
            qCWarning(lcApp).noquote() << "CTranslator: Qt's own Chinese texts not found in" << qtDir;
    } else {
        // Loading nothing empties it: Qt's texts are English.
        (void)m_qtTranslator->load(QString());
    }
    if (m_engine)
        m_engine->retranslate();
    return true;
}
