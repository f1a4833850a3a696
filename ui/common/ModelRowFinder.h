#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>

// Finds a row of an item model by the text of one of its roles: the first row whose `role` reads
// `value`, or -1. The workspace finds an object's record by name on every device report, also
// while a file loads; reading the role here costs a string compare a row, where a QML ListModel's
// get() made an object a row. GUI thread only (it reads the model as it is at the call).
class ModelRowFinder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
public:
    explicit ModelRowFinder(QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    QString role() const { return m_role; }
    void setRole(const QString &role);

    Q_INVOKABLE int indexOf(const QString &value);

signals:
    void modelChanged();
    void roleChanged();

private:
    QPointer<QAbstractItemModel> m_model;
    QString m_role;
    int m_roleId = -1; // found on first use: a QML ListModel makes its roles with its first records
};
