#pragma once
// The body shared by the behaviour rule pages of the camera event tab (region entrance, region exiting, people
// gathering, object removal, loitering, fast moving, parking, unattended baggage, intrusion, line crossing). A
// standard rule lives on the device in four records read and written through the standard
// configuration call: the rule with its eight region slots (X / X + 1), one region (X + 2 / X + 3), the linkage
// (X + 4 / X + 5) and the arming schedule (X + 6 / X + 7). The regions are drawn as polygons over the camera's
// live picture, and the camera's PTZ is locked while the rule is edited; the device reports the remaining lock
// time through a remote configuration whose callback runs on the library's thread and reaches the page only
// through the page's queued SignalLockTimeChanged.
// Intrusion and line crossing keep one record per channel group instead, with the regions or lines, the schedule
// and the group's linkage together; the page edits group 0's areas and schedule through the same working rule and
// schedule records and writes them back into every group.
// Each page class keeps its own signal, slots and operations and hands them to this body.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <Cravel/RegionCap.h>
#include <DaxoSDK/DaxoRuleRecords.h>
#include <DaxoSDK/DaxoVcaRuleRecords.h>

#include <Medrion/GeometryDefine.h>

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QValidator;
class CCheckTableWidget;
class CCheckTableWidgetEx;
class CGroupComboBox;
class CEventPlayWindow;
class CEventLiveViewControllerPlugin;
class CPTZControlDialog;

namespace Vistrel
{
class CLogicModel;
}

namespace Cravel
{
class SmartCap;
class ScheduleCap;
class EventTriggerCap;
class PTZAbility;
class EventAbility;
struct EventCap;
} // namespace Cravel

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
class CScheduleTemplate;
} // namespace Tessel

class CRuleEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    enum class Rule
    {
        Entrance,
        Exiting,
        Group,
        Baggage,
        Loitering,
        Rapid,
        Parking,
        UnBaggage,
        Traverse,
        Intrusion
    };

    // The page's widgets on the shared form; those a rule has not are null.
    struct Widgets
    {
        QCheckBox* pEnable = nullptr;
        QFrame* pContainer = nullptr;
        QCheckBox* pDualVCA = nullptr;
        QPushButton* pLockPtz = nullptr;
        QComboBox* pSchedule = nullptr;
        QPushButton* pTemplate = nullptr;
        CGroupComboBox* pTriggerCamera = nullptr;
        QComboBox* pRegionID = nullptr;
        QPushButton* pPTZ = nullptr;
        QComboBox* pSound = nullptr;
        QFrame* pPreview = nullptr;
        QLabel* pSensitivityLabel = nullptr;
        QSlider* pSensitivity = nullptr;
        QLineEdit* pSensitivityEdit = nullptr;
        // The rate of people gathering, the time threshold of object removal.
        QLineEdit* pDuration = nullptr;
        // Intrusion's rate, line crossing's direction.
        QLineEdit* pRate = nullptr;
        QComboBox* pDirection = nullptr;
        QToolButton* pDraw = nullptr;
        QToolButton* pSelect = nullptr;
        QToolButton* pDeleteOne = nullptr;
        QToolButton* pDeleteAll = nullptr;
        CCheckTableWidget* pAlarmOut = nullptr;
        CCheckTableWidget* pRecord = nullptr;
        CCheckTableWidgetEx* pOther = nullptr;
    };

    // The numbers and texts of one rule.
    struct Values;

    using LockTimeCallBack = void (*)(unsigned int type, void* buffer, unsigned int length, void* user);

    CRuleEventConfig(Ui::CEventManagement& form, QWidget* frame, Rule rule, const Widgets& widgets,
                     LockTimeCallBack callBack);
    ~CRuleEventConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void StopPreview() override;
    void RestorePreview() override;
    void SetConfigable(bool configable) override;
    void UpdateAlarmSound() override;
    void OnBtnSave() override;
    void OnCopyto() override;
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowIntrusionEventCfg();
    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;
    void SetArmRegion();
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void SetArmSchedule();
    void UpdateTemplateName();
    void SupportPtzLock();
    // Emits the page's own SignalLockTimeChanged.
    virtual void EmitLockTimeChangedSignal(int iTime) = 0;

    // The bodies of the pages' slots.
    void OnRegionIDChanged(int iIndex);
    void OnTimeThresholdChanged();
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast) override;
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);
    void OnIntrusionCheckStateChanged();
    void OnBtnDeletAllClicked();
    void OnBtnDeletOneClicked();
    void OnBtnSelectClicked();
    void OnBtnDrawClicked();
    void OnSensitivityEditFinished(const QString& strText);
    void OnSliderValueChanged(int iValue);
    void OnSelectAreaID(int iID);
    void OnIntrusionDurChanged(const QString& strText);
    void OnIntrusionPercentChanged(const QString& strText);
    void OnSelectLineDirect(int iIndex);
    void OnShowPTZWnd();
    void OnLockPtz();
    void OnLockTimeChanged(int iTime);
    void OnComboBoxTriggerCameraPressed(const QModelIndex& miIndex);

    // The body of the pages' lock-time callbacks (the device library's thread): only the signal is emitted.
    static void LockTimeReport(unsigned int type, void* buffer, unsigned int length, void* user);

    // Ends the lock-time session without an unlock request; a page calls it before it goes.
    void EndLockSession();
    bool IsPtzLocked() const { return m_bPtzLocked; }
    long LockSessionHandle() const { return m_lLockHandle; }
    CEventPlayWindow* GetEventPlayWindow() const { return m_pPlayWindow; }
    CPTZControlDialog* GetPTZDialog() const { return m_pPTZDialog; }

    Vistrel::CLogicModel* CameraModel() const { return m_pCameraModel; }
    Tessel::CScheduleTemplate* ScheduleTemplate() const { return m_pScheduleTemplate; }
    const Widgets& FormWidgets() const { return m_w; }

