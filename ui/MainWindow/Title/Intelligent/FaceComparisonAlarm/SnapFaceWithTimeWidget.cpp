#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

#include "ui_SnapFaceWithTimeWidget.h"

#include <cstring>

namespace Tessel
{
namespace
{
constexpr unsigned int kFirstCopySize = 3072;
} // namespace

CSnapFaceWithTimeWidget::CSnapFaceWithTimeWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CSnapFaceWithTimeWidget>())
{
    InitFaceAlarmResources();
    m_pUi->setupUi(this);
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CSnapFaceWithTimeWidget"));
    }
    m_pUi->m_pLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pPic->SetShowTip(QString());
    m_pUi->m_pPic->SetPictureScaleOrigin(true);
}

CSnapFaceWithTimeWidget::~CSnapFaceWithTimeWidget() = default;

void CSnapFaceWithTimeWidget::ShowSnapFacePics(unsigned int cameraID, const tessel::AlarmPictureBufferInfo& picture,
                                               const QString& text)
{
    if (picture.pPicData == nullptr || picture.uiPicLen == 0)
    {
        return;
    }
    m_pUi->m_pPic->SetAddIconShowTopLeft(true);
    if (picture.uiPicLen > m_uiCapacity)
    {
        const unsigned int size =
            (m_uiCapacity == 0 && picture.uiPicLen < kFirstCopySize) ? kFirstCopySize : picture.uiPicLen;
        m_pPicCopy.reset(new unsigned char[size]);
        m_uiCapacity = size;
    }
    std::memcpy(m_pPicCopy.get(), picture.pPicData, picture.uiPicLen);
    m_uiUsed = picture.uiPicLen;
    m_pUi->m_pPic->ShowPictureByBuffer(m_pPicCopy.get(), m_uiUsed, tessel::AlarmPictureRect{0.0F, 0.0F, 1.0F, 1.0F});
    m_pUi->m_pLabel->setText(text);
    m_iCameraID = static_cast<int>(cameraID);
    m_bShown = true;
}

void CSnapFaceWithTimeWidget::SetText(const QString& text)
{
    m_pUi->m_pLabel->setText(text);
}

void CSnapFaceWithTimeWidget::ClearAlarmPics()
{
    m_pUi->m_pPic->SetShowTip(QString());
    m_bShown = false;
    m_iCameraID = -1;
}

bool CSnapFaceWithTimeWidget::GetImgBuffer(unsigned char** buffer, unsigned int& length) const
{
    if (buffer == nullptr || !m_pPicCopy)
    {
        return false;
    }
    *buffer = m_pPicCopy.get();
    length = m_uiUsed;
    return true;
}

void CSnapFaceWithTimeWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    Q_EMIT SignalFrameClicked();
}
} // namespace Tessel
