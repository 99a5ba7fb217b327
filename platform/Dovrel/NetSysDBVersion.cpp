#include <Dovrel/NetSysDBVersion.h>

#include <cstdlib>
#include <sstream>

namespace Dovrel
{
CNetSysDBVersion::CNetSysDBVersion(const std::string& text)
{
    std::istringstream in(text);
    std::string part;
    for (std::size_t index = 0; index < m_parts.size() && std::getline(in, part, '.'); ++index)
    {
        char* end = nullptr;
        const unsigned long value = std::strtoul(part.c_str(), &end, 10);
        const bool whole = !part.empty() && end != nullptr && *end == '\0' && part.find('-') == std::string::npos;
        m_parts[index] = whole && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
    }
}

std::string CNetSysDBVersion::ToString() const
{
    std::ostringstream out;
    out << m_parts[0] << '.' << m_parts[1] << '.' << m_parts[2] << '.' << m_parts[3];
    return out.str();
}
} // namespace Dovrel
