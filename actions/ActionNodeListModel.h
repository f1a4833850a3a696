#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariantMap>

// One node list of the action graph editor: the records the nodes of one kind were created
// from, every field kept (extra fields of a loaded element included), in list order. The view
// that creates the node items reads the fields the items show as roles; `get` gives the whole
// record. Rows are found by node id through a map kept with the list. GUI thread only.
class ActionNodeListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit ActionNodeListModel(QObject *parent = nullptr);

    int count() const { return int(m_records.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the first record with that id; -1 for none.
    Q_INVOKABLE int indexOfId(const QString &id) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE void append(const QVariantMap &record);
    Q_INVOKABLE void remove(int row, int count = 1);
    Q_INVOKABLE void clear();

    // The fields a view's items take as roles, in role order.
    static const QList<QByteArray> &roleFields();

signals:
    void countChanged();

private:
    void rebuildIndex();

    QList<QVariantMap> m_records;
    QHash<QString, int> m_firstRowById; // id -> first row holding it
};
