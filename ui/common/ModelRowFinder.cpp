/*
 * Looks up a row by role text, keeping the role's id between calls until the model or the role
 * name changes.
 */
#include "ModelRowFinder.h"

ModelRowFinder::ModelRowFinder(QObject *parent) : QObject(parent) {}

void ModelRowFinder::setModel(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    m_model = model;
    // Role ids belong to a model; the old one could name another role in the new model.
    m_roleId = -1;
    emit modelChanged();
}

void ModelRowFinder::setRole(const QString &role)
{
    if (role == m_role)
        return;
    m_role = role;
    m_roleId = -1;
    emit roleChanged();
}

int ModelRowFinder::indexOf(const QString &value)
{
    if (!m_model)
        return -1;
    if (m_roleId < 0) {
        const QByteArray wanted = m_role.toUtf8();
        const QHash<int, QByteArray> roles = m_model->roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            if (it.value() == wanted) {
                m_roleId = it.key();
                break;
            }
        }
        // Nothing is remembered on failure, so the next call looks again.
        if (m_roleId < 0)
            return -1;
    }
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        // Only top-level rows, column 0.
        if (m_model->data(m_model->index(row, 0), m_roleId).toString() == value)
            return row;
    }
    return -1;
}
