#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariantMap>

// One node list of the action graph editor. Each row holds the record the node was created from
// (every field kept, extra fields of a loaded element included), which the view's items read as
// roles and `get` gives whole; the node's state as it stands now (its position, title, id, text
// and kind fields as the user changed them), which saves read; and a key that names the row for
// as long as it lives. Rows are found by the current node id and by key through maps kept with
// the list. GUI thread only.
class ActionNodeListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit ActionNodeListModel(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the first node with that id; -1 for none.
    Q_INVOKABLE int indexOfId(const QString &id) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    // A record whose state is the record itself, under a fresh key.
    Q_INVOKABLE void append(const QVariantMap &record);
    Q_INVOKABLE void remove(int row, int count = 1);
    Q_INVOKABLE void clear();

    // Returns the new row's key: unique among all lists of the process, never 0.
    int append(const QVariantMap &record, const QVariantMap &state);
    QVariantMap state(int row) const;
    // One field of a node's state; the id map follows a new id.
    void setStateField(int row, const QString &field, const QVariant &value);
    Q_INVOKABLE int keyAt(int row) const;
    int rowOfKey(int key) const;

    // The fields a view's items take as roles, in role order; the row's key comes after them.
    static const QList<QByteArray> &roleFields();
    static constexpr int kKeyRole = Qt::UserRole + 100;

signals:
    void countChanged();

private:
    struct Row {
        QVariantMap record;
        QVariantMap state;
        int key = 0;
    };
    void rebuildIndex();

    QList<Row> m_rows;
    QHash<QString, int> m_firstRowById; // current id -> first row holding it
    QHash<int, int> m_rowByKey;
};
