#include "logical/Alarm/AlarmImageBuffer.h"

#include <cstring>
#include <mutex>
#include <new>

namespace tessel
{
CAlarmImageBuffer::CAlarmImageBuffer() : m_pArena(new (std::nothrow) char[kBufferSize]())
{
    m_pWrite = m_pArena.get();
}

unsigned int CAlarmImageBuffer::GetAlarmImagesNum() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<unsigned int>(m_mapImages.size());
}

bool CAlarmImageBuffer::IsAvailable(unsigned long size) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return size < m_ulFreeSize;
}

bool CAlarmImageBuffer::AddAlarmImage(char*& place, const std::string& url, const char* data, unsigned long length)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (length >= m_ulFreeSize)
    {
        place = nullptr;
        return false;
    }
    if (!m_pArena || data == nullptr)
    {
        return false;
    }
    std::memcpy(m_pWrite, data, length);
    place = m_pWrite;
    m_pWrite += length;
    m_ulFreeSize -= length;
    return m_mapImages.emplace(url, AlarmImageStruct{url, place, length}).second;
}

bool CAlarmImageBuffer::ClearAlarmImages()
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_pArena)
    {
        std::memset(m_pArena.get(), 0, kBufferSize);
    }
    m_mapImages.clear();
    m_pWrite = m_pArena.get();
    m_ulFreeSize = kBufferSize;
    return true;
}

bool CAlarmImageBuffer::GetAlarmImage(AlarmImageStruct& image, const std::string& url) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_mapImages.find(url);
    if (found == m_mapImages.end())
    {
        image = AlarmImageStruct{};
        return false;
    }
    image = found->second;
    return true;
}
} // namespace tessel
