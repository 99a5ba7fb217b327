#pragma once
// Owner of the storage-server profile; offered to plug-ins.

#include <memory>

namespace tessel
{
class CStorageServerProfile;

class CProfileParser
{
public:
    CProfileParser();
    ~CProfileParser();
    CProfileParser(const CProfileParser&) = delete;
    CProfileParser& operator=(const CProfileParser&) = delete;

    CStorageServerProfile* GetStorageServerProfile() const { return m_pStorageServerProfile.get(); }

private:
    std::unique_ptr<CStorageServerProfile> m_pStorageServerProfile;
};
} // namespace tessel
