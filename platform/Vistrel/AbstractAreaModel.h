#pragma once
// One group (area) of a logic model, as the model shows it: its ID and its name in the local 8-bit encoding.

#include <string>

namespace Vistrel
{
class CAbstractAreaModel
{
public:
    static constexpr int kNoArea = -1;

    CAbstractAreaModel() = default;
    CAbstractAreaModel(int areaID, std::string name) : m_iAreaID(areaID), m_strName(std::move(name)) {}

    // kNoArea for an area the model could not name.
    int GetAreaID() const { return m_iAreaID; }
    const std::string& GetAreaName() const { return m_strName; }

private:
    int m_iAreaID = kNoArea;
    std::string m_strName;
};
} // namespace Vistrel
