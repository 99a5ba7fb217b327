#pragma once
// A device management view for the UI: the plug-in's device list limited to some device categories (the
// recording schedule page asks for storage servers). Start fills it; the plug-in's API deletes it.

#include <Vistrel/NorvDeviceManagerPluginAPI.h>

#include <QtWidgets/QWidget>

#include <vector>

class QTableView;

namespace SimDevice
{
class CSimDeviceListModel;
class CSimDeviceManager;

class CSimDeviceManageView : public QWidget, public Vistrel::IDeviceManageView
{
    Q_OBJECT

public:
    CSimDeviceManageView(CSimDeviceManager& manager, std::vector<int> categories, QWidget* parent = nullptr);
    ~CSimDeviceManageView() override;

    QWidget* GetWidget() override { return this; }
    void Start() override;

private:
    CSimDeviceListModel* m_pModel;
    QTableView* m_pTable;
};
} // namespace SimDevice
