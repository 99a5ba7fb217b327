#pragma once
// A dotted version text of four numbers ("2.7.0.1"), ordered number by number. Missing or unreadable
// numbers count as 0, so the empty text is the lowest version.

#include <QtCore/QString>

#include <array>

namespace Vistrel
{
class CDBVersion
{
public:
    explicit CDBVersion(const QString& version);

    bool operator>(const CDBVersion& other) const;
    bool operator<(const CDBVersion& other) const;

private:
    std::array<unsigned int, 4> m_numbers{};
};
} // namespace Vistrel
