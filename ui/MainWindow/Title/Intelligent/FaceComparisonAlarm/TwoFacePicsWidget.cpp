#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/LabelTextColour.h"

#include "ui_TwoFacePicsWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtGui/QPalette>

namespace Tessel
{
namespace
{
constexpr int kChineseLanguage = 1;
constexpr int kMarkSize = 60;
const char kFailStyle[] = "border-image:url(:/Tessel/Icon/Images/Public/Icon/ContrastFaile60.png);";
const char kSuccessStyle[] = "border-image: url(:/Tessel/Icon/Images/Public/Icon/ContrastSuccessful60.png);";
const tessel::AlarmPictureRect kWholePicture{0.0F, 0.0F, 1.0F, 1.0F};

QString Text(const std::string& bytes)
{
    return OxelGUIToolkit::ConvertToUnicode(bytes.c_str(), nullptr);
}

// "Prefix:value", or nothing when the value is empty.
QString Prefixed(const QString& prefix, const QString& value)
{
    return value.isEmpty() ? QString() : prefix + QStringLiteral(":") + value;
}
} // namespace

CTwoFacePicsWidget::CTwoFacePicsWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CTwoFacePicsWidget>())
{
    InitFaceAlarmResources();
    m_pUi->setupUi(this);
    if (objectName().isEmpty())
    {
        setObjectName(QStringLiteral("CTwoFacePicsWidget"));
    }
    // Names and result texts come from devices.
    for (QLabel* label : {m_pUi->m_pLable_Name, m_pUi->m_pLable_FDName, m_pUi->m_pLable_Time, m_pUi->m_pLable_Camera,
                          m_pUi->m_pLabelPromtSucc, m_pUi->m_pLabel_Similar})
    {
        label->setTextFormat(Qt::PlainText);
    }
    m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    m_pUi->m_pFaceResultPic_2->SetShowTip(QString());
    m_pUi->m_pFaceResultPic_1->SetPictureScaleOrigin(true);
    m_pUi->m_pFaceResultPic_2->SetPictureScaleOrigin(true);
    connect(m_pUi->btnMore, &QPushButton::clicked, this, &CTwoFacePicsWidget::SignalBtnMoreClick);
    m_pUi->frame->hide();
    m_pUi->btnMore->hide();
    m_pMark = new QFrame(this);
    m_pMark->setObjectName(QStringLiteral("m_pContrastMark"));
    m_pMark->setFixedSize(kMarkSize, kMarkSize);
    m_pMark->hide();
}

CTwoFacePicsWidget::~CTwoFacePicsWidget() = default;

