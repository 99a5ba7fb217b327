#include "logical/Alarm/VehicleDetectionAlarmResultFactory.h"

#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Alarm/VehicleBrandTable.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QTextCodec>

#include <algorithm>

namespace tessel
{
namespace vehicle
{
std::string VehicleColourWord(int colour)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    const std::string* words[] = {&t.m_strUnknownColor, &t.m_strWhite, &t.m_strSilver, &t.m_strGray,    &t.m_strBlack,
                                  &t.m_strRed,          &t.m_strBlue,  &t.m_strBlue,   &t.m_strYellow,  &t.m_strGreen,
                                  &t.m_strBrown,        &t.m_strPink,  &t.m_strPurple, &t.m_strDarkGray};
    return colour >= 0 && colour < static_cast<int>(std::size(words)) ? *words[colour] : std::string();
}

std::string VehicleKindWord(int kind)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    static const std::string none;
    const std::string* words[] = {
        &t.m_strOtherType,      &t.m_strBus,     &t.m_strTruck, &t.m_strCar,    &t.m_strMiniBus, &t.m_strSmallTruck,
        &t.m_strPedestrian,     &t.m_strTumbrel, &t.m_strTrike, &t.m_strSUVMPV, &none,           &t.m_strMotorVehicle,
        &t.m_strNonMotorVehicle};
    return kind >= 0 && kind < static_cast<int>(std::size(words)) ? *words[kind] : std::string();
}

namespace
{
std::string DirectionWord(int direction)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    switch (direction)
    {
    case 1:
        return t.m_strReverse;
    case 2:
        return t.m_strForward;
    case 8:
        return t.m_strUnknownDirection;
    default:
        return std::string();
    }
}

bool IsNonMotorKind(int kind)
{
    return kind == 6 || kind == 7 || kind == 8 || kind == 12;
}
} // namespace

std::string GetAlarmDetails(int detectionKind, const std::string& plate, int shade, int colour, int vehicleKind,
                            int scene, int direction, const std::string& confidence, const std::string& brand)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    const std::string plateItem = t.m_strPlateNo + t.m_strColon + plate;
    const std::string colourWord = VehicleColourWord(colour);
    const std::string colourText =
        colourWord.empty() ? std::string() : (shade != 0 ? t.m_strLight : t.m_strDark) + colourWord;
    const std::string colourItem = t.m_strVehicleColor + t.m_strColon + colourText;
    const std::string kindWord = VehicleKindWord(vehicleKind);
    const std::string shortKindItem = t.m_strType + t.m_strColon + kindWord;
    const std::string brandItem = ", " + t.m_strBrand + ":" + brand;
    std::string text;
    if (detectionKind == 0)
    {
        text = plateItem;
        if (colour != 0)
        {
            text += t.m_strComma + colourItem;
        }
        if (vehicleKind != 0)
        {
            text += t.m_strComma + t.m_strVehicleType + t.m_strColon + kindWord;
        }
        text += brandItem + t.m_strComma + t.m_strDirection + t.m_strColon + DirectionWord(direction) + t.m_strComma +
                t.m_strValidity + t.m_strColon + confidence;
    }
    else if (detectionKind == 5 && IsNonMotorKind(vehicleKind))
    {
        text = shortKindItem;
    }
    else if (detectionKind == 5)
    {
        text = plateItem;
        if (colour != 0)
        {
            text += t.m_strComma + colourItem;
        }
        if (vehicleKind != 0)
        {
            text += t.m_strComma + shortKindItem;
        }
        text += brandItem;
    }
    if (scene != 0)
    {
        text += (text.empty() ? std::string() : t.m_strComma) + t.m_strSceneID + t.m_strColon + IntToStdString(scene);
    }
    return text;
}
} // namespace vehicle

namespace
{
// The brand text of the codes, converted from GBK to the client's codec; empty without a main brand.
std::string BrandText(const DAXO_PLATE_RESULT& record)
{
    if (record.wVehicleLogoRecog < 256)
    {
        return std::string();
    }
    char text[256] = {};
    // Main brands from 0x8000 fill the key's sign bit: built unsigned, then taken as the table's int key.
    const unsigned int key = (static_cast<unsigned int>(record.wVehicleLogoRecog) << 16) |
                             (static_cast<unsigned int>(record.bySubLogo) << 8) | record.byModelYear;
    TST_GetVBRString(static_cast<int>(key), text);
    QTextCodec* gbk = QTextCodec::codecForName("GB18030");
    if (gbk == nullptr)
    {
        return std::string();
    }
    return OxelGUIToolkit::ConvertFromUnicode(gbk->toUnicode(text), nullptr);
}

bool IsScenePicture(const DAXO_PLATE_PICTURE& picture)
{
    return picture.byDataType == 0 && picture.dwDataLen != 0 &&
           (picture.byType == 1 || picture.byType == 8 || picture.byType == 9);
}
} // namespace

void CVehicleDetectionAlarmResultFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info,
                                                         unsigned int length)
{
    IntelSteps::ReceiveOnePictureRecord<RawVehicleDetectionAlarm>(
        "CVehicleDetectionAlarmResultFactory", this, command, alarmer, info, length,
        [](const DAXO_PLATE_RESULT& record)
        {
            const unsigned int count = std::min<unsigned int>(record.dwPicNum, std::size(record.struPicInfo));
            for (unsigned int i = 0; i < count; ++i)
            {
                const DAXO_PLATE_PICTURE& picture = record.struPicInfo[i];
                if (IsScenePicture(picture))
                {
                    return IntelSteps::RecordPicture{picture.pBuffer, picture.dwDataLen};
                }
            }
            return IntelSteps::RecordPicture{nullptr, 0};
        });
}

void CVehicleDetectionAlarmResultFactory::ProduceEIT(const RawVehicleDetectionAlarm& raw)
{
    const DAXO_PLATE_RESULT& record = raw.struRecord;
    unsigned int channelNo = record.byChanIndexEx * 256u + record.byChanIndex;
    if (channelNo == 0)
    {
        channelNo = 1;
    }
    AbstractChannelStruct channel;
    if (!IntelSteps::FindChannelOrDrop(channel, channelNo, raw.GetLoginID(), {raw.uiPicID}, TESSEL_INTEL_HERE))
    {
        return;
    }
    if (record.byDetectType > 5)
    {
        details::FreeKeptPicture(raw.uiPicID);
        return;
    }
    const std::string text =
        vehicle::GetAlarmDetails(record.byDetectType, IntelSteps::FixedText(record.sLicense), record.byColorDepth,
                                 record.byColor, record.byVehicleType, record.bySceneID, record.byDir,
                                 IntToStdString(record.byEntireBelieve) + "%", BrandText(record));
    if (record.byDetectType == 5)
    {
        IntelSteps::PushChannelRecord<CMixedTrafficDetectionIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
    }
    else
    {
        IntelSteps::PushChannelRecord<CVehicleDetectionIntelAlarm>({raw.uiPicID}, channel, text, raw.uiPicID);
    }
}
} // namespace tessel
