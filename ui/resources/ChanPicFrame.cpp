#include "ui/resources/ChanPicFrame.h"

#include "logical/Entity/Camera.h"

#include "ui_ChanPicFrame.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>

#include <exception>

CChanPicFrame::CChanPicFrame(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui::CChanPicFrame>())
{
    m_pUi->setupUi(this);
    qRegisterMetaType<unsigned int>("ID");
    qRegisterMetaType<int>("ICameraObserver::State");
    connect(this, &CChanPicFrame::SignalUpdateCameraState, this, &CChanPicFrame::OnUpdateCameraState);
}

CChanPicFrame::~CChanPicFrame()
{
    // The notification thread must not reach a frame half destroyed.
    try
    {
        Release();
    }
    catch (...)
    {
        std::terminate();
    }
}

void CChanPicFrame::Release()
{
    if (m_camera)
    {
        m_camera->SyncUnregisterObserver(this);
        m_camera = Tamber::CScopedRefptr<tessel::CCamera>();
    }
}

void CChanPicFrame::SetParam(const Tamber::CScopedRefptr<tessel::CCamera>& camera)
{
    Release();
    m_camera = camera;
    if (m_camera)
    {
        m_camera->RegisterObserver(this);
        const QString path = SnapshotPath();
        if ((path.isEmpty() || !QFileInfo::exists(path)) && m_camera->IsOnline())
        {
            m_camera->AsynCapture();
        }
    }
    PaintChanPic();
}

void CChanPicFrame::DisableParam()
{
    Release();
}

void CChanPicFrame::RefreshChanPic()
{
    if (m_camera && m_camera->IsOnline())
    {
        m_camera->AsynCapture();
    }
}

void CChanPicFrame::ShowChanPic()
{
    PaintChanPic();
}

QString CChanPicFrame::SnapshotPath() const
{
    return OxelGUIToolkit::ConvertToUnicode(m_camera->GetCapturePath().c_str());
}

void CChanPicFrame::PaintChanPic()
{
    if (!m_camera)
    {
        return;
    }
    const QString snapshot = SnapshotPath();
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const bool allowed =
        facade != nullptr && facade->CheckCameraOperRight(3, m_camera->GetID(), m_camera->GetCameraName(), this,
                                                          Vistrel::NO_PRIVILEGE_SILENT);
    const bool useSnapshot = allowed && !snapshot.isEmpty() && QFileInfo::exists(snapshot);
    const QString path =
        useSnapshot ? snapshot : OxelGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"));
    const QPixmap picture(path);
    m_pUi->label->setPixmap(picture.isNull()
                                ? QPixmap()
                                : picture.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CChanPicFrame::UpdateCameraState(const tessel::ICameraObserver::Param& param)
{
    emit SignalUpdateCameraState(param.uiCameraID, param.iType);
}

void CChanPicFrame::OnUpdateCameraState(ID /*cameraID*/, ICameraObserver::State state)
{
    if (state == kPictureChanged)
    {
        PaintChanPic();
    }
}
