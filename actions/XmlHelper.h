#pragma once

#include <QDomNodeList>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <future>

class QDomDocument;
class QDomElement;

// Upper bounds of one expansion of an action's references and repeats.
struct ActionExpansionLimits {
    // Entries produced; beyond it the expansion fails instead of exhausting memory on a file with
    // huge nested repeat counts.
    qsizetype entries = 1000000;
    // References followed: actions that each refer to the next one twice are expanded 2^depth
    // times even when they hold no command at all.
    qsizetype steps = 100000;
};

// The action store: reads and writes the action files in "<app dir>/xml/". Every operation reads
// the file, works on it and, when it changes anything, replaces the file atomically. Between
// calls it keeps only what it learnt of each file's exact bytes (its action names, where a new
// action goes), so recording into a file and listing it again cost no parse while the file is
// byte for byte what the store saw last. GUI thread only.
class XmlHelper : public QObject
{
    Q_OBJECT
public:
    // The process-wide store over the application directory, created on first use.
    static XmlHelper *instance();

    // A store over another base directory (tests); creates "<baseDir>/xml" when missing.
    explicit XmlHelper(const QString &baseDir, QObject *parent = nullptr);

    QString folderPath() const { return m_folder; }
    // Points the store at baseDir + "/xml" (tests keep the application's own folder untouched).
    void setBaseDir(const QString &baseDir) { m_folder = baseDir + QStringLiteral("/xml"); }

    static constexpr qsizetype kMaxExpandedEntries = ActionExpansionLimits{}.entries;
    static constexpr qsizetype kMaxExpansionSteps = ActionExpansionLimits{}.steps;
    // Deepest chain of references followed before it counts as a cycle.
    static constexpr int kMaxReferenceDepth = 64;

    // Why the last operation failed, in the user's language, for the window that asked: a file
    // or an edit refused by the bounds on nesting and size; empty after any other outcome.
    QString lastError() const { return m_lastError; }

    // Waits for the checks the store runs off the GUI thread after listing a file (for benches
    // and tests that time what a user does seconds later).
    void settle() const;

public slots:
    bool writeAction(QString actionName, QJsonObject jointObject, QJsonObject handObject, QString fileName);
    QString readAction(QString actionName, QString fileName, int &repeat);
    QString readAction(QString actionName, QString fileName);
    QString readRefActionCmds(QString actionName, QString fileName, int &repeat);
    QVariantList readAllActionNames(QString fileName);
    bool deleteAction(QString actionName, QString fileName);
    bool updateAction(QString actionName, QString cmdList, QString fileName);
    bool hasActionNode(QString actionName, QString fileName);
    bool updateActionNodes(QString actionName, QJsonArray conns, QJsonArray nodesData, QString fileName);
    QJsonArray readActionNodes(QString actionName, QString fileName);
    QJsonArray readActionConns(QString actionName, QString fileName);
    bool combineRefActions(QVariantList list, QString comName, QString fileName);
    bool createFile(QString fileName);
    bool deleteFile(QString fileName);
    QVariantList readAllFileNames();
    QDomNodeList getActionList(QString fileName);
    QStringList collectAllActionCommands(QString actionName, QString fileName);

public:
    // The readers on a document parsed already (the fuzz target reads one input many ways, with
    // smaller limits: the same paths for a fraction of the work).
    static QString refActionCmdsIn(const QDomDocument &doc, const QString &actionName, int &repeat,
                                   ActionExpansionLimits limits = {});
    static QVariantList actionNamesIn(const QDomDocument &doc);
    static QJsonArray actionNodesIn(const QDomDocument &doc, const QString &actionName);
    static QJsonArray actionConnsIn(const QDomDocument &doc, const QString &actionName);
    static QStringList allActionCommandsIn(const QDomDocument &doc, const QString &actionName,
                                           ActionExpansionLimits limits = {});
    // The bytes of an action file as a document; a document nested deeper or holding far more
    // elements than any action file is refused (with a warning) before the DOM parser sees it.
    static bool parse(const QByteArray &bytes, const QString &fileName, QDomDocument &doc);

    // A file name the store accepts: a plain name inside the folder, no separators, no "..".
    static bool isPlainFileName(const QString &fileName);
    // One command line from the attribute form of an `mml` element; empty when incomplete.
    static QString mmlElementToCommand(const QDomElement &mml);

private:
    // What the store last wrote or read of a file, valid only for those exact bytes.
    struct Snapshot {
        qsizetype size = -1;
        size_t hash = 0;
        QStringList names;
        // Byte offset of the root's end tag where a new action is spliced in so that the file is
        // what a whole rewrite would give; -1 when the bytes are not in the store's own layout.
        qsizetype rootEnd = -1;
        qsizetype elements = 0;
    };
    bool snapshotOf(const QString &path, const QByteArray &bytes, Snapshot &out) const;
    void remember(const QString &path, const QByteArray &bytes, const QStringList &names, qsizetype rootEnd,
                  qsizetype elements) const;
    // A file listed afresh is checked off the GUI thread for the store's own layout, so that the
    // recording that follows splices without parsing it on the GUI thread.
    struct LayoutCheck {
        qsizetype size = -1;
        size_t hash = 0;
        std::shared_future<qsizetype> rootEnd; // as Snapshot::rootEnd
    };
    void checkLayoutLater(const QString &path, const QByteArray &bytes) const;
    // The check's result for those exact bytes (waiting for it when it still runs); -1 without one.
    qsizetype layoutChecked(const QString &path, const QByteArray &bytes) const;

    bool pathFor(const QString &fileName, QString &path) const;
    bool load(const QString &fileName, QDomDocument &doc) const;
    // As load, for a caller that only reads the document: the nodes and the connections of one
    // action are read one after the other from the same bytes, which are then parsed once (the
    // document is kept for the next read only).
    bool loadToRead(const QString &fileName, QDomDocument &doc) const;
    // A document reader (actionNodesIn, actionConnsIn) over the file; empty when it cannot be read.
    QJsonArray readFromFile(const QString &fileName, const QString &actionName,
                            QJsonArray (*read)(const QDomDocument &, const QString &)) const;
    bool parseFile(const QByteArray &bytes, const QString &fileName, QDomDocument &doc) const;
    // True, with a warning and lastError() saying why, for bytes the DOM parser is not given:
    // those of the file `fileName`, or of the raw edit of `actionName` when that is given.
    bool refusedUnparsed(const QByteArray &bytes, const QString &fileName, const QString &actionName = QString()) const;
    // False, with the reason kept: a change that would make the file one the store refuses.
    bool refuseGrowth(const QString &fileName) const;
    bool refuseTakenName(const QString &actionName, const QString &fileName) const;
    bool save(const QString &path, const QDomDocument &doc) const;

    QString m_folder;
    mutable QString m_lastError;
    mutable QHash<QString, Snapshot> m_snapshots;
    mutable QHash<QString, LayoutCheck> m_layoutChecks;
    // The document loadToRead parsed last, with the bytes it was parsed from.
    struct ReadDocument {
        QString path;
        QByteArray bytes;
        QDomDocument doc;
    };
    mutable ReadDocument m_lastRead;
};