protected:
    const Widgets m_w;

private:
    struct AlarmOutSettings;

    bool RuleSupported() const;
    // The configurability test of Load.
    bool LoadRefused() const;
    void ClearRecords();
    QString Text(const char* source) const;
    // Right 408 without telling the operator: the lock requests run by themselves.
    bool MayLockPtz() const;
    // The lock record's write (work mode 1 lock, 0 unlock); false when the device refused it.
    bool SendLock(int loginID, int channel, bool lock);
    long OpenLockSession(int loginID, int channel);
    std::uint8_t& RegionValue(int region);
    bool ReadRecord(int loginID, unsigned int command, void* condition, unsigned int condSize, void* record,
                    unsigned int size, bool direct);
    bool WriteRecord(int loginID, unsigned int command, void* condition, unsigned int condSize, void* record,
                     unsigned int size);
    int TimeThresholdMaximum() const;
    void ShowTimeThreshold(int region, int maximum);
    // Loitering, fast moving, parking and unattended baggage: the editor gets a region's own point count and
    // their lock is written without being read first.
    bool LaterRule() const;
    // The rules whose regions reach the editor with the device's own point count.
    bool KeepsPointCount() const;
    // Long-form time thresholds (object removal, unattended baggage).
    bool HasLongThreshold() const;
    // A one-byte duration per region (loitering, parking).
    bool HasShortDuration() const;
    bool SensitivityFollowsCapability() const;
    void OfferDrawing();
    // Hands the editor its own areas back, so that it draws the one at its operate ID.
    void RedrawAreas();
    // Intrusion and line crossing: the channel-group family.
    bool GroupRule() const;
    // The event capability of intrusion or line crossing.
    const Cravel::EventCap& GroupCap() const;
    int SegmentsPerDay() const;
    // The region or line ID of the group requests: 1 when the capability keeps the rule per region.
    std::uint8_t GroupReadID() const;
    void ReadGroupRules();
    // The group records to write, built from the working records and the linkage tables.
    template <class Record> std::vector<Record> BuiltGroups(const std::vector<Record>& read);
    bool WriteGroupRules(const ParameterStruct& target);
    bool SameGroupRules();
    bool CopyGroupRule(const ParameterStruct& target);
    void ShowGroupLinkage();
    // The chosen area of a rule kept per region, read under the area's own ID.
    void ReadGroupArea(int region);
    // Regions first to first + count - 1 of a rule kept per region, each under its own ID, into the working and
    // loaded records (with keepEdited, not over a region changed since the load); a refused read leaves its region
    // and marks the records unread.
    void ReadGroupAreas(int first, int count, bool keepEdited);
    void ShowLines();
    void TakeLines();
    // The save button's own input checks.
    bool DurationAccepted() const;
    void ForgetRemovedCamera() override;

    const Rule m_eRule;
    const Values& m_values;
    LockTimeCallBack m_pLockCallBack;

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    bool m_bHoliday = false;
    int m_nCurRegion = 0;
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
    std::vector<tagDAXO_IPPARACFG_V40> m_vecIPParaCfg;
    std::unique_ptr<tagDAXO_RULE_CFG> m_pRule;
    std::unique_ptr<tagDAXO_RULE_CFG> m_pRuleRead;
    std::unique_ptr<tagDAXO_RULE_SCHEDULE> m_pSchedule;
    std::unique_ptr<tagDAXO_RULE_SCHEDULE> m_pScheduleRead;
    std::unique_ptr<tagDAXO_RULE_LINKAGE> m_pLinkage;
    std::unique_ptr<tagDAXO_RULE_LINKAGE> m_pLinkageRead;
    std::unique_ptr<AlarmOutSettings> m_pAlarmOut;
    std::unique_ptr<DAXO_VIDEOOUT_V30> m_pVideoOut;
    std::unique_ptr<Cravel::SmartCap> m_pSmartCap;
    std::unique_ptr<Cravel::ScheduleCap> m_pScheduleCap;
    std::unique_ptr<Cravel::EventTriggerCap> m_pTriggerCap;
    Cravel::RegionCap m_struRegionCap;
    std::unique_ptr<Cravel::PTZAbility> m_pPTZAbility;
    std::unique_ptr<Cravel::EventAbility> m_pEventAbility;
    int m_iGroupSegments = 0;
    // The regions a rule kept per region reads one by one when its areas are drawn.
    int m_iAreaReads = 0;
    // The rule's rate range and line draw mode (intrusion, line crossing).
    int m_iRateMin = 0;
    int m_iRateMax = 0;
    int m_iDrawMode = 2;
    bool m_bPerRegion = false;
    std::vector<tagDAXO_VCA_FIELD_RECORD> m_vecFieldGroups;
    std::vector<tagDAXO_VCA_FIELD_RECORD> m_vecFieldGroupsRead;
    std::vector<tagDAXO_VCA_PLANE_RECORD> m_vecPlaneGroups;
    std::vector<tagDAXO_VCA_PLANE_RECORD> m_vecPlaneGroupsRead;
    QVector<tagOXEL_LINE_EX> m_shownLines;
    std::unique_ptr<CEventLiveViewControllerPlugin> m_pLiveViewPlugin;
    CEventPlayWindow* m_pPlayWindow = nullptr;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    CPTZControlDialog* m_pPTZDialog = nullptr;
    QPointer<QValidator> m_pSensitivityValidator;
    QPointer<QValidator> m_pDurationValidator;
    // The regions as handed to the area editor, to tell a redrawn region from one left alone.
    QVector<tagOXEL_POLYGON_EX> m_shownPolygons;
    // The slider as the page put it for the current region: a device byte outside the range is kept until moved.
    int m_iShownSensitivity = -1;
    std::uint8_t m_byShownSensitivity = 0;
    bool m_bPtzLocked = false;
    long m_lLockHandle = -1;
};
