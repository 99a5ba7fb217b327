// A clicked result in detail: its picture enlarged with the target rectangle, one line of text under it and
// its recording in the playback window; a face comparison result shows the capture beside the library face.
// The downloads of a click are synchronous: each gives up after a few seconds.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/Public/PublicWidget/DataTransPublic.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <cstring>

namespace
{
constexpr int kChineseLanguage = 1;
const QString kTwoBlanks = QStringLiteral("  ");

bool IsChinese()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientLanguage() ==
           kChineseLanguage;
}

Tessel::CDataTransPublic* Trans()
{
    return Tessel::CDataTransPublic::Instance();
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// A downloaded picture: the bytes stay until the object goes.
struct Downloaded
{
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    Downloaded() = default;
    Downloaded(const Downloaded&) = delete;
    Downloaded& operator=(const Downloaded&) = delete;
    ~Downloaded() { Release(); }
    bool Get(const std::string& url, const tessel::LoginParam& login)
    {
        Release();
        return !url.empty() && tessel::CSmartImageSearchController::DownloadPicture(buffer, length, login, url);
    }
    void Release()
    {
        CSmartPictureWnd::FreeCapPicBuffer(buffer);
        buffer = nullptr;
        length = 0;
    }
    QPixmap Decode() const
    {
        QPixmap picture;
        if (buffer != nullptr && length > 0)
        {
            picture.loadFromData(buffer, length);
        }
        return picture;
    }
};
} // namespace

bool CSmartPictureWnd::ResultCamera(int channel, tessel::ICamera*& camera)
{
    camera = nullptr;
    if (m_vecSearchCameras.size() == 1)
    {
        camera = m_vecSearchCameras.front();
        return true;
    }
    for (tessel::ICamera* candidate : m_vecSearchCameras)
    {
        const int converted = DAXO_SDKChannelToORVIX(candidate->GetUserID(), candidate->GetChannelNo(), 1);
        if (converted == -1)
        {
            ShowNotice(QFrame::tr("%1").arg(DAXO_GetLastError()));
            return false;
        }
        if (converted == channel)
        {
            camera = candidate;
            return true;
        }
    }
    return true;
}

void CSmartPictureWnd::ShowOnePicture(const QPixmap& picture, const float* rect)
{
    if (rect != nullptr)
    {
        ui.m_pFrameBigPicture->SetPictureRect(rect[0], rect[1], rect[2], rect[3]);
    }
    ui.m_pFrameBigPicture->SetPixmap(
        picture.scaled(ui.m_pFrameBigPicture->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), QPixmap());
    m_pixBigPicture = picture;
}

void CSmartPictureWnd::OnMoreBtnClicked()
{
    CFaceContrastSearchMoreDlg dialog(this);
    dialog.ShowFaceContrastResult(m_moreInfo);
    dialog.exec();
}

void CSmartPictureWnd::OnPictrueClicked(unsigned int uLsh)
{
    if (!m_listResultKeys.contains(uLsh))
    {
        return;
    }
    switch (m_nSearchKind)
    {
    case 0:
        switch (m_nFaceSearchMode)
        {
        case 0:
        case 1:
            // The road the search ran decides: the library's own protocol keeps picture records.
            if (m_bSearchByDeviceInterface)
            {
                ShowFaceResult(uLsh);
            }
            else
            {
                ShowLibraryResult(uLsh, true);
            }
            break;
        case 3:
        case 4:
        case 5:
            ShowFaceResult(uLsh);
            break;
        case 2:
            ShowComparisonResult(uLsh);
            break;
        default:
            break;
        }
        break;
    case 1:
        ShowLibraryResult(uLsh, false);
        break;
    case 2:
        ShowLibraryResult(uLsh, true);
        break;
    case 3:
        ShowHumanResult(uLsh);
        break;
    default:
        break;
    }
}

