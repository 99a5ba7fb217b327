#pragma once
// The "Copy Settings to" dialog of the event pages: which groups of a source's settings to copy, and the tree
// of targets. It copies nothing itself; after a confirm the page reads the groups and its checked targets.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QRegExp>

class QAbstractItemModel;

namespace Ui
{
class CEventParamCopy;
}

namespace OxelGUIToolkit
{
class CSortFilterModel;
}

class CEventParamCopy : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Event_Type : int
    {
        Event_Motion = 1,
        Event_Tamper = 2,
        Event_VideoLoss = 3,
        Event_DeviceException = 4,
        Event_PIR = 5,
        Event_AudioException = 6,
        Event_Defocus = 7,
        Event_Face = 8,
        Event_LineCrossing = 9,
        Event_Intrusion = 10,
        Event_SceneChange = 11,
        Event_VCADetection = 12,
        Event_RegionEntrance = 13,
        Event_RegionExiting = 14,
        Event_PeopleGathering = 15,
        Event_FastMoving = 16,
        Event_Parking = 17,
        Event_ObjectRemoval = 18,
        Event_UnattendedBaggage = 19,
        Event_SemaphoreAlarm = 21,
        Event_WirelessAlarm = 22,
        Event_HelpAlarm = 23,
        Event_ArmingRegion = 24,
        Event_ACS = 25,
        Event_Calvor = 26,
    };

    struct CopyItemStruct
    {
        bool bEnable = false;
        bool bArmSchedule = false;
        bool bArmRegions = false;
        bool bSensitivity = false;
        bool bLocalLinkage = false;
        bool bLinkCamera = false;
        // The arming region page's names for the first three boxes.
        bool bRegionType = false;
        bool bLinkTrigger = false;
        bool bLinkSiren = false;
    };

    // `name` is the source whose settings are copied.
    CEventParamCopy(Event_Type type, const QString& name, QWidget* parent, bool option);
    // Builds no form: the tree calls do nothing and every copy flag is false.
    explicit CEventParamCopy(QWidget* parent);
    ~CEventParamCopy() override;

    // Role -1 shows the model as it is; otherwise the rows whose `role` data match `filter` are left out.
    void SetCopyTreeModel(QAbstractItemModel* model, int role, const QRegExp& filter);
    // The caller keeps the proxy.
    void SetModel(OxelGUIToolkit::CSortFilterModel* proxy);
    CopyItemStruct GetCopyItems() const;

public slots:
    void OnClickedConfirmBtn();

private:
    void ArrangeCheckBoxes();

    Ui::CEventParamCopy* m_pUi = nullptr;
    int m_nEventType = 0;
    OxelGUIToolkit::CSortFilterModel* m_pProxy = nullptr;
    bool m_bOption = true;
};
