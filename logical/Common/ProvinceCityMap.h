#pragma once
// The provinces and cities of native-place codes (the national division codes: province, then the
// prefecture-level city within it), with their translated names. Code 100 means not specified.

#include <QtCore/QMap>
#include <QtCore/QString>

#include <cstddef>

namespace tessel
{
struct CityRow
{
    int iCode;
    const char* pText; // source text, translated in the face data context
};

struct ProvinceRow
{
    int iCode;
    const char* pText; // source text, translated in the QObject context
    const CityRow* pCities;
    std::size_t uiCityCount;
};

// The 34 provinces in ascending code order, each with its cities in ascending code order.
const ProvinceRow* GetProvinceRows(std::size_t& count);

class CProvinceCityMap
{
public:
    struct ProvinceInfo
    {
        QString name;
        QMap<int, QString> cities;
    };

    // Rebuilds the table in the interface language of the moment.
    void InitProvinceCityMap();
    // Empty for 100, for a code not in the table and before InitProvinceCityMap.
    QString GetProvinceName(int provinceCode) const;
    QString GetCityName(int provinceCode, int cityCode) const;
    // The province name directly followed by the city name when the city is known.
    QString GetLocalName(int provinceCode, int cityCode) const;

private:
    QMap<int, ProvinceInfo> m_provinceCityMap;
};
} // namespace tessel
