#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"

#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"
#include "ui_SearchFaceContrastDlg.h"

#include "logical/Common/DeviceUrl.h"

#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/Label.h>

#include <QtCore/QDateTime>
#include <QtCore/QDebug>

Tessel::CFaceDataPublic g_FDPublic;

namespace Tessel
{
namespace
{
constexpr int kThumbnails = 5;
constexpr int kNoCity = 100;
// The dialog fetches up to seven pictures one after another on the GUI thread: an unreachable device must not
// hold the window for the client's whole bound per picture.
constexpr unsigned int kDownloadTimeoutMs = 3000;
const char kNoBorder[] = "QLabel{ border: none;}";
const char kRedBorder[] = "QLabel{  border: 1px solid; border-color: rgb(213, 65, 65);}";

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

int Decimal(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

CSearchFaceContrastDlg::CSearchFaceContrastDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_SearchFaceContrastDlg>())
{
    m_pFaceDataPublic = new CFaceDataPublic(this);
    m_pFaceDataPublic->InitProvinceCityMap();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    GetBottomBar()->hide();
    for (int number = 1; number <= kThumbnails; ++number)
    {
        connect(Thumbnail(number), &OxelGUIToolkit::CLabel::SignalMouseClicked, this,
                &CSearchFaceContrastDlg::OnPicWndContrastFaceSelectChanged);
    }
    // Device texts are plain text.
    for (QLabel* label : {m_pUi->m_pLabelCustomFields1, m_pUi->m_pLabelSimilarity, m_pUi->m_pLabelSnapTime})
    {
        label->setTextFormat(Qt::PlainText);
    }
    resize(888, 635);
}

CSearchFaceContrastDlg::~CSearchFaceContrastDlg() = default;

OxelGUIToolkit::CLabel* CSearchFaceContrastDlg::Thumbnail(int number) const
{
    switch (number)
    {
    case 1:
        return m_pUi->m_pFaceResultPic_1;
    case 2:
        return m_pUi->m_pFaceResultPic_2;
    case 3:
        return m_pUi->m_pFaceResultPic_3;
    case 4:
        return m_pUi->m_pFaceResultPic_4;
    case 5:
        return m_pUi->m_pFaceResultPic_5;
    default:
        return nullptr;
    }
}

void CSearchFaceContrastDlg::SetLoginCfg(const tessel::LoginParam& login)
{
    m_strUserName = login.strUserName;
    m_strPassword = login.strPassword;
    m_login = login;
}

void CSearchFaceContrastDlg::SetFaceContrastMatchStruct(const Rekmo::FCImageInfo& info)
{
    m_faceContrastInfo = info;
}

void CSearchFaceContrastDlg::ShowFaceContrastResult()
{
    for (int number = 1; number <= kThumbnails; ++number)
    {
        Thumbnail(number)->hide();
    }
    GetPicByUrl(m_faceContrastInfo.strFacePictureUrl);
    SetPicture(m_pUi->m_pLabelSnapPic);
    const std::size_t shown = std::min<std::size_t>(m_faceContrastInfo.vecMatches.size(), kThumbnails);
    for (std::size_t i = 0; i < shown; ++i)
    {
        GetPicByUrl(m_faceContrastInfo.vecMatches[i].strPicUrl);
        SetPicture(Thumbnail(static_cast<int>(i) + 1));
    }
    ShowImageInfor(1);
}

void CSearchFaceContrastDlg::GetPicByUrl(std::string url)
{
    m_picBuffer = Cravel::StruPicBuff();
    unsigned int status = 0;
    const int handle = NET_HTTPCLIENT_Create();
    if (handle < 0)
    {
        return;
    }
    // The device's user name and password go to the device only.
    tessel::LoginParam login = m_login;
    login.strUserName = m_strUserName;
    login.strPassword = m_strPassword;
    const bool atDevice = tessel::IsDeviceUrl(url, login);
    if ((!atDevice || NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_AUTH, m_strUserName.data(),
                                              static_cast<unsigned int>(m_strUserName.size()), m_strPassword.data(),
                                              static_cast<unsigned int>(m_strPassword.size()))) &&
        NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_GET, nullptr, 0, nullptr, 0) &&
        NET_HTTPCLIENT_SetParam(handle, NET_HTTPCLIENT_PARAM_TIMEOUT, &kDownloadTimeoutMs, sizeof(kDownloadTimeoutMs),
                                nullptr, 0))
    {
        Cravel::FaceContrastSearchResultCfg::GetPicByUrl(url, handle, status, m_picBuffer);
    }
    NET_HTTPCLIENT_Destroy(handle);
}

