/*
 * Holds the configuration wrappers to two tables, one row for each operation, by running them
 * against a simulated device. A row states what the library must be sent and what the caller must
 * get back, and its lambda brings the wrapper's own signature to one common form. CheckRow takes a
 * row through three stages: refused arguments, a successful transfer and a failure set up in the
 * simulator. The first two share a login and a journal; the failure stage starts again from a
 * fresh device, because the journal is compared as a whole list of calls.
 */
#include "tests/ui/DeviceConfig/ConfigWorld.h"
#include "ui/DeviceConfig/ConfigCall.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace
{
using Tessel::ConfigCall::Fail;
using Tessel::ConfigCall::SizeWord;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Differs from the fixed channels in the tables (-1, 0, 1, 255 and 65535), so a wrapper that
// ignored its channel argument and sent a fixed one would fail its row.
constexpr int kChannel = 3;
// The code the simulated library is told to fail with. It is neither 0 nor -1, so a wrapper that
// passes the code on can be told from one that turns it into -1.
constexpr unsigned int kError = 29;
// Fills the caller's record before a read. After a success none of the fill may show through where
// the pattern differs, and after a failure it must still be there in full.
constexpr unsigned char kUntouched = 0xEE;

// One operation's contract. It is a template because the two wrapper classes are unrelated types
// and the call needs the right one. The tables fill the fields by position, so their order is part
// of the format: swapping two neighbours of the same type, such as the last two flags, would still
// compile and quietly change what the rows check.
template <class Business> struct Row
{
    const char* name;
    // Used by the write check alone, to look up what the device stored. SetDeviceParameters sends
    // 101, and its record is then found under 100. It can't be worked out from the write command:
    // SetWifiParameters sends 306 for 307, SetHDGroupParameters sends 6193 for 1056, and
    // SetIPCPassword uses 6008 for both.
    unsigned int keptCommand; // the read command whose record the device keeps
    // Chooses the direction: which library function must appear in the journal, and whether the
    // pattern starts at the device or in the caller's record.
    bool read;
    // The command expected in the journal, and also the one made to fail in the last stage. For a
    // write it is the write command, not the one the record is kept under.
    unsigned int command;
    // The channel the library must receive. It is also handed to the lambda, but lambdas with an
    // unnamed third parameter drop it; in those rows the wrapper has to supply the value itself,
    // as with 65535 for GetMatrixAlarm.
    int channel;
    // The record's length in bytes, expected in the library call and used to allocate the caller's
    // buffer. The lambda casts that buffer to the record type, so the number must match the type's
    // real size; a smaller one would let a read write past the end. Being a literal, it also shows
    // up a record type whose size has changed.
    unsigned int size;
    // What the caller gets when the library fails: -1 for MinusOne, the library's own code for
    // Error. The choice doesn't follow the direction. GetZoneAndDST reports the code while
    // SetZoneAndDST gives -1, and SetRecordHolidayParameters reports the code while its read gives
    // -1.
    Fail fail;
    // Says what happens to the record's first four bytes. With Preset a read gives the library the
    // length in them. With Set a write puts the length into the caller's own record and sends it,
    // and with SetCopy the length is sent but the caller's record stays as it was. With None a
    // write sends the caller's bytes as they are, and a read that is not straight shows the
    // library zero.
    SizeWord sizeWord;
    bool straight; // the read hands the caller's record to the library
    // True where the wrapper itself must refuse channel -1. It has to stay false in rows whose
    // proper channel is -1, since there the call is meant to succeed. It is also false for some
    // operations that do take a channel, such as SetHDGroupParameters, and for those this test
    // makes no claim about -1.
    bool testsChannel;
    // Takes the wrapper object, login, channel and record, and returns the wrapper's result. The
    // record comes as void* so that all rows share one signature; the cast inside the lambda
    // restores the type and, where a name is overloaded, picks the overload.
    std::function<int(Business&, int, int, void*)> call;
};

// Operations on the device as a whole, with some that take a channel or group number. The first
// row reads: GetDeviceParameters must send command 100 with channel -1 and length 132, and give -1
// on failure. Some rows share commands on purpose: the plain and the group form of the V40 IP
// parameters both use 1062 and 1063 and differ in the channel, 0 against the caller's, and the
// Mutil and Multi spellings must behave alike.
const Row<Tessel::CDeviceCfgBusiness> kDeviceRows[] = {
    {"GetDeviceParameters", 100u, true, 100u, -1, 132u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetDeviceParameters(login, static_cast<DAXO_DEVICECFG*>(r)); }},
    {"SetDeviceParameters", 100u, false, 101u, -1, 132u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetDeviceParameters(login, static_cast<DAXO_DEVICECFG*>(r)); }},
    {"GetDeviceV40Parameters", 1100u, true, 1100u, -1, 180u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetDeviceV40Parameters(login, static_cast<DAXO_DEVICECFG_V40*>(r)); }},
    {"SetDeviceV40Parameters", 1100u, false, 1101u, -1, 180u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetDeviceV40Parameters(login, static_cast<DAXO_DEVICECFG_V40*>(r)); }},
    {"GetZoneAndDST", 128u, true, 128u, -1, 68u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetZoneAndDST(login, static_cast<DAXO_ZONEANDDST*>(r)); }},
    {"SetZoneAndDST", 128u, false, 129u, -1, 68u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetZoneAndDST(login, static_cast<DAXO_ZONEANDDST*>(r)); }},
    {"GetNTPParameters", 224u, true, 224u, -1, 80u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetNTPParameters(login, static_cast<DAXO_NTPPARA*>(r)); }},
    {"SetNTPParameters", 224u, false, 225u, -1, 80u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetNTPParameters(login, static_cast<DAXO_NTPPARA*>(r)); }},
    {"GetRS232Parameters", 1036u, true, 1036u, -1, 492u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetRS232Parameters(login, static_cast<DAXO_RS232CFG_V30*>(r)); }},
    {"SetRS232Parameters", 1036u, false, 1037u, -1, 492u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetRS232Parameters(login, static_cast<DAXO_RS232CFG_V30*>(r)); }},
    {"GetVideoOutInfo", 1028u, true, 1028u, -1, 1372u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetVideoOutInfo(login, static_cast<DAXO_VIDEOOUT_V30*>(r)); }},
    {"GetMenuOutputModeCfg", 155649u, true, 155649u, -1, 68u, Fail::MinusOne, SizeWord::None, true, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetMenuOutputModeCfg(login, static_cast<tagDAXO_MENU_OUTPUT_MODE*>(r)); }},
    {"SetMenuOutputModeCfg", 155649u, false, 155650u, -1, 68u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetMenuOutputModeCfg(login, static_cast<tagDAXO_MENU_OUTPUT_MODE*>(r)); }},
    {"GetResourceUsage", 6009u, true, 6009u, -1, 52u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetResourceUsage(login, static_cast<tagDAXO_DEVICE_NET_USING_INFO*>(r)); }},
    {"GetNetParameters", 1000u, true, 1000u, -1, 1956u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetNetParameters(login, static_cast<DAXO_NETCFG_V30*>(r)); }},
    {"SetNetParameters", 1000u, false, 1001u, -1, 1956u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetNetParameters(login, static_cast<DAXO_NETCFG_V30*>(r)); }},
    {"GetMutilNetParameters", 1161u, true, 1161u, -1, 3848u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetMutilNetParameters(login, static_cast<DAXO_NETCFG_MULTI*>(r)); }},
    {"SetMutilNetParameters", 1161u, false, 1162u, -1, 3848u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetMutilNetParameters(login, static_cast<DAXO_NETCFG_MULTI*>(r)); }},
    {"GetMultiNetParameters", 1161u, true, 1161u, -1, 3848u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetMultiNetParameters(login, static_cast<DAXO_NETCFG_MULTI*>(r)); }},
    {"SetMultiNetParameters", 1161u, false, 1162u, -1, 3848u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetMultiNetParameters(login, static_cast<DAXO_NETCFG_MULTI*>(r)); }},
    {"GetNetBondingParameters", 1254u, true, 1254u, -1, 1000u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetNetBondingParameters(login, static_cast<tagDAXO_NETWORK_BONDING*>(r)); }},
    {"SetNetBondingParameters", 1254u, false, 1255u, -1, 1000u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetNetBondingParameters(login, static_cast<tagDAXO_NETWORK_BONDING*>(r)); }},
    {"GetDDNSParameters", 1010u, true, 1010u, -1, 1900u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetDDNSParameters(login, static_cast<DAXO_DDNSPARA_V30*>(r)); }},
    {"SetDDNSParameters", 1010u, false, 1011u, -1, 1900u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetDDNSParameters(login, static_cast<DAXO_DDNSPARA_V30*>(r)); }},
    {"GetEmailParameters", 1012u, true, 1012u, -1, 564u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetEmailParameters(login, static_cast<DAXO_EMAILCFG_V30*>(r)); }},
    {"SetEmailParameters", 1012u, false, 1013u, -1, 564u, Fail::MinusOne, SizeWord::Set, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetEmailParameters(login, static_cast<DAXO_EMAILCFG_V30*>(r)); }},
    {"GetFTPParameters", 134u, true, 134u, -1, 108u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetFTPParameters(login, static_cast<DAXO_FTPCFG*>(r)); }},
    {"SetFTPParameters", 134u, false, 135u, -1, 108u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetFTPParameters(login, static_cast<DAXO_FTPCFG*>(r)); }},
    {"GetSecondFTPParameters", 6103u, true, 6103u, -1, 108u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetSecondFTPParameters(login, static_cast<DAXO_FTPCFG*>(r)); }},
    {"SetSecondFTPParameters", 6103u, false, 6104u, -1, 108u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetSecondFTPParameters(login, static_cast<DAXO_FTPCFG*>(r)); }},
    {"GetSNMPParameters", 1114u, true, 1114u, -1, 320u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetSNMPParameters(login, static_cast<tagDAXO_SNMPCFG_V30*>(r)); }},
    {"SetSNMPParameters", 1114u, false, 1115u, -1, 320u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetSNMPParameters(login, static_cast<tagDAXO_SNMPCFG_V30*>(r)); }},
    {"GetPoeParameters", 6114u, true, 6114u, -1, 272u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetPoeParameters(login, static_cast<DAXO_POE_CFG*>(r)); }},
    {"SetPoeParameters", 6114u, false, 6115u, -1, 272u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetPoeParameters(login, static_cast<DAXO_POE_CFG*>(r)); }},
    {"GetWifiParameters", 307u, true, 307u, -1, 296u, Fail::Error, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetWifiParameters(login, static_cast<tagDAXO_WIFI_CFG*>(r)); }},
    {"SetWifiParameters", 307u, false, 306u, -1, 296u, Fail::MinusOne, SizeWord::Set, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetWifiParameters(login, static_cast<tagDAXO_WIFI_CFG*>(r)); }},
    {"GetWifiWorkModeParameters", 309u, true, 309u, -1, 8u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetWifiWorkModeParameters(login, static_cast<tagDAXO_WIFI_WORKMODE*>(r)); }},
    {"SetWifiWorkModeParameters", 309u, false, 308u, -1, 8u, Fail::MinusOne, SizeWord::Set, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetWifiWorkModeParameters(login, static_cast<tagDAXO_WIFI_WORKMODE*>(r)); }},
    {"GetWifiListParameters", 305u, true, 305u, -1, 1048u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetWifiListParameters(login, static_cast<tagDAXO_AP_INFO_LIST*>(r)); }},
    {"GetWPSEnableCfg", 3218u, true, 3218u, -1, 36u, Fail::MinusOne, SizeWord::None, true, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetWPSEnableCfg(login, static_cast<tagDAXO_WPS_PARAM*>(r)); }},
    {"SetWPSEnableCfg", 3218u, false, 3219u, -1, 36u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetWPSEnableCfg(login, static_cast<tagDAXO_WPS_PARAM*>(r)); }},
    {"GetDevicePin", 3221u, true, 3221u, -1, 44u, Fail::MinusOne, SizeWord::None, true, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetDevicePin(login, static_cast<tagDAXO_PIN_PARAM*>(r)); }},
    {"GetHDParameters", 1054u, true, 1054u, -1, 4760u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetHDParameters(login, static_cast<DAXO_HDCFG*>(r)); }},
    {"SetHDParameters", 1054u, false, 1055u, -1, 4760u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetHDParameters(login, static_cast<DAXO_HDCFG*>(r)); }},
    {"SetHDGroupParameters", 1056u, false, 6193u, kChannel, 33996u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetHDGroupParameters(login, ch, static_cast<tagDAXO_HDGROUP_CFG_V40*>(r)); }},
    {"GetNFSParameters", 230u, true, 230u, -1, 1156u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetNFSParameters(login, static_cast<DAXO_NFSCFG*>(r)); }},
    {"SetNFSParameters", 230u, false, 231u, -1, 1156u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetNFSParameters(login, static_cast<DAXO_NFSCFG*>(r)); }},
    {"GetNetDiskParameters", 1038u, true, 1038u, -1, 5508u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetNetDiskParameters(login, static_cast<tagDAXO_NET_DISKCFG*>(r)); }},
    {"SetNetDiskParameters", 1038u, false, 1039u, -1, 5508u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetNetDiskParameters(login, static_cast<tagDAXO_NET_DISKCFG*>(r)); }},
    {"GetDrawFrameDiskQuota", 6109u, true, 6109u, -1, 68u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetDrawFrameDiskQuota(login, static_cast<tagDAXO_DRAWFRAME_DISK_QUOTA_CFG*>(r)); }},
    {"SetDrawFrameDiskQuota", 6109u, false, 6110u, -1, 68u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetDrawFrameDiskQuota(login, static_cast<tagDAXO_DRAWFRAME_DISK_QUOTA_CFG*>(r)); }},
    {"GetESATAminiSASCfg", 6120u, true, 6120u, -1, 148u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetESATAminiSASCfg(login, static_cast<tagDAXO_ESATA_MINISAS_USAGE*>(r)); }},
    {"SetESATAminiSASCfg", 6120u, false, 6121u, -1, 148u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetESATAminiSASCfg(login, static_cast<tagDAXO_ESATA_MINISAS_USAGE*>(r)); }},
    {"GetDiskRaidInfo", 6001u, true, 6001u, -1, 40u, Fail::MinusOne, SizeWord::Preset, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetDiskRaidInfo(login, static_cast<tagDAXO_DISK_RAID_INFO*>(r)); }},
    {"SetDiskRaidInfo", 6001u, false, 6002u, -1, 40u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetDiskRaidInfo(login, static_cast<tagDAXO_DISK_RAID_INFO*>(r)); }},
    {"GetAdapterParameters", 1134u, true, 1134u, -1, 48u, Fail::MinusOne, SizeWord::Preset, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetAdapterParameters(login, static_cast<tagDAXO_RAID_ADAPTER_INFO*>(r)); }},
    {"SetAdapterParameters", 1134u, false, 1135u, -1, 48u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetAdapterParameters(login, static_cast<tagDAXO_RAID_ADAPTER_INFO*>(r)); }},
    {"GetIPParameters", 1060u, true, 1060u, -1, 10660u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetIPParameters(login, static_cast<tagDAXO_IPPARACFG_V31*>(r)); }},
    {"SetIPParameters", 1060u, false, 1061u, -1, 10660u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetIPParameters(login, static_cast<tagDAXO_IPPARACFG_V31*>(r)); }},
    {"GetIPParametersV40", 1062u, true, 1062u, 0, 50792u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetIPParametersV40(login, static_cast<tagDAXO_IPPARACFG_V40*>(r)); }},
    {"SetIPParametersV40", 1062u, false, 1063u, 0, 50792u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetIPParametersV40(login, static_cast<tagDAXO_IPPARACFG_V40*>(r)); }},
    {"GetGroupIPParametersV40", 1062u, true, 1062u, kChannel, 50792u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.GetGroupIPParametersV40(login, ch, static_cast<tagDAXO_IPPARACFG_V40*>(r)); }},
    {"SetGroupIPParametersV40", 1062u, false, 1063u, kChannel, 50792u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetGroupIPParametersV40(login, ch, static_cast<tagDAXO_IPPARACFG_V40*>(r)); }},
    {"GetRecordChannelInfo", 6013u, true, 6013u, kChannel, 1028u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.GetRecordChannelInfo(login, ch, static_cast<tagDAXO_CHAN_GROUP_RECORD_STATUS*>(r)); }},
    {"SetRecordChannelInfo", 6013u, false, 6014u, kChannel, 1028u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetRecordChannelInfo(login, ch, static_cast<tagDAXO_CHAN_GROUP_RECORD_STATUS*>(r)); }},
    {"SetIPCNetParameter", 6012u, false, 6012u, kChannel, 276u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetIPCNetParameter(login, ch, static_cast<tagDAXO_IPC_NETCFG*>(r)); }},
    {"SetIPCPassword", 6008u, false, 6008u, kChannel, 68u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetIPCPassword(login, ch, static_cast<tagDAXO_IPC_PASSWD*>(r)); }},
    {"GetSynchronous", 6005u, true, 6005u, -1, 12u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetSynchronous(login, static_cast<tagDAXO_SYNCHRONOUS_IPC*>(r)); }},
    {"SetSynchronous", 6005u, false, 6006u, -1, 12u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetSynchronous(login, static_cast<tagDAXO_SYNCHRONOUS_IPC*>(r)); }},
    {"GetAuxAlarmInfo", 3209u, true, 3209u, 1, 15332u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetAuxAlarmInfo(login, static_cast<tagDAXO_IPC_AUX_ALARMCFG*>(r)); }},
    {"SetAuxAlarmInfo", 3209u, false, 3210u, 1, 15332u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetAuxAlarmInfo(login, static_cast<tagDAXO_IPC_AUX_ALARMCFG*>(r)); }},
    {"GetZeroChannelConfig", 1102u, true, 1102u, 1, 48u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetZeroChannelConfig(login, static_cast<tagDAXO_ZEROCHANCFG*>(r)); }},
    {"SetZeroChannelConfig", 1102u, false, 1103u, 1, 48u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetZeroChannelConfig(login, static_cast<tagDAXO_ZEROCHANCFG*>(r)); }},
    {"GetZeroChannelPreview", 1104u, true, 1104u, -1, 288u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetZeroChannelPreview(login, static_cast<DAXO_PREVIEWCFG_V30*>(r)); }},
    {"SetZeroChannelPreview", 1104u, false, 1105u, -1, 288u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetZeroChannelPreview(login, static_cast<DAXO_PREVIEWCFG_V30*>(r)); }},
    {"GetMatrixAlarm", 1130u, true, 1130u, 65535, 2364u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetMatrixAlarm(login, static_cast<tagDAXO_VIDEOPLATFORMALARMCFG*>(r)); }},
    {"SetMatrixAlarm", 1130u, false, 1131u, 65535, 2364u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.SetMatrixAlarm(login, static_cast<tagDAXO_VIDEOPLATFORMALARMCFG*>(r)); }},
    {"GetRegionParameters", 1183u, true, 1183u, kChannel, 728u, Fail::MinusOne, SizeWord::Preset, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.GetRegionParameters(login, ch, static_cast<tagDAXO_ALARMIN_PARAM*>(r)); }},
    {"SetRegionParameters", 1183u, false, 1182u, kChannel, 728u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetRegionParameters(login, ch, static_cast<tagDAXO_ALARMIN_PARAM*>(r)); }},
    {"SetUserParameters", 1006u, false, 1007u, kChannel, 25348u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int ch, void* r)
     { return b.SetUserParameters(login, ch, static_cast<DAXO_USER_V30*>(r)); }},
    {"GetHolidayParmCfg", 1240u, true, 1240u, -1, 2340u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CDeviceCfgBusiness& b, int login, int, void* r)
     { return b.GetHolidayParmCfg(login, static_cast<tagDAXO_HOLIDAY_PARAM_CFG*>(r)); }},
};

