// The result list and its paging: the pages of a completion by road, the three-page cache of the searches the
// device answers page by page, and the page steps with their prefetch.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"

#include "playwindow/controller/Playback/AbstractSearchFileController.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QDebug>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
constexpr unsigned int kPageSize = 25;

QImage Decode(const unsigned char* bytes, unsigned int length)
{
    QImage image;
    if (bytes != nullptr && length > 0)
    {
        image.loadFromData(bytes, static_cast<int>(length));
    }
    if (image.isNull())
    {
        qDebug() << "Failed to load image";
    }
    return image;
}

QString FaceSimilarity(float similarity)
{
    return QFrame::tr("Similarity:%1").arg(QString::number(similarity, 'g', 6)) + QStringLiteral("%");
}

QString HumanSimilarity(unsigned int similarity)
{
    return QFrame::tr("Similarity:%1").arg(similarity) + QStringLiteral("%");
}
} // namespace

void CSmartPictureWnd::CurrentRange(unsigned int& first, unsigned int& last) const
{
    const unsigned int page = static_cast<unsigned int>(std::max(1, m_nCurrentPage));
    if (!m_bSearchByDeviceInterface)
    {
        first = kPageSize * page - (kPageSize - 1);
        last = kPageSize * page;
    }
    else if (page == 1)
    {
        first = 1;
        last = kPageSize;
    }
    else
    {
        first = kPageSize + 1;
        last = 2 * kPageSize;
    }
}

void CSmartPictureWnd::SetTileSize()
{
    const int width = ui.m_pFrame_PictureResult->width();
    const int height = ui.m_pFrame_PictureResult->height();
    ui.m_pFrame_PictureResult->SetPictureSize(static_cast<unsigned int>(std::max(1, (width - 25) / 5)),
                                              static_cast<unsigned int>(std::max(1, (height - 25) / 5)));
}

void CSmartPictureWnd::FinishFill()
{
    const bool hasPictures = ui.m_pFrame_PictureResult->GetPicNum() > 0;
    ui.m_pBtn_PicExport->setEnabled(hasPictures);
    ui.m_pBtn_CurrentPage->setEnabled(hasPictures);
    ui.m_pBtn_Download->setEnabled(hasPictures);
    ui.m_pFrame_PictureResult->SetCheckBoxVisible(false);
    OnSignalPicCheckStateChanged();
}

void CSmartPictureWnd::OnSearchFileComplete()
{
    if (m_bNewSearch)
    {
        ConnectPaging(false);
        const OxelPlayWindow::CAbstractSearchFileController* controller = m_pSearchController->m_pCurrentController;
        m_nTotalMatches = controller != nullptr ? controller->GetTotalMatches() : 0;
        const int pages = static_cast<int>(m_nTotalMatches / kPageSize + (m_nTotalMatches % kPageSize != 0 ? 1 : 0));
        if (pages == 0)
        {
            ShowNotice(QFrame::tr("No file found."));
        }
        m_nCurrentPage = 1;
        m_nPageCount = pages;
        m_bNewSearch = false;
        // The list numbers its tiles from 1 again: the result shown before is not on it.
        m_uShownResultKey = 0;
        // Kept apart from the page slot: the navigator announces page 1 itself.
        ui.m_pPageController->InitPageInfo(pages, static_cast<int>(m_nTotalMatches));
    }
    ConnectPaging(true);

    unsigned int first = 0;
    unsigned int last = 0;
    CurrentRange(first, last);
    switch (m_nSearchStep)
    {
    case 0:
        m_nSearchStep = 1;
        if (m_nFaceSearchMode == 5)
        {
            FillFaces(m_pSearchController->GetAllSubFaceImagesByJson(first, last), true);
        }
        else if (!m_bSearchByDeviceInterface)
        {
            // The search ran on the library's own protocol: its faces are the face controller's, not those an
            // earlier search left over the HTTP interface.
            if (m_nFaceSearchMode == 1)
            {
                m_pSearchController->SearchFaceImagseByIndex(SearchedCamera(), first, last);
                FinishFill();
            }
            else
            {
                FillLibraryFaces(first, last);
            }
        }
        else
        {
            FillFaces(m_pSearchController->GetAllSubFacesByORVIX(first, last), false);
        }
        break;
    case 1:
        FillLibraryFaces(first, last);
        break;
    case 2:
        m_nSearchStep = 3;
        m_pSearchController->SearchVehicleImagesByIndex(SearchedCamera(), first, last);
        FinishFill();
        break;
    case 3:
        FillVehicles(first, last);
        break;
    case 4:
        m_nSearchStep = 5;
        m_pSearchController->SearchBehaviorImagesByIndex(SearchedCamera(), first, last);
        FinishFill();
        break;
    case 5:
        FillBehaviors(first, last);
        break;
    case 6:
        m_nSearchStep = 7;
        FillHumans(m_pSearchController->GetAllSubHumans(first, last));
        break;
    case 7:
        FillHumans(m_pSearchController->GetAllSubHumans(first, last));
        break;
    default:
        FinishFill();
        break;
    }
}

