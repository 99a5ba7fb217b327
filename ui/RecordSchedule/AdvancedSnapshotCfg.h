#pragma once
// The modal "Advanced Settings" dialog of a channel's picture capture: resolution, quality and interval of
// continuous and of event capture, and the pictures per event. It offers what the channel's capture capability
// allows and hands the edited record back; apart from one resolution query it talks to no device.

#include <Cravel/JpegCaptureAbility.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class QLineEdit;
class QString;
class Ui_AdvancedSnapshotCfgClass;

namespace Tessel
{
struct CaptureAdvanceParam
{
    int iTimeResolution = 0;
    int iTimeQuality = 0;
    int iTimeInterval = 0;
    int iEventResolution = 0;
    int iEventQuality = 0;
    int iEventInterval = 0;
    int iEventCount = 0;
};
bool operator==(const CaptureAdvanceParam& left, const CaptureAdvanceParam& right);
inline bool operator!=(const CaptureAdvanceParam& left, const CaptureAdvanceParam& right)
{
    return !(left == right);
}

class CAdvancedSnapshotCfg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAdvancedSnapshotCfg(QWidget* parent = nullptr);
    ~CAdvancedSnapshotCfg() override;

    void SetSnapshotParam(int iUserID, int iChannel, const CaptureAdvanceParam& param, bool bEnableContinuous,
                          bool bShowResolution);
    void InitUiParam();
    void GetSnapshotParam(CaptureAdvanceParam& param) const;
    // The number an interval code shows and its unit; a code outside 1 to 10 is shown as it is.
    int ConvertSDKValueToTime(int iCode, QString& strUnit) const;
    static int SdkQualityToRankValue(int iQuality);
    static int RankValueToSdkQuality(int iRank);

public slots:
    void SlotSettings();
    void OnContinuousStateChanged(int state);
    void OnEventStateChanged(int state);

private:
    Ui_AdvancedSnapshotCfgClass* m_pUi;
    CaptureAdvanceParam m_stCaptureParam;

public:
    // Assigned by the caller before SetSnapshotParam.
    Cravel::JpegCaptureAbility m_jpegCaptureAbility;

private:
    int m_iUserID = -1;
    int m_iChannel = -1;
    bool m_bEnableContinuous = false;
    bool m_bShowResolution = false;
    bool m_bContinuousSwitch = false;
    bool m_bEventSwitch = true;
    bool m_bContinuousRange = false;
    bool m_bEventRange = false;
    int m_iContinuousMin = 0;
    int m_iContinuousMax = 0;
    int m_iEventMin = 0;
    int m_iEventMax = 0;
    int m_iCountMin = 0;
    int m_iCountMax = 0;

    struct Section;
    Section ContinuousSection() const;
    Section EventSection() const;
    void InitInterval(const Section& section, const Cravel::JpegCapturePart& part, bool& bRange, int& iMin, int& iMax);
    void FillResolutions();
    void ShowValues(const Section& section, int iResolution, int iQuality, int iInterval, bool bRange, bool bSwitch);
    bool ReadInterval(const Section& section, bool bSwitch, int iMin, int iMax, int& iInterval);
    bool ReadChecked(QLineEdit* edit, int iMin, int iMax, const QString& message, int& iValue);
};
} // namespace Tessel
