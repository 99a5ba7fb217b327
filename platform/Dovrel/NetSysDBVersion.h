#pragma once
// The structure version of an earlier-version database: four 16-bit parts, most significant first, compared
// part by part (the first part that differs decides). Built from dotted text such as "1.0.3.0"; a missing or
// unreadable part counts as 0.

#include <array>
#include <cstdint>
#include <string>

namespace Dovrel
{
class CNetSysDBVersion
{
public:
    CNetSysDBVersion() = default;
    explicit CNetSysDBVersion(const std::string& text);

    std::string ToString() const;

    bool operator<(const CNetSysDBVersion& other) const { return m_parts < other.m_parts; }
    bool operator>(const CNetSysDBVersion& other) const { return other < *this; }
    bool operator<=(const CNetSysDBVersion& other) const { return !(other < *this); }
    bool operator>=(const CNetSysDBVersion& other) const { return !(*this < other); }
    bool operator==(const CNetSysDBVersion& other) const { return m_parts == other.m_parts; }
    bool operator!=(const CNetSysDBVersion& other) const { return !(*this == other); }

private:
    std::array<std::uint16_t, 4> m_parts{};
};
} // namespace Dovrel
