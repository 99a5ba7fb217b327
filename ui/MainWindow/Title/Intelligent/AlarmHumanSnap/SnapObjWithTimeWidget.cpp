#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"

#include "ui_SnapObjWithTimeWidget.h"

namespace Tessel
{
CSnapObjWithTimeWidget::CSnapObjWithTimeWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CSnapObjWithTimeWidget>())
{
    m_pUi->setupUi(this);
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CSnapObjWithTimeWidget"));
    }
    m_pUi->m_pLabel->setTextFormat(Qt::PlainText);
    m_pUi->m_pPic->SetShowTip(QString());
    m_pUi->m_pPic->SetPictureScaleOrigin(true);
}

CSnapObjWithTimeWidget::~CSnapObjWithTimeWidget() = default;

void CSnapObjWithTimeWidget::ShowSnapFacePics(unsigned int cameraID, const tessel::AlarmPictureBufferInfo& picture,
                                              const QString& text)
{
    if (picture.pPicData == nullptr || picture.uiPicLen == 0 || picture.vecRects.empty())
    {
        return;
    }
    m_pUi->m_pPic->ShowPictureByBuffer(picture.pPicData, picture.uiPicLen, picture.vecRects.front());
    m_pUi->m_pLabel->setText(text);
    m_iCameraID = static_cast<int>(cameraID);
    m_bShown = true;
}

void CSnapObjWithTimeWidget::SetText(const QString& text)
{
    m_pUi->m_pLabel->setText(text);
}

void CSnapObjWithTimeWidget::ClearAlarmPics()
{
    m_pUi->m_pPic->SetShowTip(QString());
    m_bShown = false;
    m_iCameraID = -1;
}

void CSnapObjWithTimeWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    Q_EMIT SignalFrameClicked();
}
} // namespace Tessel
