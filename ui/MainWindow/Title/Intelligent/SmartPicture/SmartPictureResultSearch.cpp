// A result picture as the next search picture: its targets as the device finds them become the thumbnails of
// the search-picture list, as for a local picture.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchPictureList.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/ConfigCapXML.h>
#include <Cravel/HumanRecognitionTargetsListXML.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

namespace
{
enum class Source
{
    None,
    Human,
    Face,
    Library,
};

QString LibraryError()
{
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetErrorInfoByCode(1, static_cast<int>(DAXO_GetLastError())) : QString();
}
} // namespace

int CSmartPictureWnd::ResultPictureSource(bool secondSearch) const
{
    if (m_nSearchKind == 3)
    {
        return static_cast<int>(Source::Human);
    }
    if (m_nSearchKind != 0)
    {
        return static_cast<int>(Source::None);
    }
    const bool orvix = m_capFaceDataLibrary.supportCaptureSearchByORVIX;
    if (m_nFaceSearchMode == 0 || m_nFaceSearchMode == 2 || orvix)
    {
        return static_cast<int>(Source::Face);
    }
    if (m_nFaceSearchMode == 3 || m_nFaceSearchMode == 4 || m_nFaceSearchMode == 5)
    {
        return static_cast<int>(secondSearch ? Source::Face : Source::None);
    }
    if (m_nFaceSearchMode == 1)
    {
        return static_cast<int>(Source::Library);
    }
    return static_cast<int>(Source::None);
}

bool CSmartPictureWnd::SearchByResultPicture(unsigned int key, int source)
{
    const tessel::LoginParam login = CurrentLogin();
    unsigned char* downloaded = nullptr;
    unsigned int downloadedLength = 0;
    const unsigned char* bytes = nullptr;
    unsigned int length = 0;
    if (source == static_cast<int>(Source::Library))
    {
        const Rekmo::SubImageInfo record = m_mapResultHeads.value(key);
        bytes = record.pPicture;
        length = record.dwPictureLen;
    }
    else
    {
        const std::string url = source == static_cast<int>(Source::Human) ? m_mapHumanResults.value(key).strPictureUrl
                                                                         : m_mapFaceResults.value(key).strPictureUrl;
        if (!url.empty() &&
            tessel::CSmartImageSearchController::DownloadPicture(downloaded, downloadedLength, login, url))
        {
            bytes = downloaded;
            length = downloadedLength;
        }
    }
    OxelGUIToolkit::CPicLabelList* list = ui.m_pFrame_PictureFace;
    list->DelPics(m_listSearchPicKeys);
    Tessel::MakeRoomForSearchPictures(list, 0);
    m_listSearchPicKeys.clear();
    m_imgSearchPicture = QImage();
    if (bytes == nullptr || length == 0 || !m_imgSearchPicture.loadFromData(bytes, static_cast<int>(length)))
    {
        FreeCapPicBuffer(downloaded);
        ShowNotice(QFrame::tr("Select picture failed."), false);
        return false;
    }
    const int userID = m_pCurrentCamera != nullptr ? m_pCurrentCamera->GetUserID() : -1;
    unsigned int status = 0;
    QList<QPixmap> pictures;
    const bool human = source == static_cast<int>(Source::Human);
    Cravel::HumanRecognitionTargetsListXML humans{std::string()};
    Cravel::FCRecognitionTargetsListXML faces{std::string()};
    const bool found =
        human ? Cravel::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
                    humans, reinterpret_cast<const char*>(bytes), length, status, userID)
              : Cravel::ConfigCapXML::GetFCRecognitionTargetsList(faces, reinterpret_cast<const char*>(bytes), length,
                                                                  status, userID, 1);
    if (!found)
    {
        FreeCapPicBuffer(downloaded);
        ShowNotice(QFrame::tr("Select picture failed.") + LibraryError(), false);
        return false;
    }
    if (human)
    {
        for (const Cravel::HumanRecognitionTarget& target : humans.vecTargets)
        {
            pictures.append(QPixmap::fromImage(
                GetSubFaceImage(m_imgSearchPicture, target.fX, target.fY, target.fWidth, target.fHeight)));
        }
    }
    else
    {
        for (const Cravel::FCRecognitionTarget& target : faces.vecTargets)
        {
            pictures.append(QPixmap::fromImage(
                GetSubFaceImage(m_imgSearchPicture, target.fLeft, target.fTop, target.fWidth, target.fHeight)));
        }
    }
    const int count = pictures.size();
    const int rows = count / 2 + (count % 2 != 0 ? 1 : 0);
    if (human)
    {
        const int width = static_cast<int>(list->width() * 1.2);
        list->resize(width, rows * 110 < ui.scrollArea->height() ? 250 : rows * 220);
    }
    else
    {
        list->resize(list->width(), rows * 110 < ui.scrollArea->height() ? 125 : rows * 110);
    }
    Tessel::MakeRoomForSearchPictures(list, count);
    m_listSearchPicKeys = list->AddPics(pictures);
    if (human)
    {
        m_mapSearchFaceInfo.clear();
        for (int i = 0; i < m_listSearchPicKeys.size(); ++i)
        {
            m_mapSearchFaceInfo.insert(m_listSearchPicKeys.at(i), humans.vecTargets[static_cast<std::size_t>(i)]);
        }
    }
    else
    {
        m_mapSearchFaceModelsOrvix.clear();
        for (int i = 0; i < m_listSearchPicKeys.size(); ++i)
        {
            const Cravel::FCRecognitionTarget& target = faces.vecTargets[static_cast<std::size_t>(i)];
            Rekmo::FCSubImageTarget face;
            face.fX = target.fLeft;
            face.fY = target.fTop;
            face.fWidth = target.fWidth;
            face.fHeight = target.fHeight;
            face.strModelData = target.strModelData;
            m_mapSearchFaceModelsOrvix.insert(m_listSearchPicKeys.at(i), face);
        }
    }
    list->ShowPage(1);
    FreeCapPicBuffer(downloaded);
    return true;
}

