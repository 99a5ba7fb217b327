#pragma once
// The base of the camera event pages that read one record per camera behind the wait dialog, keep the camera's
// client-side linkage on its node, and copy both to other cameras. It holds the camera, the linkage, the copy
// targets and the failures, and the steps every such page takes in the same way; a page keeps its own record,
// widgets and device calls.

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventSaveFlow.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <QtCore/QModelIndex>

#include <functional>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CLogicModel;
}

class CCombinationModelWithClearItem;
class CGroupComboBox;
class QCheckBox;

class CCameraEventPage : public CBaseEventConfig
{
    Q_OBJECT

public:
    CCameraEventPage(Ui::CEventManagement& form, QWidget* frame);
    ~CCameraEventPage() override;

    // The camera's record, then the copies of the chosen items to the copy targets; a camera whose record could not
    // be read, or whose login failed, fails by name and is not written.
    void SaveRemoteParameters() override;
    virtual void CopyRemoteParameters() = 0;
    // The client-side linkage to the copy targets.
    virtual void CopyLocalParameters() = 0;

public slots:
    // The page forgets its camera when the model is about to drop it.
    virtual void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    // The combo's "Clear" row empties the linked camera.
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);

protected:
    static constexpr unsigned int kNoCamera = 0xFFFFFFFF;

    // What the result of the save button's flow was.
    enum class SaveOutcome
    {
        // Nothing was saved or said: the linkage lacks the camera it needs.
        Refused,
        // Nothing to save, and "Save successful." was shown.
        Unchanged,
        // Saved and reported.
        Saved,
    };

    // The facade's encoding-device model, or null without the facade.
    static Vistrel::CLogicModel* FacadeCameraModel();
    // The model the page finds its cameras in; its removals are watched.
    void WatchCameraModel(Vistrel::CLogicModel* cameras);
    // The linked-camera combo over the camera model, with a "Clear" row.
    void SetUpTriggerCameraCombo(CGroupComboBox* combo);

    // The camera by its remembered ID; the model may have dropped it.
    tessel::ICamera* CurrentCamera() const;
    // Online and not a zero-channel camera.
    bool CurrentCameraEditable() const;
    void StartLogin(tessel::ICamera* camera);
    // The camera forgotten; a page with a live picture also stops it.
    virtual void ForgetRemovedCamera();

    // The settings in the container follow the page's enable box: usable when the page is configurable, the box is
    // checked and the operator has the right. The alarm sound is left as it is. Every widget below the container
    // follows, or its direct children only. Returns whether they are usable.
    bool FollowEnableBox(QCheckBox* enable, QWidget* container, QWidget* sound, bool descendants);

    // The first step of a load: the form cleared, the page locked and the camera looked up; false when the model
    // does not hold it.
    bool BeginLoad(unsigned int cameraID);
    // The camera's name, channel and login, then GetRemoteParameters behind the wait dialog and its read error
    // shown after the dialog has closed; false when the camera has no channel.
    bool ReadLoadedCamera();
    // The last step of a load: the camera looked up again and the page unlocked, unless the device does not
    // support the event or its record could not be read (then false, and the page stays locked); a page that
    // needs the device refuses without a login too. The client-side linkage of the event kind is read last.
    bool FinishLoad(int eventKind, bool supported, bool refuseWithoutLogin = false);

    // In a read on the worker: the login to read with, waited for when the load started one. True when the
    // device-level records must be read again (a new login that did not fail).
    bool TakeReadLogin();

    // Whether there is a readable record of a logged-in device to compare the form with.
    bool RecordComparable(bool supported) const;
    // Copy targets chosen, or the client-side linkage edited.
    bool CopiesOrLinkageChanged() const;

    // Save(): the current parameters and copy targets, SaveRemoteParameters behind the wait dialog, then the
    // client-side linkage of the event kind on the camera and, when copyClientLinkage, on the copy targets.
    bool SaveCamera(int eventKind, bool copyClientLinkage);
    // The save button's flow after the page's own checks: unchanged, success is shown unless the linkage lacks its
    // camera; changed, saved and reported, keepSaved run when the camera's own save did not fail, the operation
    // log written and the copy targets dropped.
    SaveOutcome SaveAndReport(const QString& title, bool enabled, bool tvWallNeedsCamera,
                              const std::function<void()>& keepSaved);

    // In CopyRemoteParameters: copy(target) for each copy target with a login; a target without one, or whose copy
    // returns false, fails by name.
    void CopyToEachTarget(const std::function<bool(const ParameterStruct& target)>& copy);

    // Whether the page is shown, has a camera and the operator may configure events.
    bool MayCopy(int page) const;
    // The copy dialog of the copy type when the page may copy; its choices and targets are kept for the save.
    void ChooseCopies(int page, int copyType, bool option = true, bool hideOtherMakers = true);

    Vistrel::CLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = kNoCamera;
    tessel::TriggerActionStruct m_struTrigger;
    tessel::TriggerActionStruct m_struTriggerRead;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    bool m_bCopyItems[9] = {};
    CCombinationModelWithClearItem* m_pTriggerCameraModel = nullptr;
    CGroupComboBox* m_pTriggerCameraCombo = nullptr;

    // Kept by the worker while the wait dialog is up, shown after it has closed.
    bool m_bRecordUnreadable = false;
    unsigned int m_uiReadError = 0;
    bool m_bShowReadError = false;
    // The cameras of m_lstCopyParams, in the same order.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};
