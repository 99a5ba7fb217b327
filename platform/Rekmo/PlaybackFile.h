#pragma once
// A file found by a search: a record file or a tag. Kinds 1, 4, 5 and 8 are the classes that carry a record
// type (recorder, network storage, network recorder, cloud service); a tag is a plain file of kind 0 whose
// begin and end are the tag's time and whose name is the tag's name.

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace Rekmo
{
class CPlaybackFile
{
public:
    enum FileKind
    {
        FILE_KIND_NONE = 0,
        FILE_KIND_DVR_CONTINUOUS = 1,
        FILE_KIND_NAS_CONTINUOUS = 4,
        FILE_KIND_NVR_CONTINUOUS = 5,
        FILE_KIND_QUELT = 8,
    };

    CPlaybackFile() = default;
    CPlaybackFile(std::time_t begin, std::time_t end, const std::string& name, std::uint64_t size = 0)
        : m_tBegin(begin), m_tEnd(end), m_strName(name), m_ullSize(size)
    {
    }
    virtual ~CPlaybackFile() = default;

    virtual int GetFileKind() const { return FILE_KIND_NONE; }
    // A copy of the same class; the playback keeps its own copies of the files it is given.
    virtual std::unique_ptr<CPlaybackFile> Clone() const
    {
        return std::unique_ptr<CPlaybackFile>(new CPlaybackFile(*this));
    }

    std::time_t GetBeginTime() const { return m_tBegin; }
    std::time_t GetEndTime() const { return m_tEnd; }
    std::time_t GetFileBegTime() const { return m_tBegin; }
    std::time_t GetFileEndTime() const { return m_tEnd; }
    // The span a tag marks: a tag marks one instant, so both are its time.
    std::time_t GetLabelStartTime() const { return m_tBegin; }
    std::time_t GetLabelEndTime() const { return m_tEnd; }
    const std::string& GetFileName() const { return m_strName; }
    void SetFileName(const std::string& name) { m_strName = name; }
    std::uint64_t GetFileSize() const { return m_ullSize; }
    // The device channel the file was recorded on.
    int GetChannelNo() const { return m_iChannelNo; }
    void SetChannelNo(int channel) { m_iChannelNo = channel; }

protected:
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = default;

private:
    std::time_t m_tBegin = -1;
    std::time_t m_tEnd = -1;
    std::string m_strName;
    std::uint64_t m_ullSize = 0;
    int m_iChannelNo = -1;
};

// The record type and card flag of the continuous-file kinds.
template <int Kind> class CContinuousFile : public CPlaybackFile
{
public:
    CContinuousFile(std::time_t begin, std::time_t end, const std::string& name, std::uint64_t size, int recordType,
                    bool card)
        : CPlaybackFile(begin, end, name, size), m_iRecordType(recordType), m_bCard(card)
    {
    }
    int GetFileKind() const override { return Kind; }
    std::unique_ptr<CPlaybackFile> Clone() const override { return std::unique_ptr<CPlaybackFile>(Copy()); }

    int GetRecordType() const { return m_iRecordType; }
    // Set for the files of an ATM recording: the record type follows the ATM table.
    bool IsCardFile() const { return m_bCard; }

protected:
    virtual CPlaybackFile* Copy() const = 0;

private:
    int m_iRecordType = 0;
    bool m_bCard = false;
};
} // namespace Rekmo
