#pragma once
// A 6 MiB arena of alarm pictures indexed by URL, for one download batch. Pictures are copied in once
// and stay until the buffer is emptied; the arena is allocated once, at construction.

#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

namespace tessel
{
struct AlarmImageStruct
{
    std::string strUrl;
    char* pData = nullptr; // into a buffer's arena, not owned
    unsigned long long ullLength = 0;
};

class CAlarmImageBuffer
{
public:
    static constexpr unsigned long kBufferSize = 6UL * 1024UL * 1024UL;

    CAlarmImageBuffer();
    CAlarmImageBuffer(const CAlarmImageBuffer&) = delete;
    CAlarmImageBuffer& operator=(const CAlarmImageBuffer&) = delete;

    unsigned int GetAlarmImagesNum() const;
    // True when size is smaller than the free size.
    bool IsAvailable(unsigned long size) const;
    // Copies the picture in and indexes it; false (place null) when it does not fit, false with the space
    // used when the URL is indexed already (the first copy stays).
    bool AddAlarmImage(char*& place, const std::string& url, const char* data, unsigned long length);
    bool ClearAlarmImages();
    // Not found: the image emptied, false.
    bool GetAlarmImage(AlarmImageStruct& image, const std::string& url) const;

private:
    mutable std::shared_mutex m_lock;
    std::map<std::string, AlarmImageStruct> m_mapImages;
    std::unique_ptr<char[]> m_pArena;
    char* m_pWrite = nullptr;
    unsigned long m_ulFreeSize = kBufferSize;
};
} // namespace tessel
