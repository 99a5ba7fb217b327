#pragma once
// The base of every event configuration page. A page is a controller without a window of its own: it drives
// the widgets of the one shared form it is handed, and the frame and the camera event page drive it through
// the operations below.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <string>

namespace Ui
{
class CEventManagement;
}

namespace Vistrel
{
class CDeviceLoginWaitManager;
}

namespace OxelGUIToolkit
{
struct ScheduleData;
}

namespace tessel
{
struct TriggerActionStruct;
}

// One save target of a page: a device, or one object of a device.
struct ParameterStruct
{
    int nLoginID = -1;
    // Channel, alarm input or zone number; -1 when the target is the device itself.
    int nNo = -1;
    // The wireless alarm or help-call input index where the object needs one.
    int nSubNo = -1;
    // Shown in failure messages.
    QString strName;
    std::int64_t llReserved = -1;
    int nReserved = -1;
};

// One segment of a device schedule as the devices store it, four bytes from the lowest.
struct SchedTime
{
    std::uint8_t byStartHour = 0;
    std::uint8_t byStartMin = 0;
    std::uint8_t byStopHour = 0;
    std::uint8_t byStopMin = 0;

    bool operator==(const SchedTime& other) const
    {
        return byStartHour == other.byStartHour && byStartMin == other.byStartMin && byStopHour == other.byStopHour &&
               byStopMin == other.byStopMin;
    }
    bool operator!=(const SchedTime& other) const { return !(*this == other); }
};
static_assert(sizeof(SchedTime) == 4, "a schedule segment is four bytes on the device");

// Seconds are dropped; an end of 23:59:59 is the end of the day, 24:00 on the device.
SchedTime ScheduleDataToSchedTime(const OxelGUIToolkit::ScheduleData& segment);

class CBaseEventConfig : public QWidget
{
    Q_OBJECT

public:
    CBaseEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CBaseEventConfig() override;

    // Loads the object with this resource ID (camera, device, alarm input, zone) into the form.
    virtual bool Load(unsigned int resourceID) = 0;
    // Loading by a text key; no event page uses it.
    virtual bool Load(const std::string& key);
    virtual bool IsChanged() = 0;
    // Takes the form's values into the page's records, the current parameters and the copy targets.
    virtual bool Save() = 0;
    virtual bool CheckInputValid() const = 0;
    // After a user switch or a device-type report.
    virtual void Update() = 0;
    virtual void Clear() = 0;
    // Discards the edits: back to the last loaded values.
    virtual void Restore() = 0;
    virtual void StopPreview();
    virtual void RestorePreview();
    virtual void SetConfigable(bool configable) = 0;
    virtual void UpdateAlarmSound();

public slots:
    virtual void OnBtnSave() = 0;
    virtual void OnCopyto() = 0;

public:
    // These three run on a worker of the global pool behind the wait dialog.
    virtual void GetRemoteParameters() = 0;
    virtual void SaveRemoteParameters() = 0;
    virtual bool SaveDVRRemoteParameters(const ParameterStruct& target) = 0;

    // Whether the logged-in operator may configure events; an operator without the right is told so.
    bool HasPermission() const;
    // Whether the linkage names the camera it needs; the TV-wall linkage needs one only when tvWallNeedsCamera.
    // A refusal is shown to the operator.
    bool IsLinkageCamera(const tessel::TriggerActionStruct& linkage, bool tvWallNeedsCamera) const;

protected:
    Ui::CEventManagement& m_ui;
    // The frame: parent of the page's notices, questions and wait dialogs.
    QWidget* m_pParent;
    // Login of the remote operation in progress.
    int m_nLoginID = -1;
    // The device's login when the page loaded it; -1 when it was logged out.
    int m_nDeviceLoginID = -1;
    // A load started a login that the next remote read waits for.
    bool m_bWaitLogin = false;
    bool m_bConfigable = true;
    // Made on first need with the page as parent, reused for later logins.
    Vistrel::CDeviceLoginWaitManager* m_pLoginWaitManager = nullptr;
    // Names of the targets whose last save failed.
    QStringList m_lstErrorItems;
    QString m_strName;
    QList<ParameterStruct> m_lstCopyParams;
    ParameterStruct m_struParameter;
};
