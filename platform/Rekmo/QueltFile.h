#pragma once
// A cloud-service record file (kind 8): a record type, no card flag.

#include <Rekmo/PlaybackFile.h>

namespace Rekmo
{
class CQueltFile : public CPlaybackFile
{
public:
    CQueltFile(std::time_t begin, std::time_t end, const std::string& name, std::uint64_t size, int recordType)
        : CPlaybackFile(begin, end, name, size), m_iRecordType(recordType)
    {
    }
    int GetFileKind() const override { return FILE_KIND_QUELT; }
    std::unique_ptr<CPlaybackFile> Clone() const override { return std::make_unique<CQueltFile>(*this); }
    int GetRecordType() const { return m_iRecordType; }

private:
    int m_iRecordType = 0;
};
} // namespace Rekmo
