// The search conditions and the search run: validation, the search record of the road, the page window and the
// worker-side wait of a page step.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/ByNamePicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/FaceSearchCapabilities.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace
{
constexpr int kPageSize = 25;
constexpr int kWaitStepMs = 500;
const char kLogCategory[] = "SmartPicture";

CSmartPictureWnd::ChooserHook& Chooser()
{
    static CSmartPictureWnd::ChooserHook hook;
    return hook;
}

// A step of one page on a road that keeps the pages either side: the current page is kept on the side stepped
// away from, the page stepped to becomes current, and the side beyond it is searched again.
template <class Record>
void StepPages(int step, std::vector<Record>& previous, std::vector<Record>& current, std::vector<Record>& next)
{
    std::vector<Record>& to = step < 0 ? previous : next;
    std::vector<Record>& from = step < 0 ? next : previous;
    from = current;
    current = to;
    to.clear();
}
} // namespace

void CSmartPictureWnd::SetChooserHook(ChooserHook hook)
{
    Chooser() = std::move(hook);
}

void CSmartPictureWnd::ShowNotice(const QString& text, bool withParent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, withParent ? this : nullptr, false, false, false);
}

void CSmartPictureWnd::ConnectPaging(bool connected)
{
    if (connected == m_bPagingConnected)
    {
        return;
    }
    if (connected)
    {
        connect(ui.m_pPageController, QOverload<unsigned int>::of(&Tessel::CPageController::SignalPageChanged), this,
                &CSmartPictureWnd::OnChangePage);
    }
    else
    {
        disconnect(ui.m_pPageController, QOverload<unsigned int>::of(&Tessel::CPageController::SignalPageChanged), this,
                   &CSmartPictureWnd::OnChangePage);
    }
    m_bPagingConnected = connected;
}

void CSmartPictureWnd::ClearBigPicture()
{
    ui.m_pFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui.m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
}

std::string CSmartPictureWnd::NewSearchID()
{
    static int counter = 0;
    const std::string now = Tamber::TimeUtil::TimeT2StrDatetime(std::time(nullptr));
    std::string id = now;
    // Two searches within one second keep apart.
    if (m_strLastSearchID.compare(0, now.size(), now) == 0)
    {
        id = now + "-" + std::to_string(++counter);
    }
    else
    {
        counter = 0;
    }
    m_strLastSearchID = id;
    return id;
}

int CSmartPictureWnd::ResultCountToShow() const
{
    if (!ui.m_pSearchNumLineEdit->isVisibleTo(const_cast<CSmartPictureWnd*>(this)) ||
        ui.m_pSearchNumLineEdit->text().isEmpty())
    {
        return -2;
    }
    return ui.m_pSearchNumLineEdit->text().toInt();
}

void CSmartPictureWnd::SetPageWindow(int page, int& position, int& maxResults) const
{
    if (page < 1)
    {
        return;
    }
    position = page == 1 ? 0 : kPageSize * page - 2 * kPageSize;
    maxResults = page == 1 ? 2 * kPageSize : 3 * kPageSize;
    const bool comparison = m_nFaceSearchMode == 2 || m_nFaceSearchMode == 4;
    if (m_nSearchKind == 0 && comparison && !m_capFaceDataLibrary.searchPositionFromZero)
    {
        position += 1;
    }
}

void CSmartPictureWnd::FreeCapPicBuffer(unsigned char* buffer)
{
    delete[] buffer;
}

std::string CSmartPictureWnd::UtctimeToLocaltime(std::string text)
{
    const std::size_t t = text.find('T');
    if (t != std::string::npos)
    {
        text[t] = ' ';
    }
    const std::size_t z = text.find('Z');
    if (z != std::string::npos)
    {
        text.erase(z, 1);
    }
    const std::size_t plus = text.find('+');
    if (plus != std::string::npos)
    {
        text.erase(plus, 6);
    }
    return text;
}

void CSmartPictureWnd::OnSearchFileStart() {}

