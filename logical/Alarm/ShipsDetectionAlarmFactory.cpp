#include "logical/Alarm/ShipsDetectionAlarmFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelAlarmTime.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"

#include <algorithm>

namespace tessel
{
namespace
{
std::string ShipDirectionWord(int direction)
{
    using T = AlarmDetailsTranslation;
    return IntelSteps::WordOf(direction, {&T::m_strUpside, &T::m_strBelow, &T::m_strLeft, &T::m_strRight});
}
} // namespace

std::string GetAlarmDetails(int shipCount, const tagDAXO_SHIPSDETECTION_ALARM& record)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    std::string text = t.m_strShipAlarmTime + t.m_strColon + GetTimeFromSDK(record.dwTriggerTime) + t.m_strShipNumber +
                       t.m_strColon + IntToStdString(shipCount);
    const int ships = std::min(shipCount, 20);
    for (int i = 0; i < ships; ++i)
    {
        const DAXO_SHIP_INFO& ship = record.struShipInfo[i];
        text += ShipDirectionWord(ship.byShipDirection) + t.m_strShipLength + t.m_strColon +
                FloatToStdString(ship.fShipLength) + t.m_strShipHeight + t.m_strColon +
                FloatToStdString(ship.fShipHeight) + t.m_strShipWidth + t.m_strColon +
                FloatToStdString(ship.fShipWidth) + t.m_strShipSpeed + t.m_strColon + FloatToStdString(ship.fShipSpeed);
    }
    return text;
}

void CShipsDetectionAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    IntelSteps::ReceiveTwoPictureRecord<RawShipsDetectionAlarm>(
        "CShipsDetectionAlarmFactory", this, command, alarmer, info, length,
        [](const tagDAXO_SHIPSDETECTION_ALARM& record)
        {
            return IntelSteps::RecordPictures{record.pPicBuffer, record.dwPicLen, record.pThermalPicBuffer,
                                              record.dwThermalPicLen};
        });
}

void CShipsDetectionAlarmFactory::ProduceEIT(const RawShipsDetectionAlarm& raw)
{
    const tagDAXO_SHIPSDETECTION_ALARM& record = raw.struRecord;
    AbstractChannelStruct channel;
    // Only a failed look-up by the byte number is logged.
    const bool found =
        record.wChannel != 0
            ? IntelSteps::FindChannelOrDrop(channel, record.wChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2})
            : IntelSteps::FindChannelOrDrop(channel, record.byChannel, raw.GetLoginID(), {raw.uiPicID, raw.uiPicID2},
                                            TESSEL_INTEL_HERE);
    if (!found)
    {
        return;
    }
    const int shipCount = record.byShipsNum + record.byShipsNumHead + record.byShipsNumEnd;
    IntelSteps::PushChannelRecord<CShipsDetectionAlarm>({raw.uiPicID, raw.uiPicID2}, channel,
                                                        GetAlarmDetails(shipCount, record), raw.uiPicID, raw.uiPicID2);
}
} // namespace tessel
