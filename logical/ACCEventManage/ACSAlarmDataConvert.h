#pragma once
// The names of the access-control events, by main type (0 device, 1 alarm input, 2 door, 3 card reader) and sub
// type, in the interface language. Reached only through Tamber::CSingleton<ACC::CACSAlarmDataConvert>::Instance():
// the texts are translated once, when it is first made, after start-up installed the translators. Read-only
// afterwards, so any thread may use it.

#include <Tamber/Singleton.h>

#include <QtCore/QString>

#include <map>

namespace ACC
{
// The text under the key; empty when absent.
QString GetSubAlarmName(const std::map<int, QString>& names, int key);

class CACSAlarmDataConvert
{
public:
    const std::map<int, QString>& GetMainType() const { return m_mapMainType; }
    // Main types outside 0 to 3 get one empty map.
    const std::map<int, QString>& GetSubTypes(int mainType) const;
    // The sub types that can start a linkage rule.
    const std::map<int, QString>& GetLinkSubTypes(int mainType) const;
    // Never a main type's own name; empty for an unknown pair.
    QString GetAlarmName(int mainType, int subType) const;

private:
    friend class Tamber::CSingleton<CACSAlarmDataConvert>;
    CACSAlarmDataConvert();
    ~CACSAlarmDataConvert() = default;

    std::map<int, QString> m_mapMainType;
    std::map<int, QString> m_mapDeviceSubTypes;
    std::map<int, QString> m_mapAlarmInputSubTypes;
    std::map<int, QString> m_mapDoorSubTypes;
    std::map<int, QString> m_mapCardReaderSubTypes;
    std::map<int, QString> m_mapDeviceLinkSubTypes;
    std::map<int, QString> m_mapAlarmInputLinkSubTypes;
    std::map<int, QString> m_mapDoorLinkSubTypes;
    std::map<int, QString> m_mapCardReaderLinkSubTypes;
    const std::map<int, QString> m_mapEmpty;
};
} // namespace ACC