void CSmartPictureWnd::ShowLibraryResult(unsigned int key, bool withRect)
{
    const auto found = m_mapResultHeads.constFind(key);
    if (found == m_mapResultHeads.constEnd() || key == m_uShownResultKey)
    {
        return;
    }
    const Rekmo::SubImageInfo& record = found.value();
    m_nSelectedPicIndex = static_cast<int>(key);
    QPixmap picture;
    if (record.pPicture != nullptr && record.dwPictureLen > 0 &&
        picture.loadFromData(record.pPicture, record.dwPictureLen))
    {
        m_uShownResultKey = key;
        const float rect[4] = {record.fX, record.fY, record.fWidth, record.fHeight};
        ShowOnePicture(picture, withRect ? rect : nullptr);
        if (m_nSearchKind == 1)
        {
            ShowVehicleLine(key);
        }
    }
    ui.m_pFrame_BigPicture->SetPlaybackParams(SearchedCamera(), {record.pRecordFile});
}

void CSmartPictureWnd::ShowVehicleLine(unsigned int key)
{
    // A vehicle result names its camera and plate in every language: the picture alone does not tell vehicles
    // apart. The plate is the tile's caption.
    const int index = m_listResultKeys.indexOf(key);
    const QString plate = index >= 0 && index < m_listLabelTips.size() ? m_listLabelTips.at(index) : QString();
    const tessel::ICamera* camera = SearchedCamera();
    const QString name =
        camera != nullptr ? OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) : QString();
    QString text = tr("Camera:") + name;
    if (!plate.isEmpty())
    {
        // On a row of its own in the narrow detail column.
        text += kTwoBlanks + QLatin1Char('\n') + tr("Plate No.:") + plate;
    }
    // The line wraps in the detail column instead of widening it over the result list.
    ui.m_pLabelHumanMode->setWordWrap(true);
    ui.m_pLabelHumanMode->show();
    ui.m_pLabelHumanMode->SetText(text);
}

void CSmartPictureWnd::ShowFaceResult(unsigned int key)
{
    const auto found = m_mapFaceResults.constFind(key);
    if (found == m_mapFaceResults.constEnd() || key == m_uShownResultKey)
    {
        return;
    }
    const Rekmo::FCImageInfo record = found.value();
    ui.m_pLabelHumanMode->show();
    ui.m_pLabelHumanMode->SetText(QString());
    if (m_pCurrentCamera == nullptr)
    {
        return;
    }
    const tessel::LoginParam login = CurrentLogin();
    m_nSelectedPicIndex = static_cast<int>(key);
    Downloaded capture;
    capture.Get(record.strPictureUrl, login);
    const QPixmap picture = capture.Decode();
    if (picture.isNull())
    {
        return;
    }
    m_uShownResultKey = key;
    const float rect[4] = {record.fX, record.fY, record.fWidth, record.fHeight};
    ShowOnePicture(picture, rect);
    tessel::ICamera* camera = nullptr;
    if (!ResultCamera(record.iChannelNo, camera))
    {
        return;
    }
    const QString name =
        camera != nullptr ? OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) : QString();
    QString text = tr("Camera:") + name;
    if (IsChinese())
    {
        text += kTwoBlanks + Trans()->GetGenderTrans(record.strGender) + kTwoBlanks +
                Trans()->GetAgeGroupTrans(record.strAgeGroup) + kTwoBlanks + Trans()->GetGlassTrans(record.strGlasses) +
                kTwoBlanks + Trans()->GetSmileTrans(record.strSmile) + kTwoBlanks +
                Trans()->GetMaskTrans(record.strMask);
    }
    ui.m_pLabelHumanMode->SetText(text);
    capture.Release();
    ui.m_pFrame_BigPicture->SetPlaybackParams(camera, {record.struHead.pRecordFile});
}