void CSmartPictureWnd::OnReturnBtnClicked()
{
    m_bPictureExportMode = false;
    ui.m_pBtn_SelectAll->hide();
    ui.m_pBtn_Export->hide();
    ui.m_pBtn_Return->hide();
    ui.m_pBtn_PicExport->show();
    ui.m_pFrame_PictureResult->SetCheckBoxVisible(false);
}

void CSmartPictureWnd::OnSearchBtnClicked()
{
    const auto resetPaging = [this]
    {
        ConnectPaging(false);
        ui.m_pPageController->InitPageInfo(1, 0);
        ui.m_pFrame_BigPicture->InitControls();
        m_nSelectedPicIndex = 0;
        m_bNewSearch = true;
    };
    resetPaging();

    m_vecCheckedCameras.clear();
    m_vecSearchCameras.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameras);
    if (m_vecCheckedCameras.isEmpty())
    {
        ShowNotice(QFrame::tr("Please select cameras."));
        return;
    }
    tessel::ICamera* first = m_pCameraModel->FindCameraByCameraID(m_vecCheckedCameras.first().uiCameraID);
    if (first == nullptr)
    {
        ShowNotice(QFrame::tr("Please select cameras."));
        return;
    }
    m_pCurrentCamera = first;
    std::vector<tessel::ICamera*> cameras;
    for (const tessel::CameraStruct& checked : m_vecCheckedCameras)
    {
        tessel::ICamera* camera = m_pCameraModel->FindCameraByCameraID(checked.uiCameraID);
        // A camera removed since it was checked: the search would leave it out unseen.
        if (camera == nullptr)
        {
            ShowNotice(QFrame::tr("Please select cameras."));
            return;
        }
        cameras.push_back(camera);
    }
    for (const tessel::ICamera* camera : cameras)
    {
        if (camera->GetDeviceGUID() != first->GetDeviceGUID())
        {
            ShowNotice(QFrame::tr("Select a device."));
            return;
        }
    }
    m_vecSearchCameras = cameras;

    const QDateTime start = ui.m_pStartTime->dateTime();
    const QDateTime end = ui.m_pEndTime->dateTime();
    if (!(start < end))
    {
        ShowNotice(QFrame::tr("The start time can't be later than or equal to end time."));
        return;
    }
    const std::time_t startSeconds = static_cast<std::time_t>(start.toTime_t());
    const std::time_t endSeconds = static_cast<std::time_t>(end.toTime_t());
    const std::string startText = start.toString(Qt::ISODate).toStdString();
    const std::string endText = end.toString(Qt::ISODate).toStdString();

    // A new search leaves the picture export.
    OnReturnBtnClicked();
    ui.m_pFrame_PictureResult->DelAllPics();
    ClearBigPicture();
    m_listResultPixmaps.clear();
    m_listPagePixmaps.clear();
    m_pixBigPicture = QPixmap();
    ui.m_pLabelHumanMode->hide();
    resetPaging();

    GetDeviceAbility();

    const int user = m_pCurrentCamera->GetUserID();
    const std::size_t checkedCount = static_cast<std::size_t>(m_vecCheckedCameras.size());
    const QString searchType = ui.m_pSearchTypeCmb->currentData(Qt::UserRole).toString();
    const QString eventType = ui.m_pComboBoxEventType->currentData(Qt::UserRole).toString();
    if (m_nSearchKind == 0)
    {
        if (searchType == QLatin1String("Picture"))
        {
            m_nFaceSearchMode = 0;
        }
        else if (searchType == QLatin1String("EventType"))
        {
            if (eventType == QLatin1String("unlimit"))
            {
                m_nFaceSearchMode = 1;
            }
            else if (eventType == QLatin1String("faceContrast"))
            {
                m_nFaceSearchMode = 2;
                ui.m_pMoreBtn->show();
            }
            else if (eventType == QLatin1String("whiteFaceContrast"))
            {
                m_nFaceSearchMode = 4;
            }
        }
        else if (searchType == QLatin1String("Name"))
        {
            m_nFaceSearchMode = 3;
        }
        else if (searchType == QLatin1String("Facial Features"))
        {
            m_nFaceSearchMode = 5;
        }
        ui.m_pFrame_PictureResult->SetPictureButtonShow(true);
        if (m_bClassRangeDevice)
        {
            m_nFaceSearchMode = 2;
            ui.m_pBtn_PicExport->hide();
            ui.m_pFrame_PictureResult->SetPictureButtonShow(false);
        }
        else
        {
            ui.m_pBtn_PicExport->show();
        }
        unsigned int error = 0;
        if (!Cravel::FaceDataLibraryCap::GetFaceDataLibraryCapability(m_capFaceDataLibrary, error, user))
        {
            Tamber::Error::SetLastError(1, static_cast<int>(error));
        }
        else
        {
            m_bOrvixFaceSearch = m_capFaceDataLibrary.supportCaptureSearchByORVIX;
            ui.m_pBtn_CurrentPage->setVisible(m_capFaceDataLibrary.supportDataPackage);
            ui.m_pBtn_Download->setVisible(m_capFaceDataLibrary.supportDataPackage);
            ui.m_pBtn_PicExport->setVisible(m_capFaceDataLibrary.supportPictureExport);
            ui.m_pBtn_SelectAll->hide();
            ui.m_pBtn_Return->hide();
            ui.m_pBtn_Export->hide();
            ui.m_pFrame_PictureResult->SetCheckBoxVisible(false);
        }
    }

    const auto channels = [this](auto& entries)
    {
        entries.clear();
        for (const tessel::CameraStruct& checked : m_vecCheckedCameras)
        {
            entries.emplace_back();
            entries.back().iChannelNo = checked.iChannelNo;
        }
    };
    const auto resultCount = [this](int& field)
    {
        const int count = ResultCountToShow();
        if (count >= 0)
        {
            field = count;
        }
    };
    const auto selectedKey = [this](unsigned int& key)
    {
        const QList<unsigned int> selected = ui.m_pFrame_PictureFace->GetSelectedPics(nullptr);
        if (selected.isEmpty())
        {
            ShowNotice(QFrame::tr("Please select a picture at least."));
            return false;
        }
        key = selected.first();
        return true;
    };

    switch (m_nSearchKind)
    {
    case 0:
    {
        if (checkedCount > 1 && !m_capFaceDataLibrary.supportMultiChannelSearch)
        {
            ShowNotice(QFrame::tr("The device does not support multiple channels."));
            return;
        }
        m_nSearchStep = 0;
        const auto orvixDescription = [&](bool byPicture)
        {
            m_descFCRecognition = Cravel::FCRecognitionSearchDescriptionXML(std::string());
            m_descFCRecognition.strSearchID = NewSearchID();
            m_descFCRecognition.strStartTime = startText;
            m_descFCRecognition.strEndTime = endText;
            m_descFCRecognition.bByPicture = byPicture;
        };
        const auto byDevice = [&]
        {
            m_bSearchByDeviceInterface = true;
            resultCount(m_descFCRecognition.iResultsToShow);
            channels(m_descFCRecognition.vecChannels);
        };
        switch (m_nFaceSearchMode)
        {
        case 0:
        {
            unsigned int key = 0;
            if (!selectedKey(key))
            {
                return;
            }
            if (!m_capFaceDataLibrary.supportFCSearchByORVIX)
            {
                m_paramFaceSearch = Rekmo::SearchFaceImageParam();
                m_paramFaceSearch.iRes2 = -1;
                m_paramFaceSearch.iRes3 = -1;
                m_paramFaceSearch.iChannelNo = m_pCurrentCamera->GetChannelNo();
                m_paramFaceSearch.tBeginTime = startSeconds;
                m_paramFaceSearch.tEndTime = endSeconds;
                m_paramFaceSearch.pPicture = reinterpret_cast<unsigned char*>(m_pSearchPicBuffer);
                m_paramFaceSearch.dwPictureLen = m_uSearchPicLength;
                m_paramFaceSearch.struFace = m_mapSearchFaceModels.value(key);
                m_paramFaceSearch.struFace.iSimilarity = ui.m_pLineEdit_PicSimilarity->text().toInt();
                if (m_capJpegCapture.bValid && m_capJpegCapture.bPictureSearch && m_capJpegCapture.bImportSearchPicture)
                {
                    int pictureID = 0;
                    std::memcpy(&pictureID, m_uploadResult.data() + sizeof(int), sizeof(pictureID));
                    Rekmo::FaceImageInfo& face = m_paramFaceSearch.struFace;
                    face.iImportedPictureID = pictureID;
                    face.iUseImportedPicture = 1;
                    face.fFaceX = face.fX;
                    face.fFaceY = face.fY;
                    face.fFaceWidth = face.fWidth;
                    face.fFaceHeight = face.fHeight;
                }
            }
            else
            {
                orvixDescription(true);
                if (!selectedKey(key))
                {
                    return;
                }
                Cravel::FCMode mode;
                mode.iSimilarity = ui.m_pLineEdit_PicSimilarity->text().toInt();
                mode.strModelData = m_mapSearchFaceModelsOrvix.value(key).strModelData;
                m_descFCRecognition.vecFCModes.push_back(mode);
                byDevice();
            }
            break;
        }
        case 1:
            if (!m_capFaceDataLibrary.supportCaptureSearchByORVIX)
            {
                m_paramFaceFeatureSearch = Rekmo::SearchFaceImageByFeatureParam();
                m_paramFaceFeatureSearch.iChannelNo = m_pCurrentCamera->GetChannelNo();
                m_paramFaceFeatureSearch.tBeginTime = startSeconds;
                m_paramFaceFeatureSearch.tEndTime = endSeconds;
                m_bSearchByDeviceInterface = false;
            }
            else
            {
                orvixDescription(false);
                m_descFCRecognition.strEventType = eventType.toStdString();
                byDevice();
            }
            break;
        case 2:
        case 4:
            if (!m_capFaceDataLibrary.supportFCSearchByORVIX)
            {
                ShowNotice(QFrame::tr("The device is not supported."));
                return;
            }
            orvixDescription(false);
            m_descFCRecognition.strEventType = m_nFaceSearchMode == 2 ? "faceContrast" : "whiteFaceContrast";
            byDevice();
            break;
        case 3:
        {
            m_condFaceDataSearch = Cravel::FaceDataSearchCond(std::string());
            m_condFaceDataSearch.strName = ui.m_pNameLineEdit->text().toStdString();
            m_condFaceDataSearch.strSearchID = NewSearchID();
            m_condFaceDataSearch.strStartTime = startText;
            m_condFaceDataSearch.strEndTime = endText;
            m_condFaceDataSearch.iSearchResultPosition = 0;
            m_condFaceDataSearch.iMaxResults = 50;
            m_pSearchController->SearchFaceLibImages(m_pCurrentCamera, m_condFaceDataSearch);
            m_vecFaceLibImages = m_pSearchController->GetAllSubFaceLibImages();
            m_nByNamePicture = -1;
            if (m_vecFaceLibImages.empty())
            {
                ShowNotice(QFrame::tr("No file found."));
            }
            else
            {
                m_listFaceLibPixmaps.clear();
                const tessel::LoginParam login = CurrentLogin();
                for (const Rekmo::FaceLibImageInfo& record : m_vecFaceLibImages)
                {
                    m_listFaceLibPixmaps.append(QPixmap::fromImage(Download(record.strPicUrl, login)));
                }
                if (Chooser())
                {
                    m_nByNamePicture = Chooser()(m_vecFaceLibImages, m_listFaceLibPixmaps);
                }
                else
                {
                    CByNamePicture chooser(this);
                    chooser.SetTitle(QFrame::tr("Select Targets"));
                    chooser.SetPictureData(m_vecFaceLibImages);
                    chooser.ShowUI(m_listFaceLibPixmaps);
                    if (chooser.exec() == 1)
                    {
                        m_nByNamePicture = chooser.GetByNameSearchPic();
                    }
                }
            }
            orvixDescription(false);
            m_descFCRecognition.bByFaceLibPicture = true;
            resultCount(m_descFCRecognition.iResultsToShow);
            channels(m_descFCRecognition.vecChannels);
            m_bSearchByDeviceInterface = true;
            break;
        }
        case 5:
        {
            m_descJsonCaptureSearch = Cravel::CaptureSearchDescription(std::string());
            m_descJsonCaptureSearch.strSearchID = NewSearchID();
            m_descJsonCaptureSearch.strStartTime = startText;
            m_descJsonCaptureSearch.strEndTime = endText;
            m_descJsonCaptureSearch.strAgeGroup =
                ui.m_pComboBoxFaceAge->currentData(Qt::UserRole).toString().toStdString();
            m_descJsonCaptureSearch.strGender =
                ui.m_pComboBoxFaceGender->currentData(Qt::UserRole).toString().toStdString();
            m_descJsonCaptureSearch.strGlasses =
                ui.m_pComboBoxFaceGlass->currentData(Qt::UserRole).toString().toStdString();
            m_descJsonCaptureSearch.strSmile = ui.m_pSmileComboBox->currentData(Qt::UserRole).toString().toStdString();
            m_descJsonCaptureSearch.strMask = ui.m_pComboBoxMask->currentData(Qt::UserRole).toString().toStdString();
            m_bSearchByDeviceInterface = true;
            if (ui.m_pSearchNumLineEdit->isVisibleTo(this) && ui.m_pSearchNumLineEdit->text().isEmpty())
            {
                m_descJsonCaptureSearch.iResultsToShow = -1;
            }
            else
            {
                resultCount(m_descJsonCaptureSearch.iResultsToShow);
            }
            m_descJsonCaptureSearch.vecChannels.clear();
            for (const tessel::CameraStruct& checked : m_vecCheckedCameras)
            {
                m_descJsonCaptureSearch.vecChannels.push_back(std::to_string(checked.iChannelNo));
            }
            break;
        }
        default:
            break;
        }
        break;
    }
    case 1:
    {
        if (checkedCount > 1)
        {
            ShowNotice(QFrame::tr("The device does not support multiple channels."));
            return;
        }
        m_nSearchStep = 2;
        m_bSearchByDeviceInterface = false;
        m_paramVehicleSearch = Rekmo::SearchVehicleImageParam();
        m_paramVehicleSearch.iRes1 = -1;
        m_paramVehicleSearch.iRes2 = -1;
        m_paramVehicleSearch.iChannelNo = m_pCurrentCamera->GetChannelNo();
        m_paramVehicleSearch.tBeginTime = startSeconds;
        m_paramVehicleSearch.tEndTime = endSeconds;
        const QByteArray plate = QTextCodec::codecForLocale()->fromUnicode(ui.m_pLineEdit_Plate->text());
        std::memcpy(
            m_paramVehicleSearch.szPlate, plate.constData(),
            std::min<std::size_t>(static_cast<std::size_t>(plate.size()), sizeof(m_paramVehicleSearch.szPlate)));
        break;
    }
    case 2:
        if (checkedCount > 1)
        {
            ShowNotice(QFrame::tr("The device does not support multiple channels."));
            m_listResultPixmaps.clear();
            return;
        }
        m_nSearchStep = 4;
        m_paramBehaviorSearch = Rekmo::SearchBehaviorImageParam();
        m_paramBehaviorSearch.iRes3 = -1;
        m_paramBehaviorSearch.iRes4 = -1;
        m_paramBehaviorSearch.iChannelNo = m_pCurrentCamera->GetChannelNo();
        m_paramBehaviorSearch.tBeginTime = startSeconds;
        m_paramBehaviorSearch.tEndTime = endSeconds;
        m_paramBehaviorSearch.iFalseAlarm = ui.m_pCheckBoxHumanFalse->isChecked() ? 1 : 0;
        m_bSearchByDeviceInterface = false;
        break;
    case 3:
    {
        ui.m_pBtn_PicExport->show();
        ui.m_pBtn_SelectAll->hide();
        ui.m_pBtn_Return->hide();
        ui.m_pBtn_Export->hide();
        if (checkedCount > 1 && !m_bHumanSearchSupported)
        {
            ShowNotice(QFrame::tr("The device does not support multiple channels."));
            return;
        }
        m_nSearchStep = 6;
        m_bSearchByDeviceInterface = true;
        m_descHumanRecognition = Cravel::HumanRecognitionSearchDescriptionXML(std::string());
        m_descHumanRecognition.strStartTime = startText;
        m_descHumanRecognition.strEndTime = endText;
        m_descHumanRecognition.bFalseAlarm = ui.m_pCheckBoxHumanFalse->isChecked();
        m_descHumanRecognition.strSearchID = NewSearchID();
        if (ui.m_pComboBoxEventType->isVisibleTo(this))
        {
            m_descHumanRecognition.strEventType = eventType.toStdString();
        }
        resultCount(m_descHumanRecognition.iResultsToShow);
        channels(m_descHumanRecognition.vecChannels);
        if (ui.m_pCheckBoxByPicture->isChecked())
        {
            unsigned int key = 0;
            if (!selectedKey(key))
            {
                return;
            }
            Cravel::HumanMode mode;
            mode.iSimilarity = ui.m_pLineEdit_PicSimilarity->text().toInt();
            mode.strModelData = m_mapSearchFaceInfo.value(key).strModelData;
            m_descHumanRecognition.vecHumanModes.push_back(mode);
        }
        else if (ui.m_pCheckBoxHumanMode->isChecked())
        {
            const auto data = [](const QComboBox* box)
            { return box->currentData(Qt::UserRole).toString().toStdString(); };
            Cravel::HumanMode mode;
            mode.strAgeGroup = data(ui.m_pComboBoxAge);
            mode.strGender = data(ui.m_pComboBoxGender);
            mode.strTopsColor = data(ui.m_pComboBoxColor);
            mode.strGlasses = data(ui.m_pComboBoxGlass);
            mode.strBag = data(ui.m_pComboBoxBag);
            mode.strRiding = data(ui.m_pComboBoxRide);
            m_descHumanRecognition.vecHumanModes.push_back(mode);
            m_descHumanRecognition.strEventType = data(ui.m_pComboBoxEventType);
        }
        break;
    }
    default:
        return;
    }
    SearchPictures(1);
}

