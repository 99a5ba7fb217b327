#include "ui/AlarmEvent/FaceContrastDlg.h"

#include "ui/AlarmEvent/AlarmMetaTypes.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui_FaceContrastDlg.h"
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtCore/QModelIndex>
#include <QtWidgets/QPushButton>

#include <string>

namespace Tessel
{
namespace
{
constexpr int kNoHandle = -1;
constexpr unsigned int kNoCloudCamera = static_cast<unsigned int>(-1);
const char* const kPictureStyle = "background-color: rgb(225, 225, 225);";

QString Unicode(const std::string& text)
{
    return OxelGUIToolkit::ConvertToUnicode(text.c_str());
}
} // namespace

CFaceContrastDlg::CFaceContrastDlg(CAlarmModel* model, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::FaceContrastDlg>()),
      m_pAlarmModel(model)
{
    RegisterAlarmMetaTypes();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    SetCancelBtnVisible(false);
    resize(900, 640);
    for (CAlarmPictureWnd* picture : {m_pUi->m_pSnapPic, m_pUi->m_pConstractPic})
    {
        picture->SetPicStyleSheet(QString::fromLatin1(kPictureStyle));
        picture->SetPictureScaleOrigin(true);
    }
}

CFaceContrastDlg::~CFaceContrastDlg() = default;

void CFaceContrastDlg::ShowFaceContrastResult(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    {
        return;
    }
    const QDateTime time =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(index.data(CAlarmModel::ROLE_TIME).toUInt()));
    m_pUi->m_pLabelSnapTime->setText(tr("Snaped Time") + ":" + time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    const QVariant intel = index.data(CAlarmModel::ROLE_INTEL_ALARM);
    if (!intel.isValid() || intel.userType() != qMetaTypeId<tessel::IntelAlarmInfoStruct>())
    {
        return;
    }
    const auto info = intel.value<tessel::IntelAlarmInfoStruct>();

    if (info.strSimilarity.empty() || info.strSimilarity == "0")
    {
        m_pUi->m_pLableSimilarity->setText(tr("No Match Result."));
    }
    else
    {
        m_pUi->m_pLableSimilarity->setText(tr("Similarity") + ":" + Unicode(info.strSimilarity) + "%");
    }

    tessel::AlarmPictureRect face;
    face.fX = info.fFaceX;
    face.fY = info.fFaceY;
    face.fWidth = info.fFaceWidth;
    face.fHeight = info.fFaceHeight;
    m_pUi->m_pSnapPic->SetPictureRectToCut(face);

    m_pUi->m_pLabelName->setText(tr("Name") + ":" + Unicode(info.strName));
    m_pUi->m_pLabelGender->setText(tr("Gender") + ":" + Unicode(info.strSex));
    m_pUi->m_pLabelProvince->setText(tr("Province") + ":" + Unicode(info.strProvince));
    m_pUi->m_pLabelBirthday->setText(tr("Date of Birth") + ":" + Unicode(info.strBirthDate));
    m_pUi->m_pLabelCertificateType->setText(tr("ID Type") + ":" + Unicode(info.strCertificateType));
    m_pUi->m_pLabelCertificateNumber->setText(tr("ID No.") + ":" + Unicode(info.strCertificateNumber));
    m_pUi->m_pLabelFaceLibraryName->setText(tr("Face Picture Library Name") + ":" + Unicode(info.strFDName));
    m_pUi->m_pLabelCustomFields1->setText(Unicode(info.strExtendLine1));
    m_pUi->m_pLabelCustomFields2->setText(Unicode(info.strExtendLine2));
    const std::string threshold = info.strThreshold == "0" ? std::string() : info.strThreshold;
    m_pUi->m_pLabelthresholdValue->setText(tr("Threshold") + ":" + Unicode(threshold));

    m_bPerson = !info.strName.empty();
    UpdateAlarmPic(index.data(CAlarmModel::ROLE_LINK_CAMERA_ID).toUInt(),
                   index.data(CAlarmModel::ROLE_PICTURE_URL).toString());
    m_pUi->m_pLabelName->setVisible(m_bPerson);
    m_pUi->m_pLabelGender->setVisible(m_bPerson);
}

void CFaceContrastDlg::UpdateAlarmPic(unsigned int cameraID, QString urls)
{
    m_pUi->m_pSnapPic->SetShowConfig();
    m_pUi->m_pConstractPic->SetShowConfig();
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr || facade->GetICameraByID(cameraID) == nullptr)
    {
        return;
    }
    if (urls.isEmpty())
    {
        m_pUi->m_pSnapPic->SetShowTip(QString());
        m_pUi->m_pConstractPic->SetShowTip(QString());
        return;
    }
    const QStringList parts = urls.split(QStringLiteral("##"), Qt::KeepEmptyParts);
    m_pUi->m_pSnapPic->SetAlarmParameter(kNoHandle, OxelGUIToolkit::ConvertFromUnicode(parts.at(0)), kNoCloudCamera);
    if (parts.size() >= 2 && !parts.at(1).isEmpty())
    {
        m_pUi->m_pConstractPic->SetAlarmParameter(kNoHandle, OxelGUIToolkit::ConvertFromUnicode(parts.at(1)),
                                                  kNoCloudCamera);
    }
    else
    {
        m_pUi->m_pLableSimilarity->setText(tr("No Match Result."));
        m_pUi->m_pConstractPic->SetShowTip(QString());
    }
}

void CFaceContrastDlg::ClickedOKBtn()
{
    hide();
}
} // namespace Tessel
