#include <Vistrel/OrganizationManager.h>

#include <Journal/Journal.h>

#include <algorithm>
#include <cstring>

bool COrganization::FindRoom(OrganizationInfo& info, int roomNo) const
{
    Journal::Record("FindRoom", m_iOrganizationNo, roomNo);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapRooms.find(roomNo);
    if (it == m_mapRooms.end())
    {
        return false;
    }
    const std::size_t length = std::min(it->second.size(), sizeof(info.szName) - 1);
    std::memset(info.szName, 0, sizeof(info.szName));
    std::memcpy(info.szName, it->second.data(), length);
    return true;
}

void COrganization::SetRoom(int roomNo, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRooms[roomNo] = name;
}

bool COrganizationManager::FindOrganization(OrganizationInfo& info, unsigned int deviceID, int kind) const
{
    Journal::Record("FindOrganization", deviceID, kind);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapDeviceOrganizations.find({deviceID, kind});
    if (it == m_mapDeviceOrganizations.end())
    {
        return false;
    }
    info.iOrganizationNo = it->second;
    return true;
}

std::shared_ptr<COrganization> COrganizationManager::GetOrganization(int organizationNo) const
{
    Journal::Record("GetOrganization", organizationNo);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapOrganizations.find(organizationNo);
    return it == m_mapOrganizations.end() ? nullptr : it->second;
}

std::shared_ptr<COrganization> COrganizationManager::SetDeviceOrganization(unsigned int deviceID, int kind,
                                                                           int organizationNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDeviceOrganizations[{deviceID, kind}] = organizationNo;
    std::shared_ptr<COrganization>& organization = m_mapOrganizations[organizationNo];
    if (!organization)
    {
        organization = std::make_shared<COrganization>(organizationNo);
    }
    return organization;
}

void COrganizationManager::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDeviceOrganizations.clear();
    m_mapOrganizations.clear();
}
