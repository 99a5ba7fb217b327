#pragma once
// Plate recognition results (command 0x3050): a vehicle detection or mixed-traffic record with one scene
// picture and a text of plate, colour, kind, brand, direction, confidence and scene.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoFaceAlarm.h>

#include <string>

namespace tessel
{
namespace vehicle
{
// "Plate No:AB123, Vehicle Color:LightRed, Vehicle Type:Car, Brand:, Direction:Forward, Validity:95%, Sence ID:1"
// for detection kind 0; kind 5 has the short kind item and no direction or confidence; kinds 1 to 4 only
// the scene.
std::string GetAlarmDetails(int detectionKind, const std::string& plate, int shade, int colour, int vehicleKind,
                            int scene, int direction, const std::string& confidence, const std::string& brand);

// The colour word of a plate result, or empty above 13.
std::string VehicleColourWord(int colour);
// The vehicle kind word, empty for 10 and above 12.
std::string VehicleKindWord(int kind);
} // namespace vehicle

class CVehicleDetectionAlarmResultFactory : public CBaseAlarmFactory
{
public:
    struct RawVehicleDetectionAlarm : CRawAlarmRecord<DAXO_PLATE_RESULT>
    {
        unsigned int uiPicID = ALARM_NO_ID;
    };
    using CVehicleDetectionAlarmTask = CRawAlarmTask<RawVehicleDetectionAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawVehicleDetectionAlarm& raw);
};
} // namespace tessel
