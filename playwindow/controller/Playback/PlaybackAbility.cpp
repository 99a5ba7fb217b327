#include "playwindow/controller/Playback/PlaybackAbility.h"

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/CameraStruct.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/ChannelInputAbility.h>
#include <Cravel/FishEyeAbility.h>
#include <Cravel/RecordAbility.h>
#include <DaxoSDK/DaxoFishEye.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>
#include <array>

namespace OxelPlayWindow
{
namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kCompanyWithoutReverse = 2;

// The fish-eye mount byte of command 3211 as the playback's place type; -1 for a byte it does not name.
int PlaceTypeOfMount(unsigned char mount)
{
    switch (mount)
    {
    case 2:
        return 1;
    case 1:
        return 2;
    case 0:
        return 3;
    default:
        return -1;
    }
}
} // namespace

CPlaybackAbility::CPlaybackAbility() = default;
CPlaybackAbility::~CPlaybackAbility() = default;

void CPlaybackAbility::InitCameraAbility(const tessel::CameraStruct& camera, QWidget* parent)
{
    m_stRecordAbility = PlaybackAbilityParam();
    if (camera.uiCameraID == kNoCamera)
    {
        return;
    }
    InitRecordAbility(camera, parent);
    m_stRecordAbility.supportATMCard = IsATMDevice(camera.iDeviceType);
    m_bCloudDevice = camera.eDeviceCategory == tessel::Device::QUELT_DEVICE;
    if (m_bCloudDevice || camera.iUserID == -1)
    {
        return;
    }
    ReadFishEye(camera);
}

void CPlaybackAbility::ReadFishEye(const tessel::CameraStruct& camera)
{
    Cravel::FishEyeAbility ability{std::string()};
    unsigned int error = 0;
    if (!Cravel::FishEyeAbility::GetFishEyeAbility(ability, error, camera.iUserID, camera.iChannelNo, std::string()))
    {
        m_stRecordAbility.fishEyeAbility = false;
        return;
    }
    std::array<unsigned char, DAXO_FISHEYE_CFG_SIZE> block{};
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(camera.iUserID, DAXO_GET_FISHEYE_CFG, camera.iChannelNo, block.data(),
                           static_cast<unsigned int>(block.size()), &returned))
    {
        m_stRecordAbility.placeType = -1;
        return;
    }
    m_stRecordAbility.fishEyeAbility = ability.bFishEye;
    m_stRecordAbility.placeType = PlaceTypeOfMount(block[DAXO_FISHEYE_MOUNT_OFFSET]);
}

void CPlaybackAbility::InitRecordAbility(const tessel::CameraStruct& camera, QWidget* /*parent*/)
{
    m_stRecordAbility = PlaybackAbilityParam();
    if (camera.uiCameraID == kNoCamera || camera.eDeviceCategory == tessel::Device::QUELT_DEVICE)
    {
        return;
    }
    m_stRecordAbility.supportReverse = camera.iCompanyType != kCompanyWithoutReverse;
    if (camera.iUserID == -1 && camera.strStorageServerGUID.empty())
    {
        return;
    }
    const int userID = camera.iUserID;

    Cravel::BasicCapability basic{std::string()};
    unsigned int error = 0;
    if (Cravel::BasicCapability::GetBasicCapability(basic, error, userID))
    {
        m_stRecordAbility.supportDynamic = basic.bDynamicAnalysis;
    }

    Cravel::RecordAbility record{std::string()};
    if (Cravel::RecordAbility::GetRecordAbility(record, error, userID))
    {
        m_stRecordAbility.supportLabel = record.bSupportLabel;
        m_stRecordAbility.supportPlayConvert = record.bSupportPlayConvert;
        m_stRecordAbility.supportATMCond = record.bSupportATMCond;
        m_stRecordAbility.convertAbility = QVector<Cravel::VideoResolutionEntryOfPlayConvert>(
            record.vecPlayConvert.begin(), record.vecPlayConvert.end());
        m_stRecordAbility.supportTraversePlane = record.stTraversePlane.bSupport;
        m_bTraversePlaneSearch = record.stTraversePlane.bSupport;
        m_stRecordAbility.supportIntrusion = record.stIntrusion.bSupport;
        m_bIntrusionSearch = record.stIntrusion.bSupport;
        m_traversePlaneHuman = record.stTraversePlane.stHuman;
        m_traversePlaneObject = record.stTraversePlane.stObject;
        m_intrusionHuman = record.stIntrusion.stHuman;
        m_intrusionObject = record.stIntrusion.stObject;
    }

    Cravel::ChannelInputAbility input{std::string()};
    unsigned int inputError = 0;
    const bool inputRead = Cravel::ChannelInputAbility::GetChannelInputAbility(input, inputError, userID,
                                                                               camera.iChannelNo, std::string());
    m_stRecordAbility.supportPosPlayback =
        inputRead && input.bInputTypePresent &&
        std::find(input.vecInputTypes.begin(), input.vecInputTypes.end(), "POS") != input.vecInputTypes.end();

    ReadStorageServerSearches(camera);
}

