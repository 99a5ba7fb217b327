// The search picture: a local file, the targets found in it by the route the camera offers, their cut-outs as
// thumbnails; the cut-out operations; the human body window's condition check boxes.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchPictureList.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include <cstring>

namespace
{
constexpr int kMaxFileNameLength = 64;

enum Route
{
    HumanRoute,
    OrvixRoute,
    LibraryRoute,
};

CSmartPictureWnd::FileDialogHook& FileDialog()
{
    static CSmartPictureWnd::FileDialogHook hook;
    return hook;
}

bool Outside(float x, float y, float w, float h)
{
    return x + w < 0.0f || x + w > 1.0f || y + h < 0.0f || y + h > 1.0f;
}
} // namespace

void CSmartPictureWnd::SetFileDialogHook(FileDialogHook hook)
{
    FileDialog() = std::move(hook);
}

void CSmartPictureWnd::OnSelectPicture()
{
    const QString caption = QFrame::tr("Please Select A Picture File");
    const QString filter = QFrame::tr("Picture Files") + QStringLiteral("(*.jpg *.jpeg)");
    m_strSearchPicPath = FileDialog() ? FileDialog()(caption, QStringLiteral("."), filter)
                                      : QFileDialog::getOpenFileName(this, caption, QStringLiteral("."), filter);
    const QString name = m_strSearchPicPath.split(QLatin1Char('/'), Qt::KeepEmptyParts, Qt::CaseSensitive).last();
    if (name.size() > kMaxFileNameLength)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            QFrame::tr("Not more than 64 characters are allowed by picture name.") +
                QFrame::tr("Selecting the picture failed."),
            this);
        return;
    }
    if (m_strSearchPicPath.isEmpty())
    {
        return;
    }
    ui.m_pFrame_PictureFace->DelPics(m_listSearchPicKeys);
    Tessel::MakeRoomForSearchPictures(ui.m_pFrame_PictureFace, 0);
    if (!m_imgSearchPicture.load(m_strSearchPicPath))
    {
        ShowNotice(QFrame::tr("Select picture failed."), false);
        return;
    }
    tessel::ICamera* camera = m_vecCheckedCameras.isEmpty()
                                  ? nullptr
                                  : m_pCameraModel->FindCameraByCameraID(m_vecCheckedCameras.first().uiCameraID);
    if (camera == nullptr)
    {
        ShowNotice(QFrame::tr("Please select a camera."));
        return;
    }
    m_pCurrentCamera = camera;

    ui.m_pFrame_PictureResult->DelAllPics();
    ClearBigPicture();
    ConnectPaging(false);
    ui.m_pFrame_BigPicture->InitControls();
    ui.m_pPageController->InitPageInfo(1, 0);
    ui.m_pBtn_SelectAll->hide();
    ui.m_pBtn_Export->hide();
    ui.m_pBtn_Return->hide();
    ui.m_pBtn_PicExport->show();
    ui.m_pBtn_PicExport->setEnabled(false);
    ui.m_pBtn_CurrentPage->hide();
    ui.m_pBtn_Download->hide();
    m_listResultPixmaps.clear();

    QFile file(m_strSearchPicPath);
    const qint64 size = QFileInfo(m_strSearchPicPath).size();
    if (size <= 0)
    {
        return;
    }
    delete[] m_pSearchPicBuffer;
    m_pSearchPicBuffer = new char[static_cast<std::size_t>(size)]();
    m_uSearchPicLength = static_cast<unsigned int>(size);
    if (!file.open(QIODevice::ReadOnly))
    {
        return;
    }
    file.read(m_pSearchPicBuffer, size);
    file.close();

    m_vecSearchFaceInfos.clear();
    Rekmo::ImageParam image;
    image.dwPictureLen = m_uSearchPicLength;
    image.pPicture = reinterpret_cast<unsigned char*>(m_pSearchPicBuffer);
    m_nSearchStep = -1;

    QList<QImage> cutOuts;
    if (m_nSearchKind == 3)
    {
        Cravel::HumanRecognitionTargetsListXML targets{std::string()};
        unsigned int status = 0;
        if (Cravel::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(
                targets, m_pSearchPicBuffer, m_uSearchPicLength, status, m_pCurrentCamera->GetUserID()))
        {
            m_mapSearchFaceInfo.clear();
            for (const Cravel::HumanRecognitionTarget& target : targets.vecTargets)
            {
                cutOuts.append(
                    GetSubFaceImage(m_imgSearchPicture, target.fX, target.fY, target.fWidth, target.fHeight));
            }
            ListSearchTargets(cutOuts, HumanRoute);
            const QList<unsigned int> keys = m_listSearchPicKeys;
            for (int i = 0; i < keys.size() && static_cast<std::size_t>(i) < targets.vecTargets.size(); ++i)
            {
                m_mapSearchFaceInfo.insert(keys.at(i), targets.vecTargets[static_cast<std::size_t>(i)]);
            }
        }
        else
        {
            ListSearchTargets(cutOuts, HumanRoute);
        }
        return;
    }
    if (m_nSearchKind == 0 && m_capJpegCapture.bImportSearchPicture)
    {
        if (m_capFDLib.bImportPictureByORVIX)
        {
            ImportPicToDeviceByORVIX(m_strSearchPicPath);
            return;
        }
        ImportPicToDevice(m_strSearchPicPath);
    }
    else if (m_nSearchKind == 0 && m_capFDLib.bImportPictureByORVIX)
    {
        Rekmo::FCSubImageInfo faces;
        m_pSearchController->GetFaceImagesByLocalImageByORVIX(faces, m_pCurrentCamera, m_pSearchPicBuffer,
                                                              m_uSearchPicLength);
        m_subFacesOrvix = faces;
        for (const Rekmo::FCSubImageTarget& face : faces.vecTargets)
        {
            cutOuts.append(GetSubFaceImage(m_imgSearchPicture, face.fX, face.fY, face.fWidth, face.fHeight));
        }
        ListSearchTargets(cutOuts, OrvixRoute);
        m_mapSearchFaceModelsOrvix.clear();
        for (int i = 0; i < m_listSearchPicKeys.size() && static_cast<std::size_t>(i) < faces.vecTargets.size(); ++i)
        {
            m_mapSearchFaceModelsOrvix.insert(m_listSearchPicKeys.at(i), faces.vecTargets[static_cast<std::size_t>(i)]);
        }
        return;
    }
    else if (m_nSearchKind == 0)
    {
        m_pSearchController->GetFaceImagesByLocalImage(m_pCurrentCamera, m_vecSearchFaceInfos, image);
    }
    for (const Rekmo::FaceImageInfo& face : m_vecSearchFaceInfos)
    {
        cutOuts.append(GetSubFaceImage(m_imgSearchPicture, face.fX, face.fY, face.fWidth, face.fHeight));
    }
    ListSearchTargets(cutOuts, LibraryRoute);
    m_mapSearchFaceModels.clear();
    for (int i = 0; i < m_listSearchPicKeys.size() && static_cast<std::size_t>(i) < m_vecSearchFaceInfos.size(); ++i)
    {
        m_mapSearchFaceModels.insert(m_listSearchPicKeys.at(i), m_vecSearchFaceInfos[static_cast<std::size_t>(i)]);
    }
}

