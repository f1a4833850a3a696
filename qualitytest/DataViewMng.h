#pragma once

#include <QObject>
#include <memory>

class DataView;

// Opens the recorded-data viewer for QML ("DataViewMng" context property). GUI thread only.
class DataViewMng : public QObject
{
    Q_OBJECT
public:
    explicit DataViewMng(QObject *parent = nullptr);
    ~DataViewMng() override;

    // Opens a fresh, empty viewer window; the previous one, if any, is deleted.
    Q_INVOKABLE void showDataView();

    DataView *view() const { return m_view.get(); }

private:
    std::unique_ptr<DataView> m_view;
};