void CSmartPictureWnd::OnSignalPicButtonClicked()
{
    const unsigned int key = static_cast<unsigned int>(ui.m_pFrame_PictureResult->GetButClickedPic() + 1);
    const int source = ResultPictureSource(false);
    bool run = false;
    if (source == static_cast<int>(Source::Human))
    {
        run = true;
    }
    else if (source == static_cast<int>(Source::Face))
    {
        run = m_mapFaceResults.contains(key);
    }
    else if (source == static_cast<int>(Source::Library))
    {
        run = m_mapResultHeads.contains(key);
    }
    if (run)
    {
        if (!SearchByResultPicture(key, source))
        {
            return;
        }
        ui.m_pFrame_PictureFace->SetPicSelected(ui.m_pFrame_PictureFace->GetFirstPicLsh(), true);
        ShowNotice(QFrame::tr("It is already added to picture search condition."));
    }
    ui.m_pCheckBoxByPicture->setChecked(true);
    ui.stackedWidget->setCurrentWidget(ui.m_pPage_FaceWithPicture);
    ui.stackedWidget->show();
    ui.m_pFrame_PictureFace->show();
    ui.m_pBtn_SelectPicture->show();
    ui.label_11->show();
    ui.m_pLineEdit_PicSimilarity->show();
    ui.m_pLabelEventType->hide();
    ui.m_pComboBoxEventType->hide();
    ui.m_pCheckBoxHumanMode->setChecked(false);
    ui.m_pSearchTypeCmb->setCurrentIndex(1);
}

void CSmartPictureWnd::OnSecondSearchBtnClicked()
{
    m_vecCheckedCameras.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameras);
    tessel::ICamera* camera = m_vecCheckedCameras.isEmpty()
                                  ? nullptr
                                  : m_pCameraModel->FindCameraByCameraID(m_vecCheckedCameras.first().uiCameraID);
    if (camera == nullptr)
    {
        ShowNotice(QFrame::tr("Please select a camera."));
        return;
    }
    m_pCurrentCamera = camera;
    const unsigned int key = m_uShownResultKey;
    const int source = ResultPictureSource(true);
    if (source == static_cast<int>(Source::None) ||
        (source == static_cast<int>(Source::Face) && !m_mapFaceResults.contains(key)) ||
        (source == static_cast<int>(Source::Library) && !m_mapResultHeads.contains(key)))
    {
        return;
    }
    SearchByResultPicture(key, source);
}

void CSmartPictureWnd::OnChangePicture()
{
    ui.m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    QPixmap picture;
    if (m_bShowSearchPicture)
    {
        if (m_pSearchPicBuffer != nullptr && m_uSearchPicLength > 0)
        {
            picture.loadFromData(reinterpret_cast<const uchar*>(m_pSearchPicBuffer), m_uSearchPicLength);
        }
    }
    else
    {
        const Rekmo::SubImageInfo record = m_mapResultHeads.value(static_cast<unsigned int>(m_nSelectedPicIndex));
        if (record.pPicture != nullptr && record.dwPictureLen > 0)
        {
            picture.loadFromData(record.pPicture, record.dwPictureLen);
        }
    }
    if (!picture.isNull())
    {
        ui.m_pFrameBigPicture->SetPixmap(
            picture.scaled(ui.m_pFrameBigPicture->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), QPixmap());
        m_pixBigPicture = picture;
    }
    m_bShowSearchPicture = !m_bShowSearchPicture;
}
