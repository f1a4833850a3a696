#include "ModelRowFinder.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kTypeRole = Qt::UserRole + 2;

std::unique_ptr<QStandardItemModel> records(const QStringList &names)
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({{kTypeRole, "type"}, {kNameRole, "name"}});
    for (const QString &name : names) {
        auto *item = new QStandardItem; // the model takes it
        item->setData(name, kNameRole);
        item->setData(QStringLiteral("Joint"), kTypeRole);
        model->appendRow(item);
    }
    return model;
}

} // namespace

// The first row whose role reads the value, as the workspace's lookup by name gives it; -1 for a
// name no row has, for a role the model does not have, and for no model; rows placed, removed or
// renamed after an earlier lookup are found where they are now.
TEST(ModelRowFinder, FindsTheFirstRowOfAName)
{
    auto model = records({"J1", "H1", "J2", "J1"});
    ModelRowFinder finder;
    EXPECT_EQ(finder.indexOf("J1"), -1) << "no model";
    finder.setModel(model.get());
    finder.setRole("name");
    EXPECT_EQ(finder.indexOf("J1"), 0) << "the first of two";
    EXPECT_EQ(finder.indexOf("J2"), 2);
    EXPECT_EQ(finder.indexOf("j2"), -1) << "names are case-sensitive";
    EXPECT_EQ(finder.indexOf(""), -1);

    model->removeRow(0);
    model->insertRow(0, new QStandardItem);
    model->item(0)->setData(QStringLiteral("New"), kNameRole);
    model->item(2)->setData(QStringLiteral("J2b"), kNameRole);
    EXPECT_EQ(finder.indexOf("New"), 0);
    EXPECT_EQ(finder.indexOf("J2b"), 2);
    EXPECT_EQ(finder.indexOf("J2"), -1);
    EXPECT_EQ(finder.indexOf("J1"), 3);

    finder.setRole("colour");
    EXPECT_EQ(finder.indexOf("J1"), -1);
    finder.setRole("name");
    model.reset();
    EXPECT_EQ(finder.indexOf("J1"), -1) << "the model went";
}
