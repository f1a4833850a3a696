#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// The object picker of the command panel: "ALL" first, then the names of the workspace's joints
// and hands that the chosen command addresses (`objectType` "Joint", "Hand", or "All" for both),
// in workspace order. It follows the workspace list (any item model with the roles "name" and
// "type") row by row: a placed, removed or renamed object changes its own row, so a workspace of
// n objects costs n row updates, not n rebuilds of the whole list. `currentIndex` stays on the
// object picked while rows come and go before it; it falls back to "ALL" when that object goes.
// Without an object type (no command chosen yet) the list is empty. GUI thread only.
class MmlObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(QString objectType READ objectType WRITE setObjectType NOTIFY objectTypeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1 };

    explicit MmlObjectListModel(QObject *parent = nullptr);

    QAbstractItemModel *sourceModel() const { return m_source; }
    void setSourceModel(QAbstractItemModel *source);
    QString objectType() const { return m_objectType; }
    void setObjectType(const QString &type);
    int count() const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // {"key": name} of a row, as a QML ListModel's get gives it; empty for a row out of range.
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QString keyAt(int row) const;
    // The row showing `key`; -1 for none.
    Q_INVOKABLE int indexOfKey(const QString &key) const;

    static inline const QString kAll = QStringLiteral("ALL");

signals:
    void sourceModelChanged();
    void objectTypeChanged();
    void countChanged();
    void currentIndexChanged();

private:
    struct Entry {
        QString name;
        QString type;
    };

    bool shows(const Entry &e) const;
    Entry readSource(int row);
    bool resolveRoles();
    // The first shown row whose source row is at or after `sourceRow` (rows after "ALL" count from 0).
    int shownLowerBound(int sourceRow) const;
    void rebuild();
    void moveCurrent(int index);

    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    QString m_objectType;
    int m_nameRole = -1;
    int m_typeRole = -1;
    QList<Entry> m_entries;   // one per source row
    QList<int> m_shown;       // source rows shown after "ALL", ascending
    int m_currentIndex = -1;
};