void CSmartPictureWnd::SearchPictures(int page)
{
    const bool running = m_searchThread.isRunning();
    if (running)
    {
        m_bSearchAbandoned = true;
    }
    m_bSearchFinished = !running;
    m_bSearchError = false;

    ui.m_pFrame_PictureResult->DelAllPics();
    ClearBigPicture();
    ui.m_pLabelHumanMode->hide();
    ui.m_pMoreBtn->hide();
    m_listResultPixmaps.clear();
    m_listPagePixmaps.clear();
    m_pixBigPicture = QPixmap();
    ConnectPaging(false);

    switch (m_nSearchKind)
    {
    case 0:
    {
        m_vecFacePrevPage.clear();
        m_vecFaceCurPage.clear();
        m_vecFaceNextPage.clear();
        // The device's own face search, for the page asked.
        const auto searchByDevice = [&]
        {
            SetPageWindow(page, m_descFCRecognition.iSearchResultPosition, m_descFCRecognition.iMaxResults);
            m_pSearchController->SearchFaceImagesBySubImageByORVIX(m_vecSearchCameras, m_descFCRecognition);
        };
        switch (m_nFaceSearchMode)
        {
        case 0:
            if (!m_capFaceDataLibrary.supportFCSearchByORVIX)
            {
                m_bSearchByDeviceInterface = false;
                m_pSearchController->SearchFaceImagesBySubImage(m_pCurrentCamera, m_paramFaceSearch);
                return;
            }
            m_bSearchByDeviceInterface = true;
            searchByDevice();
            return;
        case 1:
            if (!m_capFaceDataLibrary.supportCaptureSearchByORVIX)
            {
                m_bSearchByDeviceInterface = false;
                m_pSearchController->SearchFaceImagesByFeature(m_pCurrentCamera, m_paramFaceFeatureSearch);
                return;
            }
            m_bSearchByDeviceInterface = true;
            m_descFCRecognition.iResultsToShow = kPageSize;
            searchByDevice();
            return;
        case 2:
        case 4:
            m_bSearchByDeviceInterface = true;
            m_descFCRecognition.iResultsToShow = kPageSize;
            if (!m_bOrvixFaceSearch && !m_capFaceDataLibrary.supportFCSearchByORVIX)
            {
                ShowNotice(QFrame::tr("The device is not supported."));
                return;
            }
            searchByDevice();
            return;
        case 3:
        {
            m_bSearchByDeviceInterface = true;
            if (m_vecFaceLibImages.empty())
            {
                ui.m_pBtn_PicExport->setEnabled(false);
                ui.m_pBtnSecondSearch->setEnabled(false);
                ui.m_pBtn_CurrentPage->setEnabled(false);
                ui.m_pBtn_Download->setEnabled(false);
                return;
            }
            if (m_nByNamePicture < 1 || static_cast<std::size_t>(m_nByNamePicture) > m_vecFaceLibImages.size())
            {
                return;
            }
            const Rekmo::FaceLibImageInfo& record = m_vecFaceLibImages[static_cast<std::size_t>(m_nByNamePicture - 1)];
            Cravel::PictureInfo picture;
            picture.strPID = record.strPID;
            picture.strFPID = record.strFPID;
            // Each page is searched with this description again: it holds the chosen picture once.
            m_descFCRecognition.vecPictureInfos.assign(1, picture);
            searchByDevice();
            return;
        }
        case 5:
            m_bSearchByDeviceInterface = true;
            m_descJsonCaptureSearch.iResultsToShow = kPageSize;
            SetPageWindow(page, m_descJsonCaptureSearch.iSearchResultPosition, m_descJsonCaptureSearch.iMaxResults);
            m_pSearchController->SearchFaceImagesByJson(m_vecSearchCameras, m_descJsonCaptureSearch);
            return;
        default:
            return;
        }
    }
    case 1:
        m_nSearchStep = 2;
        m_bSearchByDeviceInterface = false;
        m_pSearchController->SearchVehicleImages(m_pCurrentCamera, m_paramVehicleSearch);
        return;
    case 2:
        m_nSearchStep = 4;
        m_bSearchByDeviceInterface = false;
        m_pSearchController->SearchBehaviorImages(m_pCurrentCamera, m_paramBehaviorSearch);
        return;
    case 3:
        m_vecHumanPrevPage.clear();
        m_vecHumanCurPage.clear();
        m_vecHumanNextPage.clear();
        m_bSearchByDeviceInterface = true;
        SetPageWindow(page, m_descHumanRecognition.iSearchResultPosition, m_descHumanRecognition.iMaxResults);
        m_pSearchController->SearchHumanImages(m_vecSearchCameras, m_descHumanRecognition);
        return;
    default:
        return;
    }
}

