#pragma once
// The organisation data of the UI data controller: which organisation a device belongs to, and the rooms
// of each organisation. The data controller fills it from its own records; the calls are safe from any
// thread. Journal: "FindOrganization" (device ID, kind), "GetOrganization" (organisation number),
// "FindRoom" (organisation number, room number).

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

// The record the three look-ups fill in turn.
struct OrganizationInfo
{
    int iParentNo = -1;
    int iOrganizationNo = -1; // set by FindOrganization
    int iLevel = -1;
    char szName[65] = {}; // set by FindRoom, always zero-terminated
    int iReserved1 = 0;
    int iReserved2 = 0;
};
static_assert(sizeof(OrganizationInfo) == 88, "organisation record of 88 bytes");
static_assert(offsetof(OrganizationInfo, szName) == 12 && offsetof(OrganizationInfo, iReserved1) == 80,
              "organisation record fields");

class COrganization
{
public:
    explicit COrganization(int organizationNo) : m_iOrganizationNo(organizationNo) {}

    // Writes the room's name (cut to 64 bytes) into the record; false, record unchanged, for an unknown room.
    bool FindRoom(OrganizationInfo& info, int roomNo) const;

    void SetRoom(int roomNo, const std::string& name);

private:
    const int m_iOrganizationNo;
    mutable std::mutex m_mutex;
    std::map<int, std::string> m_mapRooms;
};

class COrganizationManager
{
public:
    // Sets the organisation number of the organisation of that kind the device belongs to; false, record
    // unchanged, when there is none.
    bool FindOrganization(OrganizationInfo& info, unsigned int deviceID, int kind) const;
    // Null for an unknown number.
    std::shared_ptr<COrganization> GetOrganization(int organizationNo) const;

    // Filling: the device belongs to the organisation (made when new) for that kind.
    std::shared_ptr<COrganization> SetDeviceOrganization(unsigned int deviceID, int kind, int organizationNo);
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<unsigned int, int>, int> m_mapDeviceOrganizations;
    std::map<int, std::shared_ptr<COrganization>> m_mapOrganizations;
};