void CSmartPictureWnd::AddTiles(const QList<QPixmap>& pictures)
{
    SetTileSize();
    m_listResultKeys = ui.m_pFrame_PictureResult->AddPics(pictures);
    m_listResultPixmaps = pictures;
}

template <class Record, class Keep> void CSmartPictureWnd::KeepTiles(const std::vector<Record>& records, Keep&& keep)
{
    m_vecResultHeads.clear();
    for (int i = 0; i < m_listResultKeys.size() && static_cast<std::size_t>(i) < records.size(); ++i)
    {
        const Record& record = records[static_cast<std::size_t>(i)];
        keep(m_listResultKeys.at(i), record);
        m_vecResultHeads.push_back(record.struHead);
    }
}

template <class Record, class Picture>
void CSmartPictureWnd::AddHeadTiles(const std::vector<Record>& records, Picture&& picture)
{
    QList<QPixmap> pictures;
    for (const Record& record : records)
    {
        pictures.append(QPixmap::fromImage(picture(record.struHead)));
    }
    AddTiles(pictures);
    m_mapResultHeads.clear();
}

template <class Record> void CSmartPictureWnd::KeepHeads(const std::vector<Record>& records)
{
    KeepTiles(records,
              [this](unsigned int key, const Record& record) { m_mapResultHeads.insert(key, record.struHead); });
}

void CSmartPictureWnd::KeepHumans(const std::vector<Rekmo::HumanImageInfo>& records)
{
    m_mapHumanResults.clear();
    m_listLabelTips.clear();
    KeepTiles(records,
              [this](unsigned int key, const Rekmo::HumanImageInfo& record)
              {
                  m_mapHumanResults.insert(key, record);
                  m_listLabelTips.append(HumanSimilarity(record.uiSimilarity));
              });
    if (ui.m_pCheckBoxByPicture->isChecked())
    {
        ui.m_pFrame_PictureResult->SetLabelTips(m_listLabelTips);
    }
}

void CSmartPictureWnd::ShowTiles()
{
    ui.m_pFrame_PictureResult->ShowPage(1);
    ui.m_pFrame_PictureResult->SetCheckBoxVisible(m_bPictureExportMode);
}

bool CSmartPictureWnd::NothingToList(bool empty)
{
    if (empty)
    {
        FinishFill();
        ui.m_pFrame_PictureResult->SetCheckBoxVisible(m_bPictureExportMode);
    }
    return empty;
}

template <class Record, class Range>
void CSmartPictureWnd::FetchNeighbours(std::vector<Record>& previous, std::vector<Record>& next, Range&& range)
{
    unsigned int first = 0;
    unsigned int last = 0;
    CurrentRange(first, last);
    if (m_nCurrentPage != 1)
    {
        previous = range(first - kPageSize, first - 1);
    }
    if (m_nCurrentPage < m_nPageCount)
    {
        next = range(last + 1, last + kPageSize);
    }
    else
    {
        next.clear();
    }
}