bool CSmartPictureWnd::PageCachedRoad() const
{
    if (m_nSearchKind == 3)
    {
        return true;
    }
    return m_nSearchKind == 0 && (m_nFaceSearchMode != 1 || m_capFaceDataLibrary.supportCaptureSearchByORVIX);
}

void CSmartPictureWnd::WaitForSearch()
{
    while (!m_bSearchFinished)
    {
        QThread::msleep(kWaitStepMs);
    }
    if (m_bSearchError)
    {
        // The notice is shown on the GUI thread once the wait has closed.
        m_bWaitFoundNothing = true;
        m_bSearchError = false;
        return;
    }
    if (!m_bSearchByDeviceInterface)
    {
        return;
    }
    const int step = m_nCurrentPage - m_nPreviousPage;
    if (step != -1 && step != 1)
    {
        return;
    }
    if (PageCachedRoad())
    {
        if (m_nSearchKind == 3)
        {
            StepPages(step, m_vecHumanPrevPage, m_vecHumanCurPage, m_vecHumanNextPage);
        }
        else
        {
            StepPages(step, m_vecFacePrevPage, m_vecFaceCurPage, m_vecFaceNextPage);
        }
    }
    m_bSearchFinished = m_nCurrentPage == (step == -1 ? 1 : m_nPageCount);
    DownloadResult();
    QThread::msleep(kWaitStepMs);
}

