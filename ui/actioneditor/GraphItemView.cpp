/*
 * Keeps one delegate item per top-level model row in m_items, where the index is the row and a
 * null entry stands for a row whose item could not be made. Nothing is made until the component is
 * complete and both a model and a delegate are set. Changing the model, delegate or roles, and a
 * model reset or layout change, runs rebuild(), which removes all the items, resolves the roles
 * and inserts every row again. Row inserts, removals, moves and data changes instead edit m_items
 * in step with the model, so their handlers rely on the list matching the rows before the change.
 */
#include "GraphItemView.h"

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <utility>

GraphItemView::GraphItemView(QQuickItem *parent) : QQuickItem(parent) {}

GraphItemView::~GraphItemView()
{
    // Cut off first, so that a model change set off by an item's deletion can't call back into a
    // view being destroyed.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    // Items still waiting for their deferred deletion are children too and go with the view.
    qDeleteAll(std::exchange(m_items, {}));
}

void GraphItemView::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // Only changes under the invalid root index count; those among child rows of a tree model
        // are ignored.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    if (!parent.isValid())
                        insertRows(first, last);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &parent, int first, int last) {
                    if (!parent.isValid())
                        removeRows(first, last, false);
                });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &from, int first, int last, const QModelIndex &to, int destination) {
                    if (!from.isValid() && !to.isValid())
                        moveRows(first, last, destination);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                    if (!topLeft.parent().isValid())
                        updateRows(topLeft.row(), bottomRight.row(), roles);
                });
        connect(model, &QAbstractItemModel::modelReset, this, &GraphItemView::rebuild);
        // A layout change may reorder rows without saying how, so the items are made anew and any
        // state they held is lost.
        connect(model, &QAbstractItemModel::layoutChanged, this, &GraphItemView::rebuild);
        // The model's owner is going (the editor's graph owns its lists): no one is told.
        connect(model, &QObject::destroyed, this, [this] {
            // The list is emptied before the items are deleted, so code run by their destructors
            // sees a count of 0.
            qDeleteAll(std::exchange(m_items, {}));
            emit countChanged();
        });
    }
    // Handlers of this signal still find the old model's items; rebuild() removes them afterwards.
    emit modelChanged();
    rebuild();
}

void GraphItemView::setDelegate(QQmlComponent *delegate)
{
    if (m_delegate == delegate)
        return;
    m_delegate = delegate;
    emit delegateChanged();
    rebuild();
}

void GraphItemView::setPropertyRoles(const QVariantMap &roles)
{
    if (m_propertyRoles == roles)
        return;
    m_propertyRoles = roles;
    emit propertyRolesChanged();
    rebuild();
}

QQuickItem *GraphItemView::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index) : nullptr;
}

void GraphItemView::componentComplete()
{
    // The base call marks the item complete, without which rebuild() would stop at its check.
    QQuickItem::componentComplete();
    rebuild();
}

void GraphItemView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    // The items are siblings of the view, so they follow it to a new parent. Going in row order
    // means that the item each one is stacked after is already under that parent, as stackAfter
    // needs.
    for (int row = 0; row < count(); ++row) {
        if (QQuickItem *item = m_items.at(row)) {
            item->setParentItem(value.item);
            if (value.item)
                item->stackAfter(stackBefore(row));
        }
    }
}

void GraphItemView::rebuild()
{
    // Comes before the checks, so that clearing the model or delegate leaves the view empty.
    removeAll();
    if (!isComponentComplete() || !m_model || !m_delegate)
        return;
    resolveRoles();
    const int rows = m_model->rowCount();
    if (rows > 0)
        insertRows(0, rows - 1);
}

void GraphItemView::removeAll()
{
    if (!m_items.isEmpty())
        removeRows(0, count() - 1, true);
}

void GraphItemView::resolveRoles()
{
    m_bindings.clear();
    if (!m_model)
        return;
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (auto it = m_propertyRoles.cbegin(); it != m_propertyRoles.cend(); ++it) {
        const QByteArray roleName = it.value().toString().toUtf8();
        // A reverse lookup from name to role number. An unknown name gives -1 and is skipped with
        // a warning, while the other properties are still bound.
        const int role = names.key(roleName, -1);
        if (role < 0) {
            qmlWarning(this) << "the model has no role " << roleName;
            continue;
        }
        m_bindings.push_back({it.key().toUtf8(), role});
    }
}