void CSmartPictureWnd::FillFaces(const std::vector<Rekmo::FCImageInfo>& records, bool json)
{
    ui.m_pFrame_PictureResult->DelAllPics();
    if (NothingToList(records.empty()))
    {
        return;
    }
    m_vecFaceCurPage = records;
    const tessel::LoginParam login = CurrentLogin();
    QList<QPixmap> pictures;
    for (const Rekmo::FCImageInfo& record : records)
    {
        QImage image;
        if (json)
        {
            image = Download(record.strCapturePictureUrl, login);
        }
        else if (!record.strFacePictureUrl.empty())
        {
            image = Download(record.strFacePictureUrl, login);
        }
        else
        {
            image = NewGetSubFaceImage(Download(record.strPictureUrl, login), record.fX, record.fY, record.fWidth,
                                       record.fHeight);
        }
        pictures.append(QPixmap::fromImage(image));
    }
    AddTiles(pictures);
    m_mapFaceResults.clear();
    m_listLabelTips.clear();
    KeepTiles(records,
              [this, json](unsigned int key, const Rekmo::FCImageInfo& record)
              {
                  m_mapFaceResults.insert(key, record);
                  if (!json)
                  {
                      m_listLabelTips.append(m_capFDLib.bImportPictureByORVIX
                                                 ? FaceSimilarity(record.fSimilarity)
                                                 : QFrame::tr("Snap Time:") +
                                                       QString::fromStdString(record.strSnapTime));
                  }
              });
    if (!json && m_nFaceSearchMode == 0)
    {
        ui.m_pFrame_PictureResult->SetLabelTips(m_listLabelTips);
    }
    ShowTiles();
    FetchNeighbours(m_vecFacePrevPage, m_vecFaceNextPage,
                    [this, json](unsigned int from, unsigned int to)
                    {
                        return json ? m_pSearchController->GetAllSubFaceImagesByJson(from, to)
                                    : m_pSearchController->GetAllSubFacesByORVIX(from, to);
                    });
    FinishFill();
}

void CSmartPictureWnd::FillLibraryFaces(unsigned int first, unsigned int last)
{
    ui.m_pFrame_PictureResult->DelAllPics();
    const std::vector<Rekmo::FaceSubImageInfo> records = m_pSearchController->GetAllSubFaces(first, last);
    if (NothingToList(records.empty()))
    {
        return;
    }
    AddHeadTiles(records,
                 [](const Rekmo::SubImageInfo& head) {
                     return NewGetSubFaceImage(Decode(head.pPicture, head.dwPictureLen), head.fX, head.fY, head.fWidth,
                                               head.fHeight);
                 });
    // Records an earlier search over the HTTP interface left would answer for these keys.
    m_mapFaceResults.clear();
    m_listLabelTips.clear();
    KeepHeads(records);
    ShowTiles();
    FinishFill();
}

void CSmartPictureWnd::FillVehicles(unsigned int first, unsigned int last)
{
    ui.m_pFrame_PictureResult->DelAllPics();
    const std::vector<Rekmo::VehicleImageInfo> records = m_pSearchController->GetAllSubVehicles(first, last);
    if (records.empty())
    {
        return;
    }
    AddHeadTiles(records,
                 [this](const Rekmo::SubImageInfo& head)
                 {
                     const QImage image = Decode(head.pPicture, head.dwPictureLen);
                     // The rectangle is a fraction of the whole picture: the tile is cut around it there. Cutting
                     // the rectangle out first and then the fractions of that piece gave a part of the box's inside.
                     return image.isNull() ? image
                                           : GetSubFaceImageZoom(image, head.fX, head.fY, head.fWidth, head.fHeight);
                 });
    // The plate is the tile's caption and the detail's (ShowVehicleLine).
    m_listLabelTips.clear();
    KeepTiles(records,
              [this](unsigned int key, const Rekmo::VehicleImageInfo& record)
              {
                  m_mapResultHeads.insert(key, record.struHead);
                  const std::string plate(record.szPlate, strnlen(record.szPlate, sizeof(record.szPlate)));
                  m_listLabelTips.append(OxelGUIToolkit::ConvertToUnicode(plate.c_str()));
              });
    ui.m_pFrame_PictureResult->SetLabelTips(m_listLabelTips);
    ShowTiles();
    FinishFill();
}