void CSearchFaceContrastDlg::SetPicture(OxelGUIToolkit::CLabel* label)
{
    if (label == nullptr)
    {
        return;
    }
    label->show();
    QPixmap picture;
    if (m_picBuffer.pBuffer == nullptr || m_picBuffer.dwBufferLen == 0 ||
        !picture.loadFromData(m_picBuffer.pBuffer.get(), m_picBuffer.dwBufferLen))
    {
        qDebug() << "Load Image data failed.";
        // The label must not go on showing another person's face beside this one's data.
        label->clear();
        return;
    }
    label->setPixmap(picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CSearchFaceContrastDlg::ShowImageInfor(int number)
{
    const int index = number - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= m_faceContrastInfo.vecMatches.size())
    {
        return;
    }
    const Rekmo::FCMatchInfo& match = m_faceContrastInfo.vecMatches[static_cast<std::size_t>(index)];
    GetPicByUrl(match.strPicUrl);
    SetPicture(m_pUi->m_pConstractPic);

    const QDateTime snap =
        QDateTime::fromString(Utf8(m_faceContrastInfo.strSnapTime), QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    const QString snapTime = snap.isValid() ? snap.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
    QString gender;
    if (match.strGender == "male")
    {
        gender = tr("Male");
    }
    else if (!match.strGender.empty())
    {
        gender = tr("FeMale");
    }
    int province = Decimal(match.strProvince);
    int city = match.strCity.empty() ? kNoCity : Decimal(match.strCity);
    if (match.strProvince.empty())
    {
        province = kNoCity;
        city = kNoCity;
    }
    const QDate birthday = QDate::fromString(Utf8(match.strBirthday), QStringLiteral("yyyy-MM-dd"));

    m_pUi->m_pLabelSnapTime->setText(snapTime);
    m_pUi->m_pLabelName->setText(Utf8(match.strName));
    m_pUi->m_pLabelGender->setText(gender);
    m_pUi->m_pLabelProvince->setText(m_pFaceDataPublic->GetLocalName(province, city));
    m_pUi->m_pLabelBirthday->setText(birthday.isValid() ? birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    m_pUi->m_pLabelCertificateType->setText(m_pFaceDataPublic->GetCertificateType(match.strCertificateType));
    m_pUi->m_pLabelCertificateNumber->setText(Utf8(match.strCertificateNumber));
    m_pUi->m_pLabelthresholdValue->setText(QString::number(match.uiThreshold));
    m_pUi->m_pLabelFaceLibraryName->setText(Utf8(match.strFaceLibName));
    m_pUi->m_pLabelSimilarity->setText(Utf8(match.strSimilarity));
    ShowExtendInfo(index);
}

void CSearchFaceContrastDlg::ShowExtendInfo(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_faceContrastInfo.vecMatches.size())
    {
        return;
    }
    const std::vector<Rekmo::FCCustomField>& fields =
        m_faceContrastInfo.vecMatches[static_cast<std::size_t>(index)].vecCustomFields;
    QLabel* names[2] = {m_pUi->m_pLabelCustomFields1, m_pUi->m_pLabelCustomFields2};
    QLabel* values[2] = {m_pUi->m_pLabelCustomFieldsValue1, m_pUi->m_pLabelCustomFieldsValue2};
    const auto showPair = [&](int pair, const Rekmo::FCCustomField* field)
    {
        names[pair]->setVisible(field != nullptr);
        values[pair]->setVisible(field != nullptr);
        if (field != nullptr)
        {
            names[pair]->setText(Utf8(field->strName));
            values[pair]->setText(Utf8(field->strValue));
        }
    };
    if (fields.size() >= 3)
    {
        return;
    }
    std::vector<const Rekmo::FCCustomField*> used;
    for (const Rekmo::FCCustomField& field : fields)
    {
        if (field.bEnable)
        {
            used.push_back(&field);
        }
    }
    showPair(0, used.empty() ? nullptr : used[0]);
    showPair(1, used.size() < 2 ? nullptr : used[1]);
}

void CSearchFaceContrastDlg::ClearAlarmPicBorder()
{
    for (int number = 1; number <= kThumbnails; ++number)
    {
        Thumbnail(number)->setStyleSheet(QString::fromLatin1(kNoBorder));
    }
}

void CSearchFaceContrastDlg::OnPicWndContrastFaceSelectChanged()
{
    ClearAlarmPicBorder();
    for (int number = 1; number <= kThumbnails; ++number)
    {
        if (sender() == Thumbnail(number))
        {
            m_nSelectedFace = number;
            Thumbnail(number)->setStyleSheet(QString::fromLatin1(kRedBorder));
        }
    }
    ShowImageInfor(m_nSelectedFace);
}

void CSearchFaceContrastDlg::ClickedOKBtn()
{
    accept();
}
} // namespace Tessel
