#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <vector>

class QQmlComponent;

// Makes one item of `delegate` for each row of a list model, as a Repeater does, but without a
// delegate model: each item is made straight from its component, with its properties given once
// from the row's roles (`propertyRoles`: delegate property -> role name) before the item
// completes. A changed row gives its changed roles to the item again; an item sets no binding on
// the row. Items are children of the view's parent item, stacked after the view in row order, and
// exist when the model's insert returns; `itemAdded` and `itemRemoved` report each. The view owns
// its items. GUI thread only.
class GraphItemView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(QVariantMap propertyRoles READ propertyRoles WRITE setPropertyRoles NOTIFY propertyRolesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_CLASSINFO("DefaultProperty", "delegate")
public:
    explicit GraphItemView(QQuickItem *parent = nullptr);
    ~GraphItemView() override;

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    QVariantMap propertyRoles() const { return m_propertyRoles; }
    void setPropertyRoles(const QVariantMap &roles);
    int count() const { return int(m_items.size()); }

    // The item of row `index`; null outside the rows.
    Q_INVOKABLE QQuickItem *itemAt(int index) const;

signals:
    void modelChanged();
    void delegateChanged();
    void propertyRolesChanged();
    void countChanged();
    void itemAdded(int index, QQuickItem *item);
    void itemRemoved(int index, QQuickItem *item);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Binding {
        QByteArray property;
        int role = -1;
    };
    void rebuild();
    void removeAll();
    void insertRows(int first, int last);
    // Items of a reset or replaced model go at once: such a change comes from the model's owner,
    // and an item left waiting for deletion still follows what it watched. An item of a removed
    // row goes from the event loop, since its own handler may have removed the row.
    void removeRows(int first, int last, bool atOnce);
    void moveRows(int first, int last, int destination);
    void updateRows(int first, int last, const QList<int> &roles);
    void resolveRoles();
    QQuickItem *make(int row);
    // The item after which row `row`'s item is stacked: the previous row's, or the view.
    QQuickItem *stackBefore(int row) const;
    void drop(QQuickItem *item);

    QPointer<QAbstractItemModel> m_model;
    QPointer<QQmlComponent> m_delegate;
    QVariantMap m_propertyRoles;
    std::vector<Binding> m_bindings; // resolved against the model's role names
    QList<QQuickItem *> m_items;     // row order; children of this view
};
