#include <Vistrel/SupportFlags.h>

namespace Vistrel
{
bool CSupportFlags::Managers::operator==(const Managers& other) const
{
    return bNorv == other.bNorv && bStreamMedia == other.bStreamMedia && bTransport == other.bTransport &&
           bQuelt == other.bQuelt && bCalvor == other.bCalvor && bUpgradeServer == other.bUpgradeServer;
}

bool CSupportFlags::Set(const Managers& managers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_managers == managers)
    {
        return false;
    }
    m_managers = managers;
    return true;
}

CSupportFlags::Managers CSupportFlags::Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_managers;
}

std::list<tessel::Device::DeviceCategory> CSupportFlags::DeviceTypes() const
{
    const Managers managers = Get();
    std::list<tessel::Device::DeviceCategory> types;
    if (managers.bNorv)
    {
        types.push_back(tessel::Device::ENCODE_DEVICE);
        types.push_back(tessel::Device::DECODE_DEVICE);
        types.push_back(tessel::Device::STORAGE_SERVER);
        types.push_back(tessel::Device::ACS_DEVICE);
    }
    if (managers.bStreamMedia)
    {
        types.push_back(tessel::Device::STREAM_MEDIA_SERVER);
    }
    if (managers.bTransport)
    {
        types.push_back(tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE);
    }
    if (managers.bQuelt)
    {
        types.push_back(tessel::Device::QUELT_DEVICE);
    }
    return types;
}
} // namespace Vistrel
