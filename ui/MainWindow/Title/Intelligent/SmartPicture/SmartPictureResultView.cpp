// The result view's upkeep: the export button's count, select all, the tiles re-added at the size that fits,
// maximising the big picture or the playback area, and forgetting the results of a camera that left the tree.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <QtCore/QSet>
#include <QtGui/QResizeEvent>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kRoleNodeType = 657;
constexpr int kRoleCameraID = 676;
constexpr int kNodeCamera = 6;

// The camera IDs of the rows first..last under parent and of every row below them.
void CollectCameraIDs(const QAbstractItemModel& model, const QModelIndex& parent, int first, int last,
                      QSet<unsigned int>& ids)
{
    for (int row = first; row <= last && row < model.rowCount(parent); ++row)
    {
        const QModelIndex item = model.index(row, 0, parent);
        const QVariant id = model.data(item, kRoleCameraID);
        if (model.data(item, kRoleNodeType).toInt() == kNodeCamera && id.isValid())
        {
            ids.insert(id.toUInt());
        }
        CollectCameraIDs(model, item, 0, model.rowCount(item) - 1, ids);
    }
}
} // namespace

void CSmartPictureWnd::OnSignalPicCheckStateChanged()
{
    const int checked = ui.m_pFrame_PictureResult->GetCheckedPicCount();
    if (checked > 0)
    {
        ui.m_pBtn_Export->setEnabled(true);
        ui.m_pBtn_Export->setText(QFrame::tr("Export") + QStringLiteral("(") + QString::number(checked) +
                                  QStringLiteral(")"));
    }
    else
    {
        ui.m_pBtn_Export->setEnabled(false);
        ui.m_pBtn_Export->setText(QFrame::tr("Export"));
    }
}

void CSmartPictureWnd::OnSelectAllBtnClicked()
{
    if (ui.m_pFrame_PictureResult->IsAllChecked())
    {
        ui.m_pBtn_SelectAll->setText(QFrame::tr("Select All"));
        ui.m_pFrame_PictureResult->SetAllCheckBoxState(false);
    }
    else
    {
        ui.m_pBtn_SelectAll->setText(QFrame::tr("Deselect All"));
        ui.m_pFrame_PictureResult->SetAllCheckBoxState(true);
    }
}

void CSmartPictureWnd::ChangePictureSize()
{
    if (m_nFaceSearchMode != 2)
    {
        m_pixSecondPicture = QPixmap();
    }
    OxelGUIToolkit::CPicLabelList* list = ui.m_pFrame_PictureResult;
    if (!m_listResultPixmaps.isEmpty())
    {
        QList<unsigned int> checked;
        if (m_bPictureExportMode)
        {
            checked = list->GetCheckedPics();
        }
        // Each tile keeps the caption it had: the roads that hand the list no captions (all faces, a human body
        // search by appearance) keep none, although their captions are prepared.
        QList<QString> tips;
        for (unsigned int key : m_listResultKeys)
        {
            tips.append(list->GetLabelTip(key));
        }
        list->DelAllPics();
        SetTileSize();
        m_listResultKeys = list->AddPics(m_listResultPixmaps);
        m_mapResultHeads.clear();
        for (int i = 0; i < m_listResultKeys.size() && static_cast<std::size_t>(i) < m_vecResultHeads.size(); ++i)
        {
            m_mapResultHeads.insert(m_listResultKeys.at(i), m_vecResultHeads[static_cast<std::size_t>(i)]);
        }
        list->SetLabelTips(tips);
        list->ShowPage(1);
        if (m_bPictureExportMode)
        {
            list->SetCheckBoxVisible(true);
            for (unsigned int key : checked)
            {
                list->SetPicChecked(key, true);
            }
        }
        else
        {
            list->SetCheckBoxVisible(false);
        }
    }
    if (m_nSelectedPicIndex > 0)
    {
        list->SetPicSelected(static_cast<unsigned int>(m_nSelectedPicIndex), true);
    }
}

