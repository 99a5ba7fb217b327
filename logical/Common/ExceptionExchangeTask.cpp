#include "logical/Common/ExceptionExchangeTask.h"

#include "logical/InterfaceSet.h"
#include "logical/Device/NetworkDataHub.h"

namespace tessel
{
void CExceptionExchangeTask::Exec()
{
    CInterfaceSet* registry = CInterfaceSet::Instance();
    AbstractNorvDeviceStruct device;
    if (!registry->GetAbstractDeviceStruct(device, m_iLoginID))
    {
        return; // the device is gone already
    }
    INetworkDataHub* hub = registry->GetINetworkDataHub();
    if (hub != nullptr)
    {
        hub->LogoutDevice(device);
    }
}
} // namespace tessel
