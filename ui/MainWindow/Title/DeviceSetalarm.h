#pragma once
// The batch arming dialog "Device Setalarm": every device of the maker and of the cloud service with a check box
// that arms or disarms it at once, and its state of guard, kept current by the devices' reports while it is open.
// A new modal dialog for each use.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QModelIndex>

#include <string>
#include <vector>

class QStandardItem;
class QStandardItemModel;
class Ui_AlramSetDlg;

namespace tessel
{
class IAbstractDevice;
}

namespace Vistrel
{
class CNorvDeviceEvent;
class CQueltDeviceEvent;
} // namespace Vistrel

class CDeviceSetalarm : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDeviceSetalarm(QWidget* parent);
    ~CDeviceSetalarm() override;

    // Removes the cloud tab, if it is there.
    void SetQueltHide();

public slots:
    // Applies every difference between the boxes and the devices' arming requests.
    void OnClickOk();
    void OnNorvDeviceEventInSetAlarm(const Vistrel::CNorvDeviceEvent& event);
    void OnQueltDeviceEventInSetAlarm(const Vistrel::CQueltDeviceEvent& event);
    void OnNorvDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnQueltDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void InitModel();
    void InitDevAlarmInfo();
    void UpdateUi();
    void SetFrameStyle();
    void EmptyFunForWaitThread();

    // One tab's rows: the device behind a row, found again by the row's key, since the models' device objects may
    // be replaced while the dialog is open.
    tessel::IAbstractDevice* RowDevice(bool norv, int row) const;
    void FillStatus(bool norv, int row);
    void ApplyRows(bool norv, QStringList& messages);
    void OnDataChanged(bool norv, const QModelIndex& topLeft);
    // Sets the status item from a device report: armed, or off guard with the reason when arming is requested;
    // answers the tool tip.
    QString ShowReport(QStandardItem* status, bool armed, int module, int code);

    Ui_AlramSetDlg* m_pUi;
    QStandardItemModel* m_pNorvModel = nullptr;
    std::vector<tessel::IAbstractDevice*> m_vecNorvDevices;
    QStandardItemModel* m_pQueltModel = nullptr;
    std::vector<tessel::IAbstractDevice*> m_vecQueltDevices;
    // The key of each row: the maker device's GUID, the cloud device's ID.
    std::vector<std::string> m_vecNorvGUIDs;
    std::vector<unsigned int> m_vecQueltIDs;
};
