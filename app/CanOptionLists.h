#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <span>

// The CAN choices the search, connection and settings dialogs and the device-configuration tree
// offer, in their order: the row's `key` is shown, its `value` is stored.
struct CanOption {
    const char *key;
    int value;
};

namespace CanOptionLists {

enum class List {
    SearchCanTypes, // the joint search, bit-rate detection and configuration tree: 0 or 2
    CommuCanTypes,  // a workspace joint's connection settings: 4, 2 or 5 (0 is not offered)
    JointBitRates,  // kbit/s, every rate a joint module runs at
    HandBitRates,   // kbit/s, the rates a hand on CAN runs at
};

std::span<const CanOption> options(List list);

} // namespace CanOptionLists

// One of the lists as a QML model with the roles `key` and `value`, read as a ListModel is
// (`count`, `get(row)`), so the combo boxes treat it as they treat their other lists.
class CanOptionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(OptionList list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(int count READ count NOTIFY listChanged)
public:
    enum OptionList {
        SearchCanTypes = int(CanOptionLists::List::SearchCanTypes),
        CommuCanTypes = int(CanOptionLists::List::CommuCanTypes),
        JointBitRates = int(CanOptionLists::List::JointBitRates),
        HandBitRates = int(CanOptionLists::List::HandBitRates),
    };
    Q_ENUM(OptionList)

    enum Roles { KeyRole = Qt::UserRole + 1, ValueRole };

    explicit CanOptionModel(QObject *parent = nullptr);

    OptionList list() const { return m_list; }
    void setList(OptionList list);
    int count() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // {key, value} of the row; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row that stores `value`, or -1.
    Q_INVOKABLE int rowOfValue(int value) const;

signals:
    void listChanged();

private:
    std::span<const CanOption> rows() const;

    OptionList m_list = JointBitRates;
};
