#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The actions of one action file as a window lists them: one row per action name in the file's
// order, each with whether it runs. Refilled with the file's names, it changes only the rows that
// differ, so the refresh after a recording inserts one row and the view keeps every other item.
// GUI thread only.
class ActionNameListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, RunningRole };

    explicit ActionNameListModel(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows become `names` (the store's list of a file), in that order. Rows kept from before
    // keep their running flag; new rows are not running.
    Q_INVOKABLE void setNames(const QVariantList &names);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool contains(const QString &name) const;
    // {name, running} of a row; empty for a row that does not exist.
    Q_INVOKABLE QVariantMap get(int row) const;
    // Marks every row of that name.
    Q_INVOKABLE void setRunning(const QString &name, bool running);

signals:
    void countChanged();

private:
    struct Row {
        QString name;
        bool running = false;
    };
    QList<Row> m_rows;
};