// Operations on one channel, apart from GetStorageQuota, which sends a fixed 255.
// GetRecordParameters and SetRecordParameters stand here twice, once for each overload: the V30
// record goes with 1004 and 1005 and 508 bytes, the V40 record with 1008 and 1009 and 2620 bytes.
// Unlike most writes in the device table, the writes here send the length in the first word;
// SetStorageServerSwitch alone does so without changing the caller's record.
const Row<Tessel::CStreamCfgBusiness> kStreamRows[] = {
    {"GetRecordParameters", 1004u, true, 1004u, kChannel, 508u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetRecordParameters(login, ch, static_cast<DAXO_RECORD_V30*>(r)); }},
    {"SetRecordParameters", 1004u, false, 1005u, kChannel, 508u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetRecordParameters(login, ch, static_cast<DAXO_RECORD_V30*>(r)); }},
    {"GetRecordParameters", 1008u, true, 1008u, kChannel, 2620u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetRecordParameters(login, ch, static_cast<DAXO_RECORD_V40*>(r)); }},
    {"SetRecordParameters", 1008u, false, 1009u, kChannel, 2620u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetRecordParameters(login, ch, static_cast<DAXO_RECORD_V40*>(r)); }},
    {"GetRecordHolidayParameters", 1252u, true, 1252u, kChannel, 92u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetRecordHolidayParameters(login, ch, static_cast<tagDAXO_HOLIDAY_RECORD*>(r)); }},
    {"SetRecordHolidayParameters", 1252u, false, 1253u, kChannel, 92u, Fail::Error, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetRecordHolidayParameters(login, ch, static_cast<tagDAXO_HOLIDAY_RECORD*>(r)); }},
    {"GetSnapshotSchedParameters", 1282u, true, 1282u, kChannel, 596u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetSnapshotSchedParameters(login, ch, static_cast<tagDAXO_SCHED_CAPTURECFG*>(r)); }},
    {"SetSnapshotSchedParameters", 1282u, false, 1283u, kChannel, 596u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetSnapshotSchedParameters(login, ch, static_cast<tagDAXO_SCHED_CAPTURECFG*>(r)); }},
    {"GetSnapshotCfgParameters", 1280u, true, 1280u, kChannel, 1840u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetSnapshotCfgParameters(login, ch, static_cast<tagDAXO_JPEG_CAPTURE_CFG*>(r)); }},
    {"SetSnapshotCfgParameters", 1280u, false, 1281u, kChannel, 1840u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetSnapshotCfgParameters(login, ch, static_cast<tagDAXO_JPEG_CAPTURE_CFG*>(r)); }},
    {"GetVCADetection", 5052u, true, 5052u, kChannel, 31876u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetVCADetection(login, ch, static_cast<tagDAXO_VCA_DETECTION_CFG_V40*>(r)); }},
    {"SetVCADetection", 5052u, false, 5051u, kChannel, 31876u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetVCADetection(login, ch, static_cast<tagDAXO_VCA_DETECTION_CFG_V40*>(r)); }},
    {"GetCabacPatameters", 6118u, true, 6118u, kChannel, 36u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetCabacPatameters(login, ch, static_cast<tagDAXO_STREAM_CABAC*>(r)); }},
    {"SetCabacPatameters", 6118u, false, 6119u, kChannel, 36u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetCabacPatameters(login, ch, static_cast<tagDAXO_STREAM_CABAC*>(r)); }},
    {"GetPtzLockInfo", 3287u, true, 3287u, kChannel, 128u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetPtzLockInfo(login, ch, static_cast<tagDAXO_PTZ_LOCKCFG*>(r)); }},
    {"SetPtzLockInfo", 3287u, false, 3288u, kChannel, 128u, Fail::MinusOne, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetPtzLockInfo(login, ch, static_cast<tagDAXO_PTZ_LOCKCFG*>(r)); }},
    {"GetStorageServerSwitch", 1290u, true, 1290u, kChannel, 456u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetStorageServerSwitch(login, ch, static_cast<tagDAXO_STORAGE_SERVER_SWITCH_CFG*>(r)); }},
    {"SetStorageServerSwitch", 1290u, false, 1291u, kChannel, 456u, Fail::MinusOne, SizeWord::SetCopy, false, false,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetStorageServerSwitch(login, ch, static_cast<tagDAXO_STORAGE_SERVER_SWITCH_CFG*>(r)); }},
    {"GetAuxAlarmInfo", 3209u, true, 3209u, kChannel, 15332u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetAuxAlarmInfo(login, ch, static_cast<tagDAXO_IPC_AUX_ALARMCFG*>(r)); }},
    {"GetStorageQuota", 1278u, true, 1278u, 255, 160u, Fail::MinusOne, SizeWord::None, false, false,
     [](Tessel::CStreamCfgBusiness& b, int login, int, void* r)
     { return b.GetStorageQuota(login, static_cast<tagDAXO_DISK_QUOTA_CFG*>(r)); }},
    // The camera holiday pair takes its command from the caller (here the video loss pair).
    {"GetCameraHolidayParameters", 1244u, true, 1244u, kChannel, 276u, Fail::MinusOne, SizeWord::None, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.GetCameraHolidayParameters(login, ch, 1244, static_cast<tagDAXO_HOLIDAY_HANDLE*>(r)); }},
    {"SetCameraHolidayParameters", 1244u, false, 1245u, kChannel, 276u, Fail::Error, SizeWord::Set, false, true,
     [](Tessel::CStreamCfgBusiness& b, int login, int ch, void* r)
     { return b.SetCameraHolidayParameters(login, ch, 1245, static_cast<tagDAXO_HOLIDAY_HANDLE*>(r)); }},
};

