// The places of the device-layer operations are shared with plug-ins built elsewhere: a moved operation
// breaks every plug-in silently. Places are read from pointers to virtual members, which the Itanium C++ ABI
// represents as one plus the operation's byte offset in the virtual table.

#include "logical/Device/ACSDoorObserver.h"
#include "logical/Device/AbstractAlarmInputObserver.h"
#include "logical/Device/AbstractAlarmOutputObserver.h"
#include "logical/Device/AbstractCalvorDeviceObserver.h"
#include "logical/Device/AbstractControllerObserver.h"
#include "logical/Device/AbstractEventManager.h"
#include "logical/Device/AbstractQueltChannel.h"
#include "logical/Device/AbstractRegionObserver.h"
#include "logical/Device/AbstractUpgradeServerManager.h"
#include "logical/Device/NetworkDataHub.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractChannelObserver.h>
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>
#include <PluginAPI/Device/AbstractQuelt.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractQueltObserver.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <numeric>
#include <type_traits>
#include <vector>

namespace tessel
{
namespace
{
template <class F> long PlaceOf(F member)
{
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t), "Itanium C++ ABI member pointer expected");
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof(member));
    EXPECT_EQ(words[0] % static_cast<std::ptrdiff_t>(sizeof(void*)), 1) << "not a virtual operation";
    return static_cast<long>(words[0] / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

template <class... F> std::vector<long> Places(F... members)
{
    return {PlaceOf(members)...};
}

std::vector<long> Range(long first, long last)
{
    std::vector<long> places(static_cast<std::size_t>(last - first + 1));
    std::iota(places.begin(), places.end(), first);
    return places;
}

TEST(DeviceLayerSlotTest, ElementsKeepTheirPlaces)
{
    using E = IAbstractNorvDeviceElement;
    EXPECT_EQ(Places(&IAbstractEntity::GetPluginID), std::vector<long>({0}));
    EXPECT_EQ(Places(&E::GetDeviceID, &E::GetUserID, &E::GetDeviceName, &E::GetDeviceCategoty, &E::GetCompanyType,
                     &E::GetLoginParam, &E::GetDeviceType, &E::GetCharEncodeType, &E::GetSN, &E::GetIPAddress,
                     &E::GetPort, &E::GetStartAChanNo, &E::GetMultiStreamProto, &E::GetSupport2, &E::GetSoftwareVersion,
                     &E::GetDeviceGUID),
              Range(3, 18));

    using C = IAbstractChannel;
    EXPECT_EQ(Places(&C::GetChannelID, &C::GetChannelGUID, &C::GetChannelName, &C::GetChannelType, &C::GetChannelNo,
                     &C::GetStorageServerGUID, &C::IsEnable, &C::IsOnline, &C::ToStruct, &C::GetCapturePath,
                     &C::AsynCapture, &C::SetStorageServerGUID, &C::IsNameUpdatable, &C::GetStartDChanNo,
                     &C::GetTalkStartDChanNo, &C::GetStreamKey, &C::SetStreamKey, &C::GetQueltChannelCapability,
                     &C::GetFECPlaceType, &C::SetFECPlaceType, &C::GetKestrovaPlayBackParam,
                     &C::SetKestrovaPlayBackParam, &C::GetEvent, &C::SetEvent, &C::GetAbstractPTZ, &C::RegisterObserver,
                     &C::UnregisterObserver),
              std::vector<long>({19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 47}));
    EXPECT_EQ(Places(&IAbstractQueltChannel::IsStreamKeyCorrect), std::vector<long>({48}));
    using Q = IAbstractQueltElement;
    EXPECT_EQ(
        Places(&Q::GetQueltAccountID, &Q::GetAccountName, &Q::GetDeviceInfo, &Q::GetOpenQueltUserID, &Q::IsEncrypt),
        Range(2, 6));

    using AI = IAbstractAlarmInput;
    EXPECT_EQ(Places(&AI::GetAlarmInputID, &AI::GetAlarmInputGUID, &AI::GetAlarmInputNo, &AI::GetAlarmInputName,
                     &AI::GetAlarmInputType, &AI::IsOnline, &AI::GetRelatedChannelNo, &AI::ToStruct,
                     &AI::IsNameUpdatable, &AI::GetEvent, &AI::SetEvent, &AI::RegisterObserver,
                     &AI::UnregisterObserver),
              std::vector<long>({19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 34}));
    using AO = IAbstractAlarmOutput;
    EXPECT_EQ(Places(&AO::GetAlarmOutputGUID, &AO::GetAlarmOutputName, &AO::GetAlarmOutputNo, &AO::ToStruct,
                     &AO::IsOnline, &AO::IsOpened, &AO::SetOpened, &AO::GetEvent, &AO::SetEvent, &AO::RegisterObserver,
                     &AO::UnregisterObserver),
              std::vector<long>({19, 20, 22, 23, 24, 26, 27, 28, 29, 30, 32}));
    using CT = IAbstractController;
    EXPECT_EQ(Places(&CT::GetControllerGUID, &CT::GetControllerName, &CT::GetControllerNo, &CT::ToStruct,
                     &CT::RegisterObserver, &CT::UnregisterObserver),
              std::vector<long>({19, 20, 21, 22, 24, 26}));
    using D = IAbstractACSDoor;
    EXPECT_EQ(Places(&D::GetDoorGUID, &D::GetDoorName, &D::GetDoorNo, &D::ToStruct, &D::IsOnline, &D::SetDoorVisible,
                     &D::GetEvent, &D::SetEvent, &D::RegisterObserver, &D::UnregisterObserver),
              std::vector<long>({19, 20, 22, 24, 25, 26, 27, 28, 31, 33}));
    using R = IAbstractRegion;
    EXPECT_EQ(Places(&R::GetRegionGUID, &R::GetRegionNo, &R::GetRegionName, &R::IsOnline, &R::GetStateValue,
                     &R::ToStruct, &R::IsNameUpdatable, &R::GetEvent, &R::SetEvent, &R::RegisterObserver,
                     &R::UnregisterObserver),
              std::vector<long>({19, 20, 21, 22, 23, 24, 25, 26, 27, 30, 32}));
    // The linked event codes of the access-control event page fill the places right after SetEvent.
    EXPECT_EQ(Places(&D::SetLinkedEventTypes, &D::IsEventTypeLinked), Range(29, 30));
    EXPECT_EQ(Places(&AI::SetLinkedEventTypes, &AI::IsEventTypeLinked), Range(30, 31));
    EXPECT_EQ(Places(&R::SetLinkedEventTypes, &R::IsEventTypeLinked), Range(28, 29));
}

TEST(DeviceLayerSlotTest, DevicesAndManagersKeepTheirPlaces)
{
    using ND = IAbstractNorvDevice;
    EXPECT_EQ(Places(&ND::Logout, &ND::RefreshOnlineState, &ND::GetAlarmInputStructByNo, &ND::GetDoorStructByNo,
                     &ND::GetCardReaderStructByNo, &ND::GetRegionStructByNo),
              std::vector<long>({17, 31, 56, 66, 68, 75}));
    EXPECT_EQ(Places(&ND::Login), std::vector<long>({16}));
    EXPECT_EQ(Places(&ND::GetEvent, &ND::SetEvent, &ND::SetLinkedEventTypes, &ND::IsEventTypeLinked), Range(40, 43));
    EXPECT_EQ(Places(&ND::GetLoginAccess, &ND::RefreshDevice), std::vector<long>({6, 32}));
    // The arming operations fill places that were reserved before; on cloud devices they follow the device's own.
    EXPECT_EQ(Places(&ND::IsArmRequested, &ND::IsArmed, &ND::HasArmError, &ND::GetArmError, &ND::SetArmed),
              Range(7, 11));
    using QD = IAbstractQuelt;
    EXPECT_EQ(Places(&QD::IsArmRequested, &QD::IsArmed, &QD::HasArmError, &QD::GetArmError, &QD::SetArmed),
              Range(6, 10));

    EXPECT_EQ(Places(&IBaseAbstractDeviceManager::GetManagerType, &IBaseAbstractDeviceManager::GetPluginID),
              Range(0, 1));
    using N = IAbstractNorvDeviceManager;
    EXPECT_EQ(Places(&N::GetDeviceStructByGUID, &N::GetDeviceStructForLoginID, &N::CreateDeviceCopy,
                     &N::DestroyDeviceCopy, &N::GetChannelStruct, &N::GetChannelStructsByDeviceGUID,
                     &N::GetChannelStructs, &N::CreateChannelCopy, &N::CreateChannelCopysForListing,
                     &N::CreateChannelCopys, &N::DestroyChannelCopy, &N::GetAlarmInputStruct,
                     &N::GetAllAlarmInputStructs, &N::GetWirelessAlarmInputStructs, &N::GetHelpAlarmInputStructs,
                     &N::CreateAlarmInputCopys, &N::DestroyAlarmInputCopy, &N::GetDecodeOutputStruct,
                     &N::GetDecodeOutputStructs, &N::DestroyDecodeOutputCopy, &N::CreateDoorCopys, &N::DestroyDoorCopy,
                     &N::CreateControllerCopys, &N::DestroyControllerCopy, &N::GetRegionStruct, &N::CreateRegionCopys,
                     &N::DestroyRegionCopy, &N::CreateAlarmOutputCopys, &N::DestroyAlarmOutputCopy),
              std::vector<long>({3,  5,  6,  9,  15, 18, 19, 21, 22, 23, 24, 26, 28,  30, 31,
                                 33, 34, 36, 38, 41, 66, 67, 83, 84, 86, 90, 91, 120, 121}));
    // The look-ups of the start-up binding fill places that were reserved before.
    EXPECT_EQ(Places(&N::FindAlarmInputByGUID, &N::FindDoorByGUID, &N::FindControllerByGUID, &N::FindRegionByGUID,
                     &N::FindAlarmOutputByGUID),
              std::vector<long>({32, 65, 82, 89, 119}));
    // The listing and the observers of the UI data controller fill places that were reserved before.
    EXPECT_EQ(Places(&N::GetDeviceStructs, &N::RegisterObserver, &N::UnregisterObserver), std::vector<long>({4, 7, 8}));
    // The devices' own reports (arming) fill places that were reserved before.
    EXPECT_EQ(Places(&N::RegisterDeviceObserver, &N::UnregisterDeviceObserver), Range(10, 11));
    // The door look-up of the multiple-authentication requests fills a place that was reserved before.
    EXPECT_EQ(Places(&N::GetACSDoorStructByGUID), std::vector<long>({68}));
    // The card readers of the access-control event page fill the places after it.
    EXPECT_EQ(Places(&N::FindCardReaderByGUID, &N::CreateCardReaderCopys, &N::DestroyCardReaderCopy), Range(69, 71));
    // The resources overview's counts fill places that were reserved before.
    EXPECT_EQ(Places(&N::GetDeviceCountList, &N::GetOverviewLayoutFlag), Range(42, 43));
    using Q = IAbstractQueltManager;
    EXPECT_EQ(Places(&Q::GetQueltAccountStructByID, &Q::GetQueltStructs, &Q::GetQueltStructBySN,
                     &Q::GetQueltChannelStructByID, &Q::GetQueltChannelStructs, &Q::CreateChannelCopy,
                     &Q::CreateChannelCopysForListing, &Q::CreateChannelCopys, &Q::DestroyChannelCopy),
              std::vector<long>({3, 8, 11, 15, 17, 19, 20, 21, 22}));
    EXPECT_EQ(Places(&Q::GetDeviceList, &Q::GetMaxDeviceCount), Range(12, 13));
    // The cloud devices' objects and reports fill places that were reserved before.
    EXPECT_EQ(
        Places(&Q::CreateDeviceCopy, &Q::DestroyDeviceCopy, &Q::RegisterDeviceObserver, &Q::UnregisterDeviceObserver),
        Range(4, 7));
    using T = IAbstractTransportThirdPartyDeviceManager;
    EXPECT_EQ(Places(&T::FindChannelByID, &T::CreateChannelCopys, &T::DestroyChannelCopy), Range(11, 13));
    EXPECT_EQ(Places(&T::GetDeviceStructs), std::vector<long>({3}));
    using A = IAbstractCalvorDeviceManager;
    EXPECT_EQ(Places(&A::GetDeviceStructByID, &A::GetZoneStruct, &A::CreateZoneCopys, &A::DestroyRegionCopy),
              std::vector<long>({5, 18, 23, 24}));
    EXPECT_EQ(Places(&A::GetDeviceStructs, &A::FindZoneByGUID), std::vector<long>({4, 19}));
    EXPECT_EQ(Places(&A::CreateDeviceCopy, &A::DestroyDeviceCopy), Range(6, 7));
    EXPECT_EQ(Places(&IAbstractEventManager::OnCameraDeleted), std::vector<long>({0}));
}

TEST(DeviceLayerSlotTest, ObserversAndDataHubKeepTheirPlaces)
{
    EXPECT_EQ(
        Places(
            &IAbstractChannelObserver::UpdateChannelState, &IAbstractAlarmInputObserver::UpdateAbstractAlarmInputState,
            &IAbstractAlarmOutputObserver::UpdateAlarmOutputState, &IAbstractControllerObserver::UpdateControllerState,
            &IACSDoorObserver::UpdateACSDoorState, &IAbstractRegionObserver::UpdateAbstractRegionState,
            &IAbstractNorvDeviceManagerObserver::UpdateAbstractNorvDeviceManagerState,
            &IAbstractNorvDeviceObserver::UpdateAbstractNorvDeviceState,
            &IAbstractCalvorDeviceObserver::UpdateCalvorDeviceState, &IAbstractQueltObserver::UpdateAbstractQueltState),
        std::vector<long>(10, 0));

    using H = INetworkDataHub;
    EXPECT_EQ(Places(static_cast<void (H::*)(unsigned int, unsigned int)>(&H::DeleteCamera), &H::DeleteAlarmInput,
                     &H::DeleteRegion,
                     static_cast<void (H::*)(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>&)>(&H::DeleteCamera),
                     &H::DeleteCameraList, &H::CreateCamera, &H::ModifyCamera, &H::ModifyCameraIndex, &H::DeleteGroup,
                     &H::CreateGroup, &H::ModifyGroup, &H::ModifyGroupIndex, &H::CreateSMS, &H::ModifySMS,
                     &H::DeleteSMS, &H::CreateUser, &H::DeleteUser, &H::ModifyUser, &H::LogoutDevice,
                     &H::RefreshDeviceOnlineState),
              Range(2, 21));
}
// A manager fills a fresh record and may leave fields it does not know: plug-ins rely on these starting values.
TEST(DeviceLayerSlotTest, AFreshDeviceRecordStartsInTheStateManagersFill)
{
    const AbstractDeviceStruct record;
    for (const std::string* text : {&record.strPluginID, &record.strDeviceName, &record.strSN, &record.strIPAddress,
                                    &record.strSoftwareVersion, &record.strDeviceTypeName, &record.strMacAddress,
                                    &record.strRemark})
    {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_EQ(record.uiDeviceID, 4294967295u);
    EXPECT_EQ(static_cast<int>(record.eDeviceCategory), -1);
    EXPECT_EQ(record.iCompanyType, 1);
    EXPECT_EQ(record.iChannelCount, 0);
    EXPECT_EQ(record.usPort, 0);
    EXPECT_EQ(record.iStartAChanNo, 1);
    EXPECT_EQ(record.usHttpPort, 0);
    EXPECT_EQ(record.usRtspPort, 0);
    EXPECT_EQ(record.iUserID, -1);
    EXPECT_EQ(record.iDeviceType, -1);
    EXPECT_EQ(record.byCharEncodeType, 0);
    EXPECT_EQ(record.iAlarmInputCount, 0);
    EXPECT_EQ(record.bySupport2, 0);
    static_assert(sizeof(record.usPort) == 2 && sizeof(record.usHttpPort) == 2 && sizeof(record.usRtspPort) == 2);
    static_assert(sizeof(record.byCharEncodeType) == 1 && sizeof(record.bySupport2) == 1);
    static_assert(sizeof(record.uiDeviceID) == 4 && sizeof(record.eDeviceCategory) == 4);

    // The cloud part starts without an account; the device ID stays the cloud device ID of the common part.
    const AbstractQueltStruct cloud;
    EXPECT_EQ(cloud.iQueltAccountID, -1);
    EXPECT_EQ(cloud.uiDeviceID, 4294967295u);
    static_assert(std::is_base_of_v<AbstractDeviceStruct, AbstractNorvDeviceStruct>);
    static_assert(std::is_base_of_v<AbstractChannelStruct, AbstractQueltChannelStruct>);
}

} // namespace
} // namespace tessel