void CSmartPictureWnd::ListSearchTargets(const QList<QImage>& cutOuts, int route)
{
    OxelGUIToolkit::CPicLabelList* list = ui.m_pFrame_PictureFace;
    m_listSearchPicKeys.clear();
    if (route == OrvixRoute)
    {
        ui.scrollArea->setWidgetResizable(true);
    }
    if (cutOuts.isEmpty())
    {
        if (route == OrvixRoute)
        {
            list->ShowPage(1);
            list->adjustSize();
        }
        QString library;
        if (const CPublicClientController* facade =
                OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            library = facade->GetErrorInfoByCode(1, static_cast<int>(DAXO_GetLastError()));
        }
        ShowNotice(QFrame::tr("Select picture failed.") + library, false);
        return;
    }
    QList<QPixmap> pictures;
    for (const QImage& cutOut : cutOuts)
    {
        pictures.append(QPixmap::fromImage(cutOut));
    }
    const int count = pictures.size();
    const int rows = count / 2 + (count % 2 != 0 ? 1 : 0);
    const bool wide = route != LibraryRoute;
    const int width = wide ? static_cast<int>(list->width() * 1.2) : list->width();
    const int shortHeight = wide ? 250 : 125;
    const int rowHeight = wide ? 220 : 110;
    if (rows * 110 < ui.scrollArea->height())
    {
        list->resize(width, shortHeight);
    }
    else
    {
        list->resize(width, rows * rowHeight);
    }
    Tessel::MakeRoomForSearchPictures(list, count);
    m_listSearchPicKeys = list->AddPics(pictures);
    list->ShowPage(1);
    list->adjustSize();
    ui.m_pArem_PictureFace->adjustSize();
    list->SetPicSelected(list->GetFirstPicLsh(), true);
}

