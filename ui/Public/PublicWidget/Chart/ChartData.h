#pragma once
// What a chart shows, kept apart from any drawing: attribute switches, title and unit name (UTF-8).

#include <cstdint>
#include <string>

namespace Express
{
class CChartData
{
public:
    // Bit numbers of the attribute word. 1 to 3 belong to the drawing and stay as their users set them.
    enum ChartAttribute
    {
        ChartAttribute1 = 1,
        ChartAttribute2 = 2,
        ChartAttribute3 = 3,
        TwoLineXItems = 4, // an X item holds a range on two lines
        TitleSet = 5,
        UnitNameSet = 7,
    };

    CChartData() = default;
    virtual ~CChartData();
    virtual void Clear();

    std::uint32_t m_uAttributes = 0;
    std::string m_strTitle;
    std::string m_strUnitName;
    // Kept for the drawing; only the clears set it.
    int m_nReserved = kReservedDefault;

    static constexpr int kReservedDefault = 40;
};
} // namespace Express
