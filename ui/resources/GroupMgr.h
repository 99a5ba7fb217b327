#pragma once
// The user interface's view of the groups: the UI data controller's encoding group model with its cameras. It
// also keeps the administrators' camera permissions in step with the cameras that come into the groups and leave
// the resource tree. The model is taken once, when the manager is made.

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <vector>

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CLogicModel;
}

class CGroupMgr : public QObject, public OxelGUIToolkit::CUiSingleton<CGroupMgr>
{
    Q_OBJECT

public:
    CGroupMgr(const CGroupMgr&) = delete;
    CGroupMgr& operator=(const CGroupMgr&) = delete;

    // May be null.
    Vistrel::CLogicModel* GetEncodeGroupMgrModel() const;
    // The cameras of every group, group by group in model order (the list is cleared first); a camera in two
    // groups comes twice. Owned by the model.
    void GetAllCamera(std::vector<tessel::ICamera*>& cameras) const;
    void GetAllCameraID(std::vector<unsigned int>& cameraIDs) const;

private slots:
    void OnGroupInsert(const QModelIndex& parent, int first, int last);
    void OnGroupRemove(const QModelIndex& parent, int first, int last);

private:
    friend class OxelGUIToolkit::CUiSingleton<CGroupMgr>;
    CGroupMgr();
    ~CGroupMgr() override;

    void GrantRow(const QModelIndex& row) const;
    // Revokes a camera row's permissions once the camera has left the resource tree (a move keeps them).
    void RevokeCameraRow(const QModelIndex& row) const;

    QPointer<Vistrel::CLogicModel> m_pGroupModel;
};