QImage CSmartPictureWnd::GetSubFaceImage(QImage picture, float x, float y, float w, float h)
{
    if (Outside(x, y, w, h))
    {
        return picture;
    }
    const int pictureWidth = picture.width();
    const int pictureHeight = picture.height();
    const int px = static_cast<int>(x * pictureWidth);
    const int py = static_cast<int>(y * pictureHeight);
    const int pw = static_cast<int>(w * pictureWidth);
    const int ph = static_cast<int>(h * pictureHeight);
    int left = std::max(0, px - pw / 5) / 16 * 16;
    int top = std::max(0, py - ph / 5) / 16 * 16;
    int width = (pw + (2 * pw) / 5) / 16 * 16;
    int height = (ph + (2 * ph) / 5) / 16 * 16;
    if (left + width > pictureWidth)
    {
        width = pictureWidth - left;
    }
    if (top + height > pictureHeight)
    {
        height = pictureHeight - top;
    }
    return picture.copy(left, top, width, height);
}

QImage CSmartPictureWnd::NewGetSubFaceImage(QImage picture, float x, float y, float w, float h)
{
    return Tessel::CSearchThread::NewGetSubFaceImage(std::move(picture), x, y, w, h);
}

QImage CSmartPictureWnd::GetSubFaceImageZoom(QImage picture, float x, float y, float w, float h)
{
    const int tileWidth = (ui.m_pFrame_PictureResult->width() - 25) / 5;
    const int tileHeight = (ui.m_pFrame_PictureResult->height() - 25) / 5;
    if (Outside(x, y, w, h) || tileWidth <= 0 || tileHeight <= 0)
    {
        return picture;
    }
    const int pictureWidth = picture.width();
    const int pictureHeight = picture.height();
    const int fx = static_cast<int>(x * pictureWidth);
    const int fy = static_cast<int>(y * pictureHeight);
    const int fw = static_cast<int>(w * pictureWidth);
    const int fh = static_cast<int>(h * pictureHeight);
    double left = 0;
    double top = 0;
    double boxWidth = 0;
    double boxHeight = 0;
    if (fw < tileWidth && fh < tileHeight)
    {
        left = fx - (tileWidth - fw) / 2;
        top = fy - (tileHeight - fh) / 2;
        boxWidth = tileWidth;
        boxHeight = tileHeight;
    }
    else
    {
        const double ratio = static_cast<double>(tileWidth) / tileHeight;
        bool fitHeight = false;
        if (fw <= tileWidth && fh > tileHeight)
        {
            fitHeight = true;
        }
        else if (fw > tileWidth)
        {
            // A target under a pixel high is infinitely wide for its height: it fits the width.
            fitHeight = fh != 0 && static_cast<double>(fw) / fh < ratio;
        }
        if (fitHeight)
        {
            boxWidth = ratio * fh;
            boxHeight = fh;
            top = fy;
            left = fx - (ratio * fh - fw) / 2;
        }
        else
        {
            boxWidth = fw;
            boxHeight = fw / ratio;
            left = fx;
            top = fy - (fw / ratio - fh) / 2;
        }
    }
    int l = static_cast<int>(left);
    int t = static_cast<int>(top);
    int bw = static_cast<int>(boxWidth);
    int bh = static_cast<int>(boxHeight);
    if (l < 0 || l >= pictureWidth)
    {
        l = 0;
    }
    if (t < 0 || t >= pictureHeight)
    {
        t = 0;
    }
    if (l + bw >= pictureWidth)
    {
        bw = pictureWidth - l;
    }
    if (t + bh >= pictureHeight)
    {
        bh = pictureHeight - t;
    }
    return picture.copy(l & ~2, t & ~2, (bw + 16) & ~2, bh & ~2);
}

