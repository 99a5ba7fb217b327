#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"

#include "ui_TwoObjPicsWidget.h"

#include <Tamber/Log.h>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "AlarmHumanSnap";
} // namespace

CTwoObjPicsWidget::CTwoObjPicsWidget(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui_CTwoObjPicsWidget>())
{
    m_pUi->setupUi(this);
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CTwoObjPicsWidget"));
    }
    m_pUi->m_pLable_Name->setAlignment(Qt::AlignCenter);
    m_pUi->m_pLable_Name->setTextFormat(Qt::PlainText);
    m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    m_pUi->m_pFaceResultPic_2->SetShowTip(QString());
    m_pUi->m_pFaceResultPic_1->SetPictureScaleOrigin(true);
    m_pUi->m_pFaceResultPic_2->SetPictureScaleOrigin(true);
}

CTwoObjPicsWidget::~CTwoObjPicsWidget() = default;

void CTwoObjPicsWidget::ShowMultiFacePics(unsigned int /*cameraID*/, const tessel::AlarmPictureBufferInfo& picture,
                                          const QString& /*first*/, const QString& second)
{
    m_pUi->m_pLable_Name->setText(second);
    const std::size_t rects = picture.vecRects.size();
    if (rects == 0)
    {
        TLOG_ERROR(kLogCategory, "TwoFacePics ShowMultiFacePics PicBuffer number <= 1 .");
        return;
    }
    m_pUi->m_pFaceResultPic_1->ShowPictureByBuffer(picture.pPicData, picture.uiPicLen, picture.vecRects[0]);
    if (rects == 1)
    {
        m_pUi->m_pFaceResultPic_2->hide();
    }
    else
    {
        m_pUi->m_pFaceResultPic_2->show();
        m_pUi->m_pFaceResultPic_2->ShowPictureByBuffer(picture.pPicData, picture.uiPicLen, picture.vecRects[1]);
    }
    m_bShown = true;
}

void CTwoObjPicsWidget::ClearAlarmPics()
{
    m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    m_bShown = false;
}
} // namespace Tessel
