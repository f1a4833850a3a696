#include "DataViewMng.h"

#include "DataView.h"

DataViewMng::DataViewMng(QObject *parent) : QObject(parent)
{
}

DataViewMng::~DataViewMng() = default;

void DataViewMng::showDataView()
{
    auto fresh = std::make_unique<DataView>();
    m_view = std::move(fresh); // deletes the old window, waiting for its import to end
    m_view->show();
}