void CSmartPictureWnd::FillBehaviors(unsigned int first, unsigned int last)
{
    ui.m_pFrame_PictureResult->DelAllPics();
    const std::vector<Rekmo::BehaviorImageInfo> records = m_pSearchController->GetAllSubBehaviors(first, last);
    if (records.empty())
    {
        return;
    }
    AddHeadTiles(records, [](const Rekmo::SubImageInfo& head) { return Decode(head.pPicture, head.dwPictureLen); });
    KeepHeads(records);
    ShowTiles();
    FinishFill();
}

void CSmartPictureWnd::FillHumans(const std::vector<Rekmo::HumanImageInfo>& records)
{
    ui.m_pFrame_PictureResult->DelAllPics();
    if (NothingToList(records.empty()))
    {
        return;
    }
    m_vecHumanCurPage = records;
    const tessel::LoginParam login = CurrentLogin();
    QList<QPixmap> pictures;
    for (const Rekmo::HumanImageInfo& record : records)
    {
        const Rekmo::SubImageInfo& head = record.struHead;
        pictures.append(QPixmap::fromImage(
            GetSubFaceImage(Download(record.strPictureUrl, login), head.fX, head.fY, head.fWidth, head.fHeight)));
    }
    AddTiles(pictures);
    KeepHumans(records);
    ShowTiles();
    FetchNeighbours(m_vecHumanPrevPage, m_vecHumanNextPage,
                    [this](unsigned int from, unsigned int to)
                    { return m_pSearchController->GetAllSubHumans(from, to); });
    FinishFill();
}

template <class Description> void CSmartPictureWnd::Prefetch(int kind, int page, int position, Description& description)
{
    description.iSearchResultPosition = position;
    description.iMaxResults = static_cast<int>(kPageSize);
    m_searchThread.SetParams(kind, page, m_vecSearchCameras, description);
}

void CSmartPictureWnd::StartPrefetch(int page, int position)
{
    m_searchThread.wait();
    const bool comparison = m_nFaceSearchMode == 2 || m_nFaceSearchMode == 4;
    // A device that counts from 1 gets the positions a fresh search of that page would ask.
    if (m_nSearchKind == 0 && comparison && !m_capFaceDataLibrary.searchPositionFromZero)
    {
        position += 1;
    }
    if (m_nSearchKind == 3)
    {
        Prefetch(Tessel::CSearchThread::KindHuman, page, position, m_descHumanRecognition);
    }
    else if (m_nFaceSearchMode == 5)
    {
        Prefetch(Tessel::CSearchThread::KindCapture, page, position, m_descJsonCaptureSearch);
    }
    else
    {
        Prefetch(Tessel::CSearchThread::KindFace, page, position, m_descFCRecognition);
    }
}

