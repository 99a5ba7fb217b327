#include "logical/ACCEventManage/ACSAlarmDataConvert.h"

#include <QtCore/QCoreApplication>

#include <iterator>

namespace ACC
{
namespace
{
struct CatalogueEntry
{
    int key;
    const char* source;
};

#include "logical/ACCEventManage/ACSAlarmCatalogue.inc"

const char* const kContext = "CACSAlarmDataConvert";

const CatalogueEntry kMainTypes[] = {
    {0, "Device Event"},
    {1, "Alarm Input Event"},
    {2, "Door Event"},
    {3, "Card Reader Event"},
};

QString Translate(const char* source)
{
    return QCoreApplication::translate(kContext, source, nullptr, -1);
}

template <std::size_t N> void Fill(std::map<int, QString>& names, const CatalogueEntry (&entries)[N])
{
    for (const CatalogueEntry& entry : entries)
    {
        names[entry.key] = Translate(entry.source);
    }
}

// Link entries carry the source text of the sub type with the same key.
template <std::size_t N, std::size_t K>
void FillLinks(std::map<int, QString>& names, const CatalogueEntry (&entries)[N], const int (&keys)[K])
{
    for (int key : keys)
    {
        for (const CatalogueEntry& entry : entries)
        {
            if (entry.key == key)
            {
                names[key] = Translate(entry.source);
                break;
            }
        }
    }
}
} // namespace

QString GetSubAlarmName(const std::map<int, QString>& names, int key)
{
    const auto found = names.find(key);
    return found != names.end() ? found->second : QString(QLatin1String(""));
}

CACSAlarmDataConvert::CACSAlarmDataConvert()
{
    Fill(m_mapMainType, kMainTypes);
    Fill(m_mapDeviceSubTypes, kSubTypes0);
    FillLinks(m_mapDeviceLinkSubTypes, kSubTypes0, kLinkKeys0);
    Fill(m_mapAlarmInputSubTypes, kSubTypes1);
    FillLinks(m_mapAlarmInputLinkSubTypes, kSubTypes1, kLinkKeys1);
    Fill(m_mapDoorSubTypes, kSubTypes2);
    FillLinks(m_mapDoorLinkSubTypes, kSubTypes2, kLinkKeys2);
    Fill(m_mapCardReaderSubTypes, kSubTypes3);
    FillLinks(m_mapCardReaderLinkSubTypes, kSubTypes3, kLinkKeys3);
}

const std::map<int, QString>& CACSAlarmDataConvert::GetSubTypes(int mainType) const
{
    switch (mainType)
    {
    case 0:
        return m_mapDeviceSubTypes;
    case 1:
        return m_mapAlarmInputSubTypes;
    case 2:
        return m_mapDoorSubTypes;
    case 3:
        return m_mapCardReaderSubTypes;
    default:
        return m_mapEmpty;
    }
}

const std::map<int, QString>& CACSAlarmDataConvert::GetLinkSubTypes(int mainType) const
{
    switch (mainType)
    {
    case 0:
        return m_mapDeviceLinkSubTypes;
    case 1:
        return m_mapAlarmInputLinkSubTypes;
    case 2:
        return m_mapDoorLinkSubTypes;
    case 3:
        return m_mapCardReaderLinkSubTypes;
    default:
        return m_mapEmpty;
    }
}

QString CACSAlarmDataConvert::GetAlarmName(int mainType, int subType) const
{
    return GetSubAlarmName(GetSubTypes(mainType), subType);
}
} // namespace ACC