void CSmartPictureWnd::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QFrame::resizeEvent(event);
}

void CSmartPictureWnd::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QFrame::showEvent(event);
}

void CSmartPictureWnd::OnSignalDoubleClicked()
{
    if (m_nFaceSearchMode != 2)
    {
        m_pixSecondPicture = QPixmap();
    }
    if (sender() == ui.m_pFrameBigPicture)
    {
        const bool wasMaximized = m_bBigPictureMaximized;
        m_bBigPictureMaximized = !m_bBigPictureMaximized;
        ui.widget_2->setVisible(wasMaximized);
        ui.m_pFrame_BigPicture->setVisible(!m_bBigPictureMaximized);
        if (m_bBigPictureMaximized)
        {
            if (!m_pixBigPicture.isNull() && !m_pixSecondPicture.isNull())
            {
                const QSize half(ui.widget_4->width() / 2, ui.widget_4->height() - ui.label_10->height());
                ui.m_pFrameBigPicture->SetPixmap(
                    m_pixBigPicture.scaled(half, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                    m_pixSecondPicture.scaled(half, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            }
        }
        else
        {
            ChangePictureSize();
        }
        ui.m_pFrameBigPicture->SetMaxBtnStyle(m_bBigPictureMaximized);
    }
    else if (sender() == ui.m_pFrame_BigPicture)
    {
        const bool wasMaximized = m_bPlayAreaMaximized;
        m_bPlayAreaMaximized = !m_bPlayAreaMaximized;
        ui.widget_2->setVisible(wasMaximized);
        ui.widget_3->setVisible(!m_bPlayAreaMaximized);
        if (!m_bPlayAreaMaximized)
        {
            ChangePictureSize();
        }
        ui.m_pFrame_BigPicture->SetMaxBtnStyle(m_bPlayAreaMaximized);
    }
}

void CSmartPictureWnd::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    QSet<unsigned int> removed;
    CollectCameraIDs(*m_pCameraModel, miParent, iStart, iEnd, removed);
    bool hit = m_pCurrentCamera != nullptr && removed.contains(m_pCurrentCamera->GetCameraID());
    for (const tessel::ICamera* camera : m_vecSearchCameras)
    {
        hit = hit || (camera != nullptr && removed.contains(camera->GetCameraID()));
    }
    if (!hit)
    {
        return;
    }
    // The search thread holds copies of the camera pointers.
    m_searchThread.wait();
    ForgetShownCamera();
}

void CSmartPictureWnd::ForgetShownCamera()
{
    ui.m_pFrame_PictureResult->DelAllPics();
    ClearBigPicture();
    ui.m_pLabelHumanMode->setText(QString());
    ui.m_pFrame_PictureFace->DelPics(m_listSearchPicKeys);
    ConnectPaging(false);
    ui.m_pPageController->InitPageInfo(0, 0);
    ui.m_pFrame_BigPicture->InitControls();
    m_listResultPixmaps.clear();
    m_uShownResultKey = 0;
    m_pixBigPicture = QPixmap();
    m_pCurrentCamera = nullptr;
    m_vecSearchCameras.clear();
    ui.m_pFrame_BigPicture->SetCamera(nullptr);
    // The export buttons follow the emptied list: the search they would export is gone with its camera, and the
    // next checked camera would be asked for that search's page.
    FinishFill();
}

QImage CSmartPictureWnd::GetImageWithBackground(QImage image, int top, int bottom)
{
    const int width = image.width();
    const int height = image.height();
    QImage result(width, top + height + bottom, QImage::Format_RGB32);
    result.fill(QColor(57, 57, 57));
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = std::min(source.bytesPerLine(), result.bytesPerLine());
    for (int row = 0; row < height; ++row)
    {
        std::memcpy(result.scanLine(top + row), source.constScanLine(row), static_cast<std::size_t>(rowBytes));
    }
    return result;
}
