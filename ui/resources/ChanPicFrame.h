#pragma once
// A still picture of one camera's channel, stretched over the frame: the channel's last snapshot when the user
// may see it (camera right 3), else the example picture of the application folder. The camera's snapshot
// announcements (state 7) arrive on its notification thread and are repainted on the GUI thread.

#include <PluginAPI/Entity/CameraObserver.h>

#include <Tamber/ScopedRefptr.h>

#include <QtWidgets/QFrame>

#include <memory>

namespace tessel
{
class CCamera;
}

namespace Ui
{
class CChanPicFrame;
}

class CChanPicFrame : public QFrame, public tessel::ICameraObserver
{
    Q_OBJECT

public:
    using ID = unsigned int;
    static constexpr tessel::ICameraObserver::State kPictureChanged = 7;

    explicit CChanPicFrame(QWidget* parent = nullptr);
    ~CChanPicFrame() override;

    // Shows another camera (null: none); asks an online camera without a snapshot for one.
    void SetParam(const Tamber::CScopedRefptr<tessel::CCamera>& camera);
    // Lets the camera go; the picture stays as painted.
    void DisableParam();
    void RefreshChanPic();
    void ShowChanPic();
    void PaintChanPic();

    void UpdateCameraState(const tessel::ICameraObserver::Param& param) override;

signals:
    void SignalUpdateCameraState(ID cameraID, ICameraObserver::State state);

private slots:
    void OnUpdateCameraState(ID cameraID, ICameraObserver::State state);

private:
    QString SnapshotPath() const;
    void Release();

    std::unique_ptr<Ui::CChanPicFrame> m_pUi;
    Tamber::CScopedRefptr<tessel::CCamera> m_camera;
};
