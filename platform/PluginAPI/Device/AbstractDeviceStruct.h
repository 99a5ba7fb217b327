#pragma once
// Plain records exchanged with the device-manager plug-ins. Their layout is shared with the plug-ins, so
// fields are only ever appended; the system copies them whole and reads only a few fields.

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/DeviceElementStruct.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessel
{
// A device as its manager reports it: eight texts, then thirteen numbers.
struct AbstractDeviceStruct
{
    std::string strPluginID;
    std::string strDeviceName;
    std::string strSN;
    std::string strIPAddress;
    std::string strSoftwareVersion;
    std::string strDeviceTypeName;
    std::string strMacAddress;
    std::string strRemark;

    unsigned int uiDeviceID = 0xFFFFFFFF;
    Device::DeviceCategory eDeviceCategory = Device::CATEGORY_NONE;
    int iCompanyType = 1;
    int iChannelCount = 0;
    unsigned short usPort = 0;
    int iStartAChanNo = 1;
    unsigned short usHttpPort = 0;
    unsigned short usRtspPort = 0;
    int iUserID = -1;
    int iDeviceType = -1;
    unsigned char byCharEncodeType = 0;
    int iAlarmInputCount = 0;
    unsigned char bySupport2 = 0;
};

// What a maker's device reports beyond the common record.
struct NorvDeviceDetailStruct
{
    std::vector<std::string> vecSlaveDeviceGUID;
    std::vector<int> vecIPChannelNo;
    std::map<int, std::string> mapChannelName;
    LoginParam stLoginParam;
    std::string strDeviceModel;
    int iAlarmOutputCount = 0;
};

// Numbered element names of a device, in the device's encoding.
using NumberedNames = std::vector<std::pair<int, std::string>>;

// What an access-control host offers for its linkage rules.
struct ACSLinkAbilityStruct
{
    // Keyword lists of the linkage sources, modes ("Event", "CardNo", "MAC") and targets.
    std::vector<std::string> vecLinkageSource;
    std::vector<std::string> vecLinkageMode;
    std::vector<std::string> vecLinkageTarget;
    bool bLadderDoor = false;
    int iAudioIdMin = 0;
    int iAudioIdMax = 0;
    std::string strAudioPlayMode;
    // How many rules the host keeps.
    int iMaxLinkCount = 0;
};

struct AbstractNorvDeviceStruct : AbstractDeviceStruct
{
    std::string strDeviceGUID;
    unsigned char byAbility[64] = {};
    int iAbilityLength = 0;
    NorvDeviceDetailStruct stDetail;
    // From the device's capability record: its voice-talk channels, and per channel number whether the channel
    // measures temperatures by hand-drawn rules.
    int iVoiceTalkChanNum = 0;
    std::map<int, bool> mapManualThermometry;
    // The device's first digital (IP) channel number as it reported it at login; -1 when unknown.
    int iStartDChanNo = -1;
    // Access-control hosts only.
    ACSLinkAbilityStruct stACSLink;
};

// A cloud device; its device ID is the cloud device ID.
struct AbstractQueltStruct : AbstractDeviceStruct
{
    int iQueltAccountID = -1;
    std::string strAccountName;
    std::string strDeviceInfo;
};

// A cloud account of the cloud manager.
struct AbstractQueltAccountStruct
{
    unsigned int uiAccountID = 0xFFFFFFFF;
    std::string strAccountName;
};

// Every element record starts with the properties of its device, in the order of DeviceElementStruct.
struct AbstractChannelStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    int iChannelID = -1;
    std::string strChannelGUID;
    int iChannelType = 0;
    int iChannelNo = -1;
    std::string strChannelName;
    bool bEnable = false;
    bool bOnline = false;
    int iStartDChanNo = 0;
    int iTalkStartDChanNo = 0;
    std::string strStorageServerGUID;
};

// A cloud channel: a whole channel record, then the cloud part.
struct AbstractQueltChannelStruct : AbstractChannelStruct
{
    unsigned int uiQueltDeviceID = 0xFFFFFFFF;
    int iQueltAccountID = -1;
    std::string strAccountName;
    std::string strDeviceInfo;
    bool bEncrypt = false;
    // The text that decrypts the channel's pictures: a credential, never logged or shown.
    std::string strPictureDecryptKey;
};

struct AbstractAlarmInputStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strAlarmInputGUID;
    unsigned int uiAlarmInputID = 0xFFFFFFFF;
    int iAlarmInputNo = -1;
    std::string strAlarmInputName;
    int iAlarmInputType = 0;
    bool bOnline = false;
    int iRelatedChannelNo = -1;
};

struct AbstractAlarmOutputStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strAlarmOutputGUID;
    int iAlarmOutputNo = -1;
    std::string strAlarmOutputName;
    bool bOnline = false;
    bool bOpened = false;
};

struct AbstractControllerStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strControllerGUID;
    int iControllerNo = -1;
    std::string strControllerName;
};

struct AbstractACSDoorStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strDoorGUID;
    int iDoorNo = -1;
    std::string strDoorName;
    bool bOnline = false;
};

struct AbstractACSCardReaderStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strCardReaderGUID;
    int iCardReaderNo = -1;
    std::string strCardReaderName;
};

// A region of a device, also a zone of an alarm panel.
struct AbstractRegionStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strRegionGUID;
    int iRegionNo = -1;
    std::string strRegionName;
    bool bOnline = false;
    int iStateValue = 0;
};

struct AbstractDecodeOutputStruct : DeviceElementStruct
{
    std::string strDeviceGUID;
    std::string strDecodeOutputGUID;
    int iDecodeOutputNo = -1;
    std::string strDecodeOutputName;
};
} // namespace tessel
