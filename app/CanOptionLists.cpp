/*
 * Holds the fixed CAN choices as constant tables and shows one of them at a time to QML as a list
 * model. The model stores which list it shows, not the rows, and fetches the table again through
 * rows() whenever it is read. Switching the list resets the model.
 */
#include "CanOptionLists.h"

namespace CanOptionLists {

namespace {

constexpr CanOption kSearchCanTypes[] = {{"Can-DOVE", 0}, {"Canopen4-DOVE", 2}};
constexpr CanOption kCommuCanTypes[] = {{"Can-DOVE", 4}, {"Canopen4-DOVE", 2}, {"CAN(socket)", 5}};
constexpr CanOption kJointBitRates[] = {{"1000Kbps", 1000}, {"500Kbps", 500}, {"250Kbps", 250},
                                        {"125Kbps", 125},   {"100Kbps", 100}, {"50Kbps", 50}};
constexpr CanOption kHandBitRates[] = {{"1000Kbps", 1000}, {"500Kbps", 500}, {"250Kbps", 250}};

} // namespace

std::span<const CanOption> options(List list)
{
    switch (list) {
    case List::SearchCanTypes:
        return kSearchCanTypes;
    case List::CommuCanTypes:
        return kCommuCanTypes;
    case List::JointBitRates:
        return kJointBitRates;
    case List::HandBitRates:
        return kHandBitRates;
    }
    // Reached only by a value outside the enum; the empty span then gives a model without rows.
    return {};
}

} // namespace CanOptionLists

CanOptionModel::CanOptionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CanOptionModel::setList(OptionList list)
{
    // Without this return, setting the same list again would reset every attached view.
    if (list == m_list)
        return;
    beginResetModel();
    m_list = list;
    endResetModel();
    emit listChanged();
}

std::span<const CanOption> CanOptionModel::rows() const
{
    return CanOptionLists::options(CanOptionLists::List(m_list));
}

int CanOptionModel::count() const
{
    return int(rows().size());
}

int CanOptionModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant CanOptionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const CanOption &option = rows()[size_t(index.row())];
    if (role == KeyRole || role == Qt::DisplayRole)
        return QString::fromLatin1(option.key);
    if (role == ValueRole)
        return option.value;
    return {};
}

QHash<int, QByteArray> CanOptionModel::roleNames() const
{
    return {{KeyRole, "key"}, {ValueRole, "value"}};
}

QVariantMap CanOptionModel::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const CanOption &option = rows()[size_t(row)];
    return {{QStringLiteral("key"), QString::fromLatin1(option.key)}, {QStringLiteral("value"), option.value}};
}

int CanOptionModel::rowOfValue(int value) const
{
    const auto all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        // In CommuCanTypes, value 2 gives row 1 and value 0 gives -1.
        if (all[i].value == value)
            return int(i);
    }
    return -1;
}