void CSmartPictureWnd::OnChangePage(unsigned int iPageNo)
{
    const int previous = m_nCurrentPage;
    const int page = static_cast<int>(iPageNo);
    m_nPreviousPage = previous;
    m_nCurrentPage = page;
    ClearBigPicture();
    ui.m_pLabelHumanMode->hide();
    ui.m_pMoreBtn->hide();
    m_pixBigPicture = QPixmap();
    // The new page's tiles take the keys of the old one's: the tile in the place of the result shown before is
    // another result, which a click must show and which neither a resize nor "Secondary Search" may take for it.
    m_uShownResultKey = 0;
    m_nSelectedPicIndex = 0;
    ui.m_pFrame_BigPicture->InitControls();
    switch (m_nSearchStep)
    {
    case 0:
    case 1:
        m_nSearchStep = 0;
        break;
    case 3:
        m_nSearchStep = 2;
        break;
    case 5:
        m_nSearchStep = 4;
        break;
    case 6:
    case 7:
        m_nSearchStep = 6;
        break;
    default:
        break;
    }
    const auto afresh = [this]
    {
        if (m_searchThread.isRunning())
        {
            m_searchThread.quit();
            m_searchThread.wait();
            m_bSearchError = false;
            m_bSearchAbandoned = true;
        }
        SearchPictures(m_nCurrentPage);
    };
    const bool human = m_nSearchKind == 3;
    if (!m_bSearchByDeviceInterface)
    {
        OnSearchFileComplete();
    }
    else if (previous - page == 1)
    {
        if (page == 1)
        {
            WaitStep();
            ShowSearchResult();
        }
        else
        {
            if (human ? m_vecHumanPrevPage.empty() : m_vecFacePrevPage.empty())
            {
                afresh();
                return;
            }
            WaitStep();
            m_nPrefetchDirection = 1;
            StartPrefetch(page - 1, static_cast<int>(kPageSize) * (page - 2));
            ShowSearchResult();
            m_bSearchFinished = false;
            m_searchThread.start(QThread::InheritPriority);
        }
    }
    else if (page - previous == 1)
    {
        if (human ? m_vecHumanNextPage.empty() : m_vecFaceNextPage.empty())
        {
            afresh();
            return;
        }
        WaitStep();
        if (page == m_nPageCount)
        {
            ShowSearchResult();
        }
        else
        {
            m_nPrefetchDirection = 2;
            StartPrefetch(page + 1, static_cast<int>(kPageSize) * page);
            ShowSearchResult();
            m_bSearchFinished = false;
            m_searchThread.start(QThread::InheritPriority);
        }
    }
    else if (page == previous)
    {
        // The controller's window may no longer be centred on the page: the cached page is shown again.
        m_listPagePixmaps = m_listResultPixmaps;
        ShowSearchResult();
    }
    else
    {
        SearchPictures(page);
    }
    ui.m_pBtn_SelectAll->setText(ui.m_pFrame_PictureResult->IsAllChecked() ? QFrame::tr("Deselect All")
                                                                           : QFrame::tr("Select All"));
}

void CSmartPictureWnd::ShowSearchResult()
{
    OxelGUIToolkit::CPicLabelList* list = ui.m_pFrame_PictureResult;
    bool filled = false;
    if (m_nSearchStep == 0 || m_nSearchStep == 1)
    {
        m_nSearchStep = 1;
        if (!((m_nFaceSearchMode == 1 && !m_capFaceDataLibrary.supportCaptureSearchByORVIX) || m_nFaceSearchMode > 5))
        {
            list->DelAllPics();
            AddTiles(m_listPagePixmaps);
            m_mapFaceResults.clear();
            m_listLabelTips.clear();
            KeepTiles(m_vecFaceCurPage,
                      [this](unsigned int key, const Rekmo::FCImageInfo& record)
                      {
                          m_mapFaceResults.insert(key, record);
                          m_listLabelTips.append(FaceSimilarity(record.fSimilarity));
                      });
            if (m_nFaceSearchMode == 0)
            {
                list->SetLabelTips(m_listLabelTips);
            }
            filled = true;
        }
    }
    else if (m_nSearchStep == 6 || m_nSearchStep == 7)
    {
        m_nSearchStep = 7;
        list->DelAllPics();
        AddTiles(m_listPagePixmaps);
        KeepHumans(m_vecHumanCurPage);
        filled = true;
    }
    if (filled)
    {
        ShowTiles();
    }
    const bool hasPictures = list->GetPicNum() > 0;
    ui.m_pBtn_PicExport->setEnabled(hasPictures);
    ui.m_pBtn_CurrentPage->setEnabled(hasPictures);
    ui.m_pBtn_Download->setEnabled(hasPictures);
    OnSignalPicCheckStateChanged();
}