void CSmartPictureWnd::ShowComparisonResult(unsigned int key)
{
    const auto found = m_mapFaceResults.constFind(key);
    if (found == m_mapFaceResults.constEnd() || key == m_uShownResultKey)
    {
        return;
    }
    const Rekmo::FCImageInfo record = found.value();
    if (m_capFaceDataLibrary.bComparisonDialog)
    {
        if (m_pFaceContrastDlg == nullptr)
        {
            m_pFaceContrastDlg = new Tessel::CSearchFaceContrastDlg(this);
        }
        if (m_pCurrentCamera == nullptr)
        {
            return;
        }
        m_pFaceContrastDlg->SetLoginCfg(CurrentLogin());
        m_pFaceContrastDlg->SetFaceContrastMatchStruct(record);
        if (record.vecMatches.empty())
        {
            OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("No Match Result."), this, false,
                                                                                false, false);
            return;
        }
        m_pFaceContrastDlg->ShowFaceContrastResult();
        m_pFaceContrastDlg->exec();
        return;
    }

    ui.m_pLabelHumanMode->show();
    ui.m_pMoreBtn->show();
    ClearBigPicture();
    // The frame is empty now: maximising must not bring back the previous result's pictures.
    m_pixBigPicture = QPixmap();
    m_pixSecondPicture = QPixmap();
    ui.m_pLabelHumanMode->SetText(QString());
    if (m_pCurrentCamera == nullptr)
    {
        return;
    }
    const tessel::LoginParam login = CurrentLogin();
    m_nSelectedPicIndex = static_cast<int>(key);
    Downloaded capture;
    capture.Get(record.strPictureUrl.empty() && !record.strFacePictureUrl.empty() ? record.strFacePictureUrl
                                                                                  : record.strPictureUrl,
                login);
    if (record.vecMatches.empty())
    {
        return;
    }
    const Rekmo::FCMatchInfo& match = record.vecMatches.front();
    Downloaded library;
    library.Get(match.strPicUrl, login);

    delete[] m_pCapturePicBuffer;
    delete[] m_pLibraryPicBuffer;
    m_pCapturePicBuffer = new char[std::max(1u, capture.length)];
    m_pLibraryPicBuffer = new char[std::max(1u, library.length)];
    if (capture.length > 0)
    {
        std::memcpy(m_pCapturePicBuffer, capture.buffer, capture.length);
    }
    if (library.length > 0)
    {
        std::memcpy(m_pLibraryPicBuffer, library.buffer, library.length);
    }
    m_moreInfo = FaceConstrastMoreInfo();
    m_moreInfo.pSnapPicture = reinterpret_cast<unsigned char*>(m_pCapturePicBuffer);
    m_moreInfo.nSnapPictureLen = capture.length;
    m_moreInfo.pLibPicture = reinterpret_cast<unsigned char*>(m_pLibraryPicBuffer);
    m_moreInfo.nLibPictureLen = library.length;
    m_uShownResultKey = key;

    const auto fillTexts = [&]
    {
        m_moreInfo.strSnapTime = Utf8(UtctimeToLocaltime(record.strSnapTime));
        m_moreInfo.strSimilarity = Utf8(match.strSimilarity);
        m_moreInfo.strAgeGroup = Utf8(record.strAgeGroup);
        m_moreInfo.strGlasses = Utf8(record.strGlasses);
        m_moreInfo.strSnapGender = Utf8(record.strGender);
        m_moreInfo.strSmile = Utf8(record.strSmile);
        m_moreInfo.strMask = Utf8(record.strMask);
        m_moreInfo.strName = Utf8(match.strName);
        m_moreInfo.strGender = Utf8(match.strGender);
        m_moreInfo.strProvince = Utf8(match.strProvince);
        m_moreInfo.strCity = Utf8(match.strCity);
        m_moreInfo.strBirthday = Utf8(match.strBirthday);
        m_moreInfo.strCertificateType = Utf8(match.strCertificateType);
        m_moreInfo.strCertificateNumber = Utf8(match.strCertificateNumber);
        m_moreInfo.strFaceLibName = Utf8(match.strFaceLibName);
        m_moreInfo.strThreshold = QString::number(match.uiThreshold);
        m_moreInfo.strPhone = OxelGUIToolkit::ConvertToUnicode(match.strPhone.c_str());
        m_moreInfo.vecCustomFields = match.vecCustomFields;
    };

    const QPixmap first = capture.Decode();
    const QPixmap second = library.Decode();
    if (first.isNull() || second.isNull())
    {
        fillTexts();
        return;
    }
    ui.m_pFrameBigPicture->SetPictureRect(record.fX, record.fY, record.fWidth, record.fHeight);
    const QSize half(ui.m_pFrameBigPicture->width() / 2, ui.m_pFrameBigPicture->height());
    ui.m_pFrameBigPicture->SetPixmap(first.scaled(half, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                     second.scaled(half, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_pixBigPicture = first;
    m_pixSecondPicture = second;

    tessel::ICamera* camera = nullptr;
    if (!ResultCamera(record.iChannelNo, camera))
    {
        return;
    }
    const QString name =
        camera != nullptr ? OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) : QString();
    QString text = tr("Camera:") + name;
    if (IsChinese())
    {
        text += kTwoBlanks + tr("Name:") + Utf8(match.strName) + kTwoBlanks + tr("Phone Number:") +
                OxelGUIToolkit::ConvertToUnicode(match.strPhone.c_str()) + kTwoBlanks +
                Trans()->GetGenderTrans(record.strGender) + kTwoBlanks + Trans()->GetAgeGroupTrans(record.strAgeGroup) +
                kTwoBlanks + Trans()->GetGlassTrans(record.strGlasses) + QStringLiteral(" ") +
                Trans()->GetSmileTrans(record.strSmile) + QStringLiteral(" ") + Trans()->GetMaskTrans(record.strMask);
    }
    text += kTwoBlanks + tr("Similarity:") + Utf8(match.strSimilarity);
    ui.m_pLabelHumanMode->SetText(text);
    fillTexts();
    m_moreInfo.strCameraName = name;
    capture.Release();
    library.Release();
    ui.m_pFrame_BigPicture->SetPlaybackParams(camera, {record.struHead.pRecordFile});
}

void CSmartPictureWnd::ShowHumanResult(unsigned int key)
{
    const auto found = m_mapHumanResults.constFind(key);
    if (found == m_mapHumanResults.constEnd() || m_pCurrentCamera == nullptr)
    {
        return;
    }
    const Rekmo::HumanImageInfo record = found.value();
    const tessel::LoginParam login = CurrentLogin();
    m_nSelectedPicIndex = static_cast<int>(key);
    Downloaded download;
    download.Get(record.strPictureUrl, login);
    const QPixmap picture = download.Decode();
    if (!picture.isNull())
    {
        m_uShownResultKey = key;
        m_pixBigPicture = picture;
        QString attributes = Trans()->GetAgeGroupTrans(record.strAgeGroup) + QStringLiteral(" ") +
                             Trans()->GetGenderTrans(record.strGender) + QStringLiteral(" ") +
                             Trans()->GetGlassTrans(record.strGlasses) + QStringLiteral(" ") +
                             Trans()->GetJacetColorTrans(record.strTopsColor) + QStringLiteral(" ") +
                             Trans()->GetBagTrans(record.strBag) + QStringLiteral(" ") +
                             Trans()->GetRideTrans(record.strRiding);
        if (ui.m_pCheckBoxByPicture->isChecked())
        {
            attributes += kTwoBlanks + tr("Similarity:") + QString::number(record.uiSimilarity);
        }
        int channel = record.iChannelNo;
        if (m_vecSearchCameras.size() == 1)
        {
            const tessel::ICamera* camera = m_vecSearchCameras.front();
            channel = DAXO_SDKChannelToORVIX(camera->GetUserID(), camera->GetChannelNo(), 1);
        }
        QString text = tr("Camera:") + QString::number(channel);
        if (IsChinese())
        {
            text += kTwoBlanks + attributes;
        }
        ui.m_pLabelHumanMode->show();
        ui.m_pLabelHumanMode->SetText(text);
        const Rekmo::SubImageInfo& head = record.struHead;
        const float rect[4] = {head.fX, head.fY, head.fWidth, head.fHeight};
        ShowOnePicture(picture, rect);
    }
    download.Release();
    tessel::ICamera* camera = nullptr;
    if (!ResultCamera(record.iChannelNo, camera))
    {
        return;
    }
    ui.m_pFrame_BigPicture->SetPlaybackParams(camera, {record.struHead.pRecordFile});
}
