#pragma once
// The modal "Advanced Settings" dialog of a channel's recording: pre-record and post-record time, duration,
// redundant and audio recording, and the recorded stream. It offers what the channel's capabilities allow and
// hands the chosen values back in its public value record; it talks to no device.

#include <Cravel/ChannelInputAbility.h>
#include <Cravel/RecordAbility.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <cstdint>

class Ui_AdvancedRecordCfgClass;

namespace Tessel
{
struct ParamShowOption
{
    bool bDeviceType2301 = false;   // the device type of the device's configuration record is 2301
    bool bShowRedundant = false;    // the basic capability offers redundant recording
    bool bEnableStreamType = false; // the recorded stream may be chosen
};

class CAdvancedRecordCfg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // `bStorageServer`: the storage-server recording page opens it (no redundancy, audio or duration rows).
    CAdvancedRecordCfg(QWidget* parent, bool bStorageServer);
    ~CAdvancedRecordCfg() override;

    void SetChannelInputAbility(Cravel::ChannelInputAbility& ability);
    void SetChannelInputAbilityCVR(Cravel::ChannelInputAbility& ability);
    void SetRecordAbility(Cravel::RecordAbility& ability);
    void ShowAdvancedInfo(const ParamShowOption& option);
    void RemoveNoLimit();
    // Puts the accepted duration range on the field (validator and tool tip) and gives it back.
    void SetRecordLockTime(int& iMin, int& iMax);
    // The stream types beyond main and sub stream that the encoding channel offers (at most one).
    void InitMainSubStreamType();
    // The stream types of a storage-server channel; hides the pre-record and post-record rows.
    void InitStreamType();

public slots:
    void SlotSettings();

private:
    Ui_AdvancedRecordCfgClass* m_pUi;

public:
    // The value record, read and written by the opening page.
    int m_nPreRecord = 0;
    int m_nPostRecord = 0;
    int m_nDuration = 0;
    bool m_bRedundant = false;
    bool m_bAudioRecord = false;
    // Belongs to the opening page; carried through unchanged.
    std::uint16_t m_wReserved = 0;
    int m_nStreamType = 0;

private:
    Cravel::ChannelInputAbility m_channelInputAbility;
    Cravel::ChannelInputAbility m_serverChannelInputAbility;
    Cravel::RecordAbility m_recordAbility;

    void FillPreRecord(bool bNoLimit);
};
} // namespace Tessel
