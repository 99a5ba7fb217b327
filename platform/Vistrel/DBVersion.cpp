#include <Vistrel/DBVersion.h>

#include <QtCore/QStringList>

namespace Vistrel
{
CDBVersion::CDBVersion(const QString& version)
{
    const QStringList parts = version.split('.');
    for (int i = 0; i < parts.size() && i < static_cast<int>(m_numbers.size()); ++i)
    {
        m_numbers[static_cast<std::size_t>(i)] = parts[i].trimmed().toUInt();
    }
}

bool CDBVersion::operator>(const CDBVersion& other) const
{
    return m_numbers > other.m_numbers;
}

bool CDBVersion::operator<(const CDBVersion& other) const
{
    return m_numbers < other.m_numbers;
}
} // namespace Vistrel