void CSmartPictureWnd::OnCheckBoxByFaceClicked()
{
    if (m_nSearchKind != 3)
    {
        return;
    }
    const bool byPicture = ui.m_pCheckBoxByPicture->isChecked();
    const bool byAppearance = ui.m_pCheckBoxHumanMode->isChecked();
    const bool falseAlarm = ui.m_pCheckBoxHumanFalse->isChecked();
    if (byPicture)
    {
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_FaceWithPicture);
        ui.m_pCheckBoxHumanMode->setChecked(false);
        ui.m_pCheckBoxHumanFalse->setChecked(false);
        ui.m_pFrame_PictureFace->show();
        ui.m_pBtn_SelectPicture->show();
        ui.label_11->show();
        ui.m_pLineEdit_PicSimilarity->show();
        ui.stackedWidget->show();
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
    }
    else if (!byAppearance && !falseAlarm)
    {
        ui.stackedWidget->hide();
        ui.m_pBtnSecondSearch->hide();
    }
}

void CSmartPictureWnd::OnCheckBoxHumanModeClicked()
{
    ui.m_pBtnSecondSearch->hide();
    const bool byPicture = ui.m_pCheckBoxByPicture->isChecked();
    const bool byAppearance = ui.m_pCheckBoxHumanMode->isChecked();
    const bool falseAlarm = ui.m_pCheckBoxHumanFalse->isChecked();
    if (byAppearance)
    {
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_Human);
        ui.m_pCheckBoxByPicture->setChecked(false);
        ui.m_pCheckBoxHumanFalse->setChecked(false);
        ui.stackedWidget->show();
        if (m_bHumanEventTypeSupported)
        {
            ui.m_pLabelEventType->show();
            ui.m_pComboBoxEventType->show();
        }
        m_nSearchKind = 3;
    }
    else if (!byPicture && !falseAlarm)
    {
        ui.stackedWidget->hide();
        ui.m_pBtnSecondSearch->hide();
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
    }
}

void CSmartPictureWnd::OnCheckBoxHumanFalseClicked()
{
    ui.m_pBtnSecondSearch->hide();
    if (m_nSearchKind != 3)
    {
        return;
    }
    const bool byPicture = ui.m_pCheckBoxByPicture->isChecked();
    const bool byAppearance = ui.m_pCheckBoxHumanMode->isChecked();
    const bool falseAlarm = ui.m_pCheckBoxHumanFalse->isChecked();
    if (falseAlarm)
    {
        ui.stackedWidget->setCurrentWidget(ui.m_pPage_Human);
        ui.m_pCheckBoxByPicture->setChecked(false);
        ui.m_pCheckBoxHumanMode->setChecked(false);
        ui.stackedWidget->hide();
        ui.m_pLabelEventType->hide();
        ui.m_pComboBoxEventType->hide();
    }
    else if (!byPicture && !byAppearance)
    {
        ui.stackedWidget->hide();
        ui.m_pBtnSecondSearch->hide();
    }
}