// Reads the first four bytes as a number in the machine's own byte order, which is how a size
// field at the start of a record would read. The vector must hold at least four bytes; the
// smallest record in the tables has eight.
std::uint32_t FirstWord(const std::vector<unsigned char>& bytes)
{
    std::uint32_t word = 0;
    // Copied rather than read through a cast pointer, because a byte vector holds no uint32 object
    // and such a read would break the aliasing rules.
    std::memcpy(&word, bytes.data(), sizeof(word));
    return word;
}

// Runs one row through its three stages. The order matters: the refusals come first, while the
// journal is still empty, and the success stage then expects its own call to be the only one
// there. A failed ASSERT leaves this function but not the loop that calls it, so the remaining
// rows are still checked.
template <class Business> void CheckRow(const Row<Business>& row)
{
    // The size is part of the label because a name alone can be ambiguous: the two
    // GetRecordParameters rows differ in the trace only by 508 and 2620.
    SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.size));
    // The journal is filtered by this name later, so other library calls a wrapper may make, such
    // as asking for the last error, don't disturb the comparison.
    const std::string callName = row.read ? "DAXO_GetDVRConfig" : "DAXO_SetDVRConfig";
    Business business;
    // Exactly as long as the record and left unfilled; the later stages fill it before they use
    // it. An array of unsigned char from new is aligned for an ordinary object of its size, so the
    // lambdas may cast the pointer to a record type.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[row.size]);
    // Builds the argument text as the journal writes it. For SetEmailParameters and a login of 0
    // it gives "0, 1013, -1, 564". The login is a parameter because the failure stage logs in
    // again and may get another number.
    const auto args = [&](int login)
    {
        return std::to_string(login) + ", " + std::to_string(row.command) + ", " + std::to_string(row.channel) + ", " +
               std::to_string(row.size);
    };

    // Refused arguments never reach the library.
    int login = FreshDevice();
    // Each refusal spoils one argument and keeps the others valid, so the -1 can only come from
    // that argument. Here it is the login.
    EXPECT_EQ(row.call(business, -1, row.channel, buffer.get()), -1);
    // The login is valid this time, so the null record has to be the reason. A wrapper that missed
    // it would hand the library a null pointer or copy through one.
    EXPECT_EQ(row.call(business, login, row.channel, nullptr), -1);
    if (row.testsChannel)
    {
        // Login and record are both valid here, which leaves the channel as the only ground for
        // refusal.
        EXPECT_EQ(row.call(business, login, -1, buffer.get()), -1);
    }
    // Looks at the whole journal, not just the configuration calls. A return of -1 alone would not
    // prove a refusal, since a call that failed in the library can give -1 as well.
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    // Success: the exact command, channel and length, and the record moved whole.
    const std::vector<unsigned char> pattern = Pattern(row.size, 5);
    if (row.read)
    {
        // The pattern is stored under the row's exact command and channel, so a wrapper that asked
        // for another pair would not bring it back.
        DaxoSim::SetChannelConfig(kAddress, kPort, row.command, row.channel, pattern);
        // Without the fill, bytes the wrapper failed to copy would hold whatever was in memory,
        // and the comparison could not be relied on to show them.
        std::memset(buffer.get(), kUntouched, row.size);
        ASSERT_EQ(row.call(business, login, row.channel, buffer.get()), 0);
        // The first word is compared too. In a Preset row the length given to the library must
        // therefore have been replaced by the device's own bytes when the record reaches the
        // caller.
        EXPECT_EQ(Bytes(buffer.get(), row.size), pattern);
        // A straight read passes on the caller's buffer, so the library would find the 0xEE fill
        // in the first word, neither zero nor the length. The check makes sense only where the
        // wrapper reads into a record of its own.
        if (!row.straight)
        {
            // For GetDiskRaidInfo, a Preset row, this expects 40; for GetDeviceParameters it
            // expects 0. The zero also shows that the caller's fill did not reach the library.
            EXPECT_EQ(DaxoSim::LastReadSizeWord(), row.sizeWord == SizeWord::Preset ? row.size : 0u);
        }
    }
    else
    {
        std::memcpy(buffer.get(), pattern.data(), row.size);
        ASSERT_EQ(row.call(business, login, row.channel, buffer.get()), 0);
        // Asks the simulator what it now holds, under the read command. The journal proves only
        // which numbers were sent; this proves that the bytes arrived.
        const auto kept = DaxoSim::ChannelConfig(kAddress, kPort, row.keptCommand, row.channel);
        // Has to be an ASSERT, because the lines below dereference the optional, which is
        // undefined when nothing was stored.
        ASSERT_TRUE(kept.has_value());
        // Set and SetCopy look the same from the device's side; only the check of the caller's
        // buffer below tells them apart.
        const bool sizeSent = row.sizeWord == SizeWord::Set || row.sizeWord == SizeWord::SetCopy;
        // With seed 5 the pattern begins 5, 12, 19, 26, which is 0x1A130C05 on a little-endian
        // machine and far from any length in the tables. So SetEmailParameters must leave 564
        // here, while SetDeviceParameters must leave the pattern's word.
        EXPECT_EQ(FirstWord(*kept), sizeSent ? row.size : FirstWord(pattern));
        // The first four bytes are skipped because the line above has judged them; the rest must
        // arrive unchanged whatever the row says about the size word.
        EXPECT_TRUE(std::equal(pattern.begin() + 4, pattern.end(), kept->begin() + 4));
        // Now the caller's side. After SetStorageServerSwitch the device holds 456 in the first
        // word but the caller still has the pattern's; after SetRecordParameters both hold the
        // length.
        EXPECT_EQ(FirstWord(Bytes(buffer.get(), row.size)),
                  row.sizeWord == SizeWord::Set ? row.size : FirstWord(pattern));
    }
    // One expected element means exactly one call: a wrapper that wrote twice, or read before it
    // wrote back through the same function, would fail. The refused calls added nothing, so the
    // list needs no clearing in between.
    EXPECT_THAT(Args(callName), ElementsAre(args(login)));

    // Failure: -1 or the library's code, and a read leaves the caller's record alone.
    login = FreshDevice();
    // Set up after the fresh login, since FreshDevice resets the simulator. It names the command
    // the wrapper sends, so a write fails on its write command.
    DaxoSim::FailConfig(row.command, kError);
    // The success stage left the pattern in the buffer, so it is filled again; otherwise an
    // untouched record could not be told from one that had been read into.
    std::memset(buffer.get(), kUntouched, row.size);
    // For GetNTPParameters this is 29, for SetNTPParameters -1. Callers of an Error row must
    // therefore test for a result other than 0, as a failure there is not negative.
    const int expected = row.fail == Fail::Error ? static_cast<int>(kError) : -1;
    EXPECT_EQ(row.call(business, login, row.channel, buffer.get()), expected);
    // In a straight read the library holds the caller's own pointer, so what the record contains
    // after a failure is not the wrapper's to promise. GetMenuOutputModeCfg, GetWPSEnableCfg and
    // GetDevicePin are the rows left out by this.
    if (row.read && !row.straight)
    {
        // The wrapper must copy to the caller only once the library has reported success. Copying
        // first, even a zeroed record, would overwrite the fill and fail here.
        EXPECT_EQ(Bytes(buffer.get(), row.size), std::vector<unsigned char>(row.size, kUntouched));
    }
    // The failed call must have gone out with the same command, channel and length as the good
    // one, and only once: a wrapper that tried again would leave a second entry.
    EXPECT_THAT(Args(callName), ElementsAre(args(login)));
}

// Covers the whole device table in one test. The row's trace in CheckRow is what tells which
// operation a failure belongs to, as the test name does not.
TEST(ConfigWrapperContractTest, EveryDeviceOperationMovesItsRecordWithItsCommandChannelAndLength)
{
    for (const auto& row : kDeviceRows)
    {
        CheckRow(row);
    }
}

// A separate test because the rows of this table are of another type, so the two can't share one
// loop. CheckRow is instantiated anew for it and applies the same three stages.
TEST(ConfigWrapperContractTest, EveryChannelOperationMovesItsRecordWithItsCommandChannelAndLength)
{
    for (const auto& row : kStreamRows)
    {
        CheckRow(row);
    }
}
} // namespace
