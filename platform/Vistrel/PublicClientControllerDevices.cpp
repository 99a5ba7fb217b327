#include <Vistrel/PublicClientController.h>

#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <QtCore/QMetaObject>

#include <algorithm>
#include <vector>

void CPublicClientController::PostDeviceReport()
{
    // A login wave gives many reports; the modules reload once for all that arrived before the GUI thread's turn.
    if (m_bDeviceReportPending.exchange(true))
    {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this]()
        {
            m_bDeviceReportPending = false;
            ReportDevices();
        },
        Qt::QueuedConnection);
}

void CPublicClientController::ReportDevices()
{
    // A report of a manager released meanwhile tells nothing new.
    if (GetNorvDeviceManager() == nullptr)
    {
        return;
    }
    emit SignalSupportDeviceTypeUpdated();
    UpdateACSDeviceCount();
}

void CPublicClientController::UpdateACSDeviceCount()
{
    int count = 0;
    tessel::IAbstractNorvDeviceManager* norv = GetNorvDeviceManager();
    if (norv != nullptr)
    {
        std::vector<tessel::AbstractNorvDeviceStruct> devices;
        // A listing that failed tells nothing: the number announced last stands.
        if (!norv->GetDeviceStructs(devices))
        {
            return;
        }
        count = static_cast<int>(std::count_if(devices.begin(), devices.end(),
                                               [](const tessel::AbstractNorvDeviceStruct& device)
                                               { return device.eDeviceCategory == tessel::Device::ACS_DEVICE; }));
    }
    if (count != m_iACSDeviceCount)
    {
        m_iACSDeviceCount = count;
        emit SignalACSDataChanged(count);
    }
}
