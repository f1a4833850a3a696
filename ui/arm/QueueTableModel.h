#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// A table of plain row objects for QML, one column per named field, shown through the display
// role. Unlike Qt 6.4's TableModel it fixes no column type from the first row: numbers are kept
// as doubles (52.7 stays 52.7 under a first row of 10), and an edited text that reads as a number
// is stored as that number while any other text is stored as it stands, for the reader to judge.
// GUI thread only.
class QueueTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowTotal NOTIFY rowsChanged)

public:
    explicit QueueTableModel(QObject *parent = nullptr);

    QStringList columns() const { return m_columns; }
    void setColumns(const QStringList &columns);
    QVariantList rows() const;
    void setRows(const QVariantList &rows);
    int rowTotal() const { return int(m_rows.size()); }

    Q_INVOKABLE QVariantMap getRow(int row) const;
    Q_INVOKABLE void appendRow(const QVariantMap &row);
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void columnsChanged();
    void rowsChanged();

private:
    static QVariantMap normalised(const QVariantMap &row);
    static QVariant normalised(const QVariant &value);

    QStringList m_columns;
    QList<QVariantMap> m_rows;
};