void CTwoFacePicsWidget::ShowMultiFacePics(unsigned int /*cameraID*/,
                                           const std::vector<tessel::AlarmPictureBufferInfo>& pictures,
                                           const tessel::IntelAlarmInfoStruct& info, const QString& time,
                                           const QString& camera)
{
    m_stMoreInfo.struIntelAlarmInfo = info;
    m_stMoreInfo.strSnapTime = time;
    m_stMoreInfo.strCameraName = camera;
    m_pUi->m_pLable_Camera->setText(tr("Camera") + QStringLiteral(":") + camera);
    const int count = static_cast<int>(pictures.size());
    m_iPicCount = count;
    m_pUi->m_pLable_Time->setText(time.isEmpty() ? time : tr("Snaped Time") + QStringLiteral(":") + time);
    if (count >= 1)
    {
        m_pUi->m_pFaceResultPic_1->ShowPictureByBuffer(pictures[0].pPicData, pictures[0].uiPicLen, kWholePicture);
    }
    else
    {
        m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    }
    if (count >= 2)
    {
        m_pUi->m_pFaceResultPic_2->ShowPictureByBuffer(pictures[1].pPicData, pictures[1].uiPicLen, kWholePicture);
    }
    else
    {
        m_pUi->m_pFaceResultPic_2->SetShowTip(QString());
    }
    if (OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientLanguage() ==
        kChineseLanguage)
    {
        m_pUi->btnMore->show();
    }
    if (count == 1)
    {
        m_stMoreInfo.bContrastSuccess = false;
        m_pMark->setStyleSheet(QString::fromLatin1(kFailStyle));
        m_pUi->m_pFaceResultPic_2->SetEmpityPicture();
    }
    else if (count >= 2)
    {
        m_stMoreInfo.bContrastSuccess = true;
        m_pMark->setStyleSheet(QString::fromLatin1(kSuccessStyle));
    }
    PlaceMark();
    m_pUi->frame->show();
    if (count == 1)
    {
        m_pUi->m_pLabel_Similar->hide();
        m_pUi->m_pLabelPromtSucc->show();
        SetLabelTextColour(m_pUi->m_pLabelPromtSucc, Qt::red);
        const QString result = Text(info.strCompareResult);
        m_pUi->m_pLabelPromtSucc->setText(result.isEmpty() ? tr("Unrecognized") : result);
        SetLabelTextColour(m_pUi->m_pLabel_Similar, Qt::red);
        m_pUi->m_pLabel_Recognize->hide();
        m_pUi->frame->setMinimumWidth(0);
    }
    else if (count >= 2)
    {
        m_pUi->m_pLabelPromtSucc->hide();
        m_pUi->m_pLabel_Similar->show();
        SetLabelTextColour(m_pUi->m_pLabel_Similar, Qt::green);
        m_pUi->m_pLabel_Similar->setText(Text(info.strSimilarity) + QStringLiteral("%"));
        m_pUi->m_pLabel_Similar->setMinimumWidth(m_pUi->m_pLabel_Similar->sizeHint().width());
        m_pUi->m_pLabel_Recognize->setText(tr("Similarity"));
        m_pUi->m_pLabel_Recognize->setMinimumWidth(m_pUi->m_pLabel_Recognize->sizeHint().width());
        m_pUi->m_pLabel_Recognize->show();
        // A narrow tile takes its room from the pictures, not from the similarity.
        m_pUi->frame->setMinimumWidth(m_pUi->frame->layout()->minimumSize().width());
    }
    m_pUi->m_pLable_Name->show();
    m_pUi->m_pLable_Name->setText(Prefixed(tr("Name"), Text(info.strName)));
    if (count == 1)
    {
        m_pUi->m_pLable_FDName->hide();
    }
    else if (count >= 2)
    {
        m_pUi->m_pLable_FDName->show();
        m_pUi->m_pLable_FDName->setText(Prefixed(tr("Face Picture Library Name"), Text(info.strFDName)));
    }
    // A tile is narrow: each text has a row of the tile's width and wraps there; the whole text is the tool tip.
    for (QLabel* label : {m_pUi->m_pLable_Name, m_pUi->m_pLable_FDName, m_pUi->m_pLable_Time, m_pUi->m_pLable_Camera,
                          m_pUi->m_pLabelPromtSucc})
    {
        label->setToolTip(label->text());
    }
    m_bShown = true;
}

void CTwoFacePicsWidget::ClearAlarmPics()
{
    m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    m_bShown = false;
}

TwoFacePicsMoreInfo CTwoFacePicsWidget::GetMoreInfo()
{
    m_stMoreInfo.pSnapPicBuf = m_pUi->m_pFaceResultPic_1->GetPicBuffer(m_stMoreInfo.nSnapPicLen);
    m_stMoreInfo.pLibPicBuf = m_pUi->m_pFaceResultPic_2->GetPicBuffer(m_stMoreInfo.nLibPicLen);
    return m_stMoreInfo;
}

void CTwoFacePicsWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_iPicCount == 1)
    {
        m_pUi->m_pFaceResultPic_2->setStyleSheet(QStringLiteral("border-image:white;"));
        SetLabelTextColour(m_pUi->m_pLabel_Similar, Qt::red);
        m_pMark->setStyleSheet(QString::fromLatin1(kFailStyle));
        m_pUi->m_pFaceResultPic_2->SetEmpityPicture();
    }
    else if (m_iPicCount >= 2)
    {
        SetLabelTextColour(m_pUi->m_pLabel_Similar, Qt::green);
        m_pMark->setStyleSheet(QString::fromLatin1(kSuccessStyle));
    }
    PlaceMark();
}

void CTwoFacePicsWidget::PlaceMark()
{
    const QWidget* left = m_pUi->m_pFaceResultPic_1;
    m_pMark->move(left->x() + left->width() - kMarkSize / 2, left->height() - kMarkSize);
    m_pMark->show();
    m_pMark->raise();
}
} // namespace Tessel