// The storage server may offer the smart searches the camera's device lacks; the record abilities stay the
// device's own.
void CPlaybackAbility::ReadStorageServerSearches(const tessel::CameraStruct& camera)
{
    if (camera.strStorageServerGUID.empty())
    {
        return;
    }
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::IAbstractNorvDeviceManager* manager = facade != nullptr ? facade->GetNorvDeviceManager() : nullptr;
    if (manager == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct server;
    if (!manager->GetDeviceStructByGUID(server, camera.strStorageServerGUID))
    {
        return;
    }
    Cravel::RecordAbility record{std::string()};
    unsigned int error = 0;
    if (!Cravel::RecordAbility::GetRecordAbility(record, error, server.iUserID))
    {
        return;
    }
    if (!m_bTraversePlaneSearch)
    {
        m_bTraversePlaneSearch = record.stTraversePlane.bSupport;
    }
    m_traversePlaneHuman = record.stTraversePlane.stHuman;
    m_traversePlaneObject = record.stTraversePlane.stObject;
    if (!m_bIntrusionSearch)
    {
        m_bIntrusionSearch = record.stIntrusion.bSupport;
    }
    m_intrusionHuman = record.stIntrusion.stHuman;
    m_intrusionObject = record.stIntrusion.stObject;
}

void CPlaybackAbility::ClearCameraAbility()
{
    m_stRecordAbility = PlaybackAbilityParam();
    m_traversePlaneHuman = Cravel::HumanFeature{std::string()};
    m_traversePlaneObject = Cravel::ObjectFeature{std::string()};
    m_intrusionHuman = Cravel::HumanFeature{std::string()};
    m_intrusionObject = Cravel::ObjectFeature{std::string()};
}

bool CPlaybackAbility::IsSupportReversePlayback() const
{
    return m_stRecordAbility.supportReverse;
}

bool CPlaybackAbility::IsSupportLabel() const
{
    return m_stRecordAbility.supportLabel;
}

bool CPlaybackAbility::IsSupportDynamic() const
{
    return m_stRecordAbility.supportDynamic;
}

bool CPlaybackAbility::IsSupportPlayConvert() const
{
    return m_stRecordAbility.supportPlayConvert;
}

QVector<Cravel::VideoResolutionEntryOfPlayConvert> CPlaybackAbility::GetConvertAbility() const
{
    return m_stRecordAbility.convertAbility;
}

bool CPlaybackAbility::IsSupportTraversePlane() const
{
    return m_stRecordAbility.supportTraversePlane;
}

bool CPlaybackAbility::IsSupportIntrusion() const
{
    return m_stRecordAbility.supportIntrusion;
}

bool CPlaybackAbility::IsSupportVCAPlayback() const
{
    return m_stRecordAbility.supportDynamic || m_stRecordAbility.supportTraversePlane ||
           m_stRecordAbility.supportIntrusion;
}

bool CPlaybackAbility::GetFishEyeAbility() const
{
    return m_stRecordAbility.fishEyeAbility;
}

int CPlaybackAbility::GetPlaceType() const
{
    return m_stRecordAbility.placeType;
}

void CPlaybackAbility::SetPlaceType(int placeType)
{
    m_stRecordAbility.placeType = placeType;
}

PlaybackAbilityParam CPlaybackAbility::GetRecordAbility() const
{
    return m_stRecordAbility;
}

void CPlaybackAbility::SetRecordAbility(const PlaybackAbilityParam& ability)
{
    m_stRecordAbility = ability;
}

bool CPlaybackAbility::IsSupportATMCard() const
{
    return m_stRecordAbility.supportATMCard;
}

bool CPlaybackAbility::IsSupportATMCond() const
{
    return m_stRecordAbility.supportATMCond;
}

bool CPlaybackAbility::IsSupportATMplayback() const
{
    return m_stRecordAbility.supportATMCard || m_stRecordAbility.supportATMCond;
}

bool CPlaybackAbility::IsSupportPosPlayback() const
{
    return m_stRecordAbility.supportPosPlayback;
}

bool CPlaybackAbility::IsQuelt() const
{
    return m_bCloudDevice;
}

void CPlaybackAbility::SetIsQuelt(bool quelt)
{
    m_bCloudDevice = quelt;
}

bool CPlaybackAbility::IsATMDevice(int deviceType)
{
    static constexpr std::array<int, 30> kATMDeviceTypes = {2,    18,   61,   66,   67,   87,   88,   93,   94,   118,
                                                            119,  171,  172,  2020, 2100, 2102, 2104, 2106, 2108, 2405,
                                                            2406, 2407, 2408, 2501, 2502, 2503, 2504, 2601, 6301, 6302};
    return std::find(kATMDeviceTypes.begin(), kATMDeviceTypes.end(), deviceType) != kATMDeviceTypes.end();
}
} // namespace OxelPlayWindow