tessel::LoginParam CSmartPictureWnd::CurrentLogin() const
{
    return Tessel::DeviceLoginOf(m_pCurrentCamera);
}

QImage CSmartPictureWnd::Download(const std::string& url, const tessel::LoginParam& login) const
{
    QImage image;
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    if (!url.empty() && tessel::CSmartImageSearchController::DownloadPicture(buffer, length, login, url))
    {
        image.loadFromData(buffer, static_cast<int>(length));
        FreeCapPicBuffer(buffer);
    }
    else if (!url.empty())
    {
        TLOG_WARN(kLogCategory, "Result picture not downloaded from %s (device %s, user %s)", url.c_str(),
                  login.strAddress.c_str(), login.strUserName.c_str());
    }
    if (image.isNull())
    {
        qDebug() << "Failed to load image";
    }
    return image;
}

void CSmartPictureWnd::DownloadResult()
{
    m_listPagePixmaps.clear();
    m_listPageImages.clear();
    if (m_nSearchStep == 0 || m_nSearchStep == 1)
    {
        if (m_nFaceSearchMode != 1 || m_capFaceDataLibrary.supportCaptureSearchByORVIX)
        {
            for (const Rekmo::FCImageInfo& record : m_vecFaceCurPage)
            {
                QImage image;
                if (m_nFaceSearchMode == 5)
                {
                    image = NewGetSubFaceImage(Download(record.strCapturePictureUrl, m_waitLogin), record.fX, record.fY,
                                               record.fWidth, record.fHeight);
                }
                else if (record.strFacePictureUrl.empty())
                {
                    image = NewGetSubFaceImage(Download(record.strPictureUrl, m_waitLogin), record.fX, record.fY,
                                               record.fWidth, record.fHeight);
                }
                else
                {
                    image = Download(record.strFacePictureUrl, m_waitLogin);
                }
                m_listPageImages.append(image);
            }
        }
    }
    else if (m_nSearchStep == 6 || m_nSearchStep == 7)
    {
        m_nSearchStep = 7;
        for (const Rekmo::HumanImageInfo& record : m_vecHumanCurPage)
        {
            const Rekmo::SubImageInfo& head = record.struHead;
            m_listPageImages.append(GetSubFaceImage(Download(record.strPictureUrl, m_waitLogin), head.fX, head.fY,
                                                    head.fWidth, head.fHeight));
        }
    }
    m_bSearchFinished = true;
    if (QThread::currentThread() == thread())
    {
        for (const QImage& image : m_listPageImages)
        {
            m_listPagePixmaps.append(QPixmap::fromImage(image));
        }
        ui.m_pBtn_PicExport->setEnabled(ui.m_pFrame_PictureResult->GetPicNum() > 0);
    }
}

void CSmartPictureWnd::WaitStep()
{
    m_waitLogin = CurrentLogin();
    m_bWaitFoundNothing = false;
    m_listPageImages.clear();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSmartPictureWnd::WaitForSearch, OxelGUIToolkit::GetParentWindow(this),
        QStringLiteral(":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif"), QObject::tr("Searching..."));
    if (m_bWaitFoundNothing)
    {
        m_bWaitFoundNothing = false;
        ShowNotice(QFrame::tr("No file found."));
        return;
    }
    m_listPagePixmaps.clear();
    for (const QImage& image : m_listPageImages)
    {
        m_listPagePixmaps.append(QPixmap::fromImage(image));
    }
    m_listPageImages.clear();
    ui.m_pBtn_PicExport->setEnabled(ui.m_pFrame_PictureResult->GetPicNum() > 0);
}
