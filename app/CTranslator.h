#pragma once

#include <QObject>
#include <QPointer>

class ConfigFile;
class QQmlEngine;
class QTranslator;

// Switches the user interface between Chinese and English at run time: one translator stays
// installed on the application and is reloaded in place from "<appDir>/language/<name>.qm";
// the QML engine re-evaluates its translated texts after every successful load. A second one
// holds Qt's own texts (the file dialogs' captions and buttons) in Chinese, from Qt's
// translations folder; in English it is empty, Qt's texts being English.
// GUI thread only.
class CTranslator : public QObject
{
    Q_OBJECT
public:
    enum class Language { Undefined = -1, Chinese = 0, English = 1 };
    Q_ENUM(Language)

    // Loads the language stored in `config`. `engine` and `config` are not owned.
    CTranslator(QQmlEngine *engine, ConfigFile *config, const QString &languageDir,
                QObject *parent = nullptr);
    ~CTranslator() override;

    // The process-wide instance over ConfigFile::instance() and the application's language
    // folder, created on first use with `engine`, destroyed at process exit.
    static CTranslator *instance(QQmlEngine *engine);

    // "chinese" or "english" for a language value; other values follow the system locale.
    static QString languageFileName(int language);

    // Loads `Language` and stores the value unchanged, whether or not its file could be loaded.
    Q_INVOKABLE void updateLanguage(int Language);

    // True when the last load found and read its file.
    bool isLoaded() const { return m_loaded; }

private:
    bool loadLanguage(int language);

    QPointer<QQmlEngine> m_engine;
    ConfigFile *m_config;
    QString m_languageDir;
    QTranslator *m_translator; // child of this object
    QTranslator *m_qtTranslator; // child of this object
    bool m_loaded = false;
};