QQuickItem *GraphItemView::make(int row)
{
    // The context the component was declared in lets the delegate see the ids around it; a
    // component without one gets the view's own.
    QQmlContext *context = m_delegate->creationContext();
    if (!context)
        context = qmlContext(this);
    QObject *object = context ? m_delegate->beginCreate(context) : nullptr;
    if (!object) {
        qmlWarning(this) << m_delegate->errors();
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // A begun creation must be completed even when its object is thrown away.
        m_delegate->completeCreate();
        delete object;
        qmlWarning(this) << "the delegate is not an item";
        return nullptr;
    }
    QVariantMap initial;
    const QModelIndex index = m_model->index(row, 0);
    for (const Binding &binding : m_bindings)
        initial.insert(QString::fromUtf8(binding.property), m_model->data(index, binding.role));
    // Set between beginCreate and completeCreate, so required properties are filled and
    // Component.onCompleted already sees the row's values.
    m_delegate->setInitialProperties(item, initial);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The QObject parent ties the item's lifetime to the view, while the parent item decides where
    // it is drawn.
    item->setParent(this);
    item->setParentItem(parentItem());
    m_delegate->completeCreate();
    return item;
}

QQuickItem *GraphItemView::stackBefore(int row) const
{
    // Rows without an item are skipped: if row 1 is null, row 2 is stacked after row 0's item.
    for (int i = row - 1; i >= 0; --i) {
        if (m_items.at(i))
            return m_items.at(i);
    }
    return const_cast<GraphItemView *>(this);
}

void GraphItemView::insertRows(int first, int last)
{
    if (!isComponentComplete() || !m_delegate || first < 0 || first > count() || last < first)
        return;
    // Every row has its place before any item is made: a handler of itemAdded reads the view.
    m_items.insert(first, last - first + 1, nullptr);
    for (int row = first; row <= last; ++row) {
        QQuickItem *item = make(row);
        m_items[row] = item;
        if (!item)
            continue;
        // Without a parent item there are no siblings to stack among; itemChange does it once the
        // view gets one.
        if (parentItem())
            item->stackAfter(stackBefore(row));
        emit itemAdded(row, item);
    }
    emit countChanged();
}

void GraphItemView::removeRows(int first, int last, bool atOnce)
{
    if (first < 0 || last >= count() || last < first)
        return;
    const QList<QQuickItem *> gone = m_items.mid(first, last - first + 1);
    // Taken out before the signals, so handlers see only the remaining rows, while itemRemoved
    // still gives the old indexes: removing 2 to 4 reports 2, 3 and 4.
    m_items.remove(first, last - first + 1);
    for (int i = 0; i < gone.size(); ++i) {
        if (gone.at(i)) {
            emit itemRemoved(first + i, gone.at(i));
            if (atOnce)
                delete gone.at(i);
            else
                drop(gone.at(i));
        }
    }
    emit countChanged();
}

void GraphItemView::moveRows(int first, int last, int destination)
{
    if (first < 0 || last >= count() || last < first)
        return;
    const int n = last - first + 1;
    const QList<QQuickItem *> moved = m_items.mid(first, n);
    m_items.remove(first, n);
    // The model counts the destination before the rows are taken out. Moving rows 1 to 2 of a b c
    // d e to 5 gives 5 - 2 = 3, hence a d e b c; a move upwards needs no shift.
    const int to = destination > first ? destination - n : destination;
    for (int i = 0; i < n; ++i)
        m_items.insert(to + i, moved.at(i));
    if (!parentItem())
        return;
    // Restacked from the first row on, so each item follows one already in place.
    for (int row = 0; row < count(); ++row) {
        if (m_items.at(row))
            m_items.at(row)->stackAfter(stackBefore(row));
    }
}

void GraphItemView::updateRows(int first, int last, const QList<int> &roles)
{
    if (!m_model)
        return;
    for (int row = qMax(first, 0); row <= last && row < count(); ++row) {
        QQuickItem *item = m_items.at(row);
        if (!item)
            continue;
        const QModelIndex index = m_model->index(row, 0);
        for (const Binding &binding : m_bindings) {
            // An empty role list means that any role may have changed, so every bound property is
            // set again.
            if (roles.isEmpty() || roles.contains(binding.role))
                item->setProperty(binding.property.constData(), m_model->data(index, binding.role));
        }
    }
}

void GraphItemView::drop(QQuickItem *item)
{
    // Leaves the scene at once, though the object lives until the event loop deletes it.
    item->setParentItem(nullptr);
    item->deleteLater();
}
