// The patrol and pattern tabs of the PTZ panel: the routes of the bound camera and their points, edited
// through the point dialog, run and stopped; the patterns recorded, run, stopped and cleared. A fisheye view
// keeps its cruise points in the fisheye PTZ stream instead.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include "playwindow/ui/PTZ/PTZControl.h"
#include "ui_PTZAddPatrolPath.h"
#include "ui_PTZControlWnd.h"
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoPTZ.h>
#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Pendra/FishEyePTZCtrlStream.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// Number of routes offered by a view without the fisheye layout, and by DisplayPatrolPreset when
// the head reports no route range.
constexpr int kRoutes = 16;
constexpr int kFishEyeRoutes = 32;
constexpr int kDefaultMaxPoints = 32;
// Upper bound for indexing struCruisePoint in GetPatrolInfo, whatever point count the head
// reports.
constexpr int kRoutePoints = 256;
// The row of the preset whose device number field is 0 while the point is in use.
constexpr int kMarkedPresetRow = 255;
// One width per column: icon, point number, preset name, dwell, speed. InitPatrolTable takes the
// column count from this array, while the row helpers below address the columns by fixed index, so
// both must change together.
constexpr int kColumnWidths[] = {20, 20, 70, 40, 40};
constexpr int kDialogWidth = 300;
constexpr int kDialogHeight = 225;
constexpr int kDefaultPatrolDwell = 2;
constexpr int kDefaultPatrolSpeed = 30;

// The three commands that fill a point. SavePatrolPathInfo sends them in this order, one value per
// command.
constexpr unsigned int kPointPreset = 30;
constexpr unsigned int kPointDwell = 31;
constexpr unsigned int kPointSpeed = 32;
constexpr unsigned int kClearPoint = 33;
constexpr unsigned int kRunPatrol = 37;
constexpr unsigned int kStopPatrol = 38;
// These two frame a point written through WritePatrolPoint. ModifyPatrolPath rewrites an existing
// point without them.
constexpr unsigned int kBeginPoint = 41;
constexpr unsigned int kEndPoint = 42;
constexpr unsigned int kStartRecordPattern = 34;
constexpr unsigned int kEndRecordPattern = 35;
constexpr unsigned int kRunPattern = 36;
// Sent through PTZTrack without a pattern number, unlike the other pattern commands, which go
// through PTZTrackEx.
constexpr unsigned int kStopPattern = 44;
constexpr unsigned int kClearPattern = 45;
constexpr unsigned int kClearAllPatterns = 46;

const char* const kRemoveIcon = ":/Tessel/Icon/Images/Public/Icon/Remove.png";
const char* const kAddIcon = ":/Tessel/Icon/Images/Public/Icon/Add.png";

Vistrel::CInformationMgr* Notices()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

QString Translated(const char* pText)
{
    return QCoreApplication::translate("QObject", pText);
}

QTableWidgetItem* NewCell(const QString& text)
{
    auto* pItem = new QTableWidgetItem(text);
    // Leaving out Qt::ItemIsEditable keeps a double click from opening the in-place editor; a
    // point is changed through the dialog alone.
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return pItem;
}

QTableWidgetItem* NewIconCell(const char* pIcon)
{
    QTableWidgetItem* pItem = NewCell(QString());
    pItem->setIcon(QIcon(QString::fromLatin1(pIcon)));
    return pItem;
}

QString CellText(const QTableWidget* pTable, int iRow, int iColumn)
{
    // A cell without an item reads as an empty string. The add row is such a case, as it has an
    // item in column 0 only.
    const QTableWidgetItem* pItem = pTable->item(iRow, iColumn);
    return pItem != nullptr ? pItem->text() : QString();
}

// One route point as the table shows it.
struct PatrolPoint
{
    // Counted from 1 for a device patrol, with 0 standing for the marked preset, but from 0 for
    // fisheye cruise points.
    int iPresetNo = 0;
    QString strName;
    int iDwell = 0;
    int iSpeed = 0;
};

// Writes all five cells of a row that must already exist. setItem hands each item to the table,
// which deletes the one it replaces, so an add row can be turned into a point row this way.
void SetPointRow(QTableWidget* pTable, int iRow, int iNumber, const PatrolPoint& point)
{
    pTable->setItem(iRow, 0, NewIconCell(kRemoveIcon));
    QTableWidgetItem* pNumber = NewCell(QString::asprintf("%d", iNumber));
    // The visible text is the position in the route, so the preset number travels as hidden item
    // data. PointOfRow and GetPresetIndexByPatrolRow depend on it.
    pNumber->setData(Qt::UserRole, point.iPresetNo);
    pTable->setItem(iRow, 1, pNumber);
    pTable->setItem(iRow, 2, NewCell(point.strName));
    // The unit is part of the cell text; whoever reads the dwell back must cut off exactly one
    // character.
    pTable->setItem(iRow, 3, NewCell(QString::asprintf("%d", point.iDwell) + "s"));
    pTable->setItem(iRow, 4, NewCell(QString::asprintf("%d", point.iSpeed)));
}

void AppendPointRow(QTableWidget* pTable, const PatrolPoint& point)
{
    const int iRow = pTable->rowCount();
    pTable->insertRow(iRow);
    SetPointRow(pTable, iRow, iRow + 1, point);
}

// The add row is kept as the last row of the table. Hence the point count is rowCount() - 1, and
// the row number of the add row is the zero-based position of the next point.
void AppendAddRow(QTableWidget* pTable)
{
    const int iRow = pTable->rowCount();
    pTable->insertRow(iRow);
    pTable->setItem(iRow, 0, NewIconCell(kAddIcon));
}

// Reverses SetPointRow: a row showing "15s" and "30" gives dwell 15 and speed 30. Missing cells
// give 0 and an empty name.
PatrolPoint PointOfRow(const QTableWidget* pTable, int iRow)
{
    PatrolPoint point;
    const QTableWidgetItem* pNumber = pTable->item(iRow, 1);
    point.iPresetNo = pNumber != nullptr ? pNumber->data(Qt::UserRole).toInt() : 0;
    point.strName = CellText(pTable, iRow, 2);
    QString strDwell = CellText(pTable, iRow, 3);
    strDwell.chop(1);
    point.iDwell = strDwell.toInt();
    point.iSpeed = CellText(pTable, iRow, 4).toInt();
    return point;
}

// The name of preset-table row iRow, or the default name of its preset when the table is shorter.
QString PresetRowName(const QTableWidget* pPresets, int iRow, const QString& strDefault)
{
    // QTableWidget::item gives null for a row past the end, so a short preset table falls through
    // to the default name. Column 1 of the preset table holds the name.
    const QTableWidgetItem* pItem = iRow >= 0 ? pPresets->item(iRow, 1) : nullptr;
    return pItem != nullptr ? pItem->text() : strDefault;
}
} // namespace

// Sets up the combo and the empty table without asking the camera anything: 32 routes in the
// fisheye layout, otherwise 16, and a table holding the add row alone.
void CPTZControlWnd::InitPatrolTable()
{
    {
        // clear and the first addItem change the current index. Blocking the signals keeps a
        // connected slot from reading a route while the list is still being filled; the block ends
        // with this scope.
        const QSignalBlocker blocker(m_pUi->m_pComboPatrol);
        m_pUi->m_pComboPatrol->clear();
        const int iRoutes = m_bFishEyeLayout ? kFishEyeRoutes : kRoutes;
        for (int iRoute = 1; iRoute <= iRoutes; ++iRoute)
        {
            m_pUi->m_pComboPatrol->addItem(tr("Track") + QString(" %1").arg(iRoute));
        }
    }
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    pTable->setColumnCount(static_cast<int>(std::size(kColumnWidths)));
    for (int iColumn = 0; iColumn < pTable->columnCount(); ++iColumn)
    {
        pTable->setColumnWidth(iColumn, kColumnWidths[iColumn]);
    }
    pTable->horizontalHeader()->hide();
    pTable->setRowCount(0);
    AppendAddRow(pTable);
}

// Refills the route combo from the range the head reports. The table is left as it is, so the
// points of the selected route still have to be read with GetPatrolInfo.
void CPTZControlWnd::DisplayPatrolPreset()
{
    if (!m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle()))
    {
        return;
    }
    QComboBox* pCombo = m_pUi->m_pComboPatrol;
    // Cuts all connections going out from the combo. Without it the refill would trigger a route
    // read, and every further call would add one more connection to the slot.
    disconnect(pCombo, nullptr, nullptr, nullptr);
    pCombo->clear();
    if (m_patrol.stRouteRange.bSupport)
    {
        for (int iRoute = m_patrol.stRouteRange.iFirst; iRoute <= m_patrol.stRouteRange.iLast; ++iRoute)
        {
            pCombo->addItem(tr("Track") + QString(" %1").arg(iRoute), iRoute);
        }
    }
    else
    {
        for (int iRoute = 1; iRoute <= kRoutes; ++iRoute)
        {
            pCombo->addItem(tr("Track") + QString(" %1").arg(iRoute));
        }
    }
    // Connected last, so that only later changes of the selection reach the slot.
    connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CPTZControlWnd::OnChangePatrolRoute);
}

void CPTZControlWnd::OnChangePatrolRoute(int /*iIndex: the combo's current index is read again*/)
{
    GetPatrolInfo();
}

// Rebuilds the table from the route selected in the combo. With no camera ready it returns false
// and leaves the table alone; after a failed read it returns false with just the add row showing.
bool CPTZControlWnd::GetPatrolInfo()
{
    if (!IsCameraReady())
    {
        return false;
    }
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    const QTableWidget* pPresets = m_pUi->m_pTreeViewPreset;
    pTable->setRowCount(0);
    const int iRoute = m_pUi->m_pComboPatrol->currentIndex();
    bool bResult = true;
    if (m_bFishEyeLayout)
    {
        std::vector<Pendra::FishEyeCruisePathInfo> paths;
        m_pPTZControl->GetFishEyePTZCruise(paths);
        // Fisheye routes count from 0, so the combo index is compared directly: "Track 1" is route
        // 0.
        const auto path =
            std::find_if(paths.begin(), paths.end(),
                         [iRoute](const Pendra::FishEyeCruisePathInfo& info) { return info.iRouteNo == iRoute; });
        bResult = path != paths.end();
        if (bResult)
        {
            for (const Pendra::FishEyeCruisePtInfo& cruise : path->vecPoints)
            {
                // Dwell and speed both 0 mark the first unused slot, and nothing after it is read.
                if (cruise.byDwell == 0 && cruise.bySpeed == 0)
                {
                    break;
                }
                PatrolPoint point;
                point.iPresetNo = cruise.stPreset.iPresetNo;
                // Fisheye preset numbers count from 0 and names from 1: number 4 gets the default
                // name of preset 5, or the text in row 4 of the preset table.
                const QString strDefault = GetPresetName(point.iPresetNo + 1, true);
                point.strName = m_bFishEyePTZ ? strDefault : PresetRowName(pPresets, point.iPresetNo, strDefault);
                point.iDwell = cruise.byDwell;
                point.iSpeed = cruise.bySpeed;
                AppendPointRow(pTable, point);
            }
        }
    }
    else
    {
        DAXO_CRUISEPOINT_V50 record{};
        // Device routes count from 1, so combo index 0 asks for route 1.
        bResult = m_pPTZControl->GetPTZPatrol(static_cast<unsigned int>(iRoute) + 1, record, 1);
        if (bResult)
        {
            // A reported maximum is first raised to at least 0, then capped by the size of the
            // record: -1 reads no points, 300 reads 256. Without a report 32 slots are read.
            int iPoints = m_patrol.stMaxPoints.bExist ? std::max(0, m_patrol.stMaxPoints.tValue) : kDefaultMaxPoints;
            iPoints = std::min(iPoints, kRoutePoints);
            for (int iPoint = 0; iPoint < iPoints; ++iPoint)
            {
                const DAXO_CRUISEPOINT_PARAM& cruise = record.struCruisePoint[iPoint];
                // A device number names row p - 1; the marked point is preset 256. A row the table lacks gets the
                // default name.
                int iPresetRow = -1;
                if (cruise.wPresetNo != 0)
                {
                    iPresetRow = cruise.wPresetNo - 1;
                }
                else if (cruise.bySupport256PresetNo == 1)
                {
                    iPresetRow = kMarkedPresetRow;
                }
                else
                {
                    // No preset number and no mark means an unused slot. It is skipped rather than
                    // ending the loop, so used slots behind it still appear.
                    continue;
                }
                PatrolPoint point;
                // Stays 0 for the marked preset, whose name is looked up in row 255.
                point.iPresetNo = cruise.wPresetNo;
                point.strName = PresetRowName(pPresets, iPresetRow, GetPresetName(iPresetRow + 1, true));
                point.iDwell = cruise.wDwell;
                point.iSpeed = cruise.bySpeed;
                AppendPointRow(pTable, point);
            }
        }
    }
    // Added after a failed read as well, since the click handlers and the row arithmetic count on
    // the last row being the add row.
    AppendAddRow(pTable);
    pTable->setCurrentCell(0, 0);
    pTable->viewport()->update();
    return bResult;
}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& miIndex)
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    if (!IsCameraReady() || !pTable->isEnabled() || !miIndex.isValid())
    {
        return;
    }
    // The last row is the add row, so a click there starts a new point at that position.
    if (miIndex.row() == pTable->rowCount() - 1)
    {
        AddPatrolPath(miIndex);
        return;
    }
    DeletePatrolPath(miIndex);
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& miIndex)
{
    if (!IsCameraReady())
    {
        return;
    }
    EditPatrolPath(miIndex);
}

// Common path of the double click and the edit button. It turns away an invalid index and the add
// row, which has no point to edit.
void CPTZControlWnd::EditPatrolPath(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || miIndex.row() >= m_pUi->m_pTreeViewPatrol->rowCount() - 1)
    {
        return;
    }
    ModifyPatrolPath(miIndex);
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    if (!IsCameraReady())
    {
        return;
    }
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    // With no current row the index is built from row -1 and comes out invalid, which
    // EditPatrolPath rejects.
    EditPatrolPath(pTable->model()->index(pTable->currentRow(), 0));
}

// Asks for a point in the dialog, writes it to the device or stream, and only then shows it in the
// table. miIndex must be the add row, because its row number becomes the position of the new
// point.
void CPTZControlWnd::AddPatrolPath(const QModelIndex& miIndex)
{
    if (!IsCameraReady())
    {
        return;
    }
    const tessel::ICamera* pCamera = m_pPTZControl->GetControlHandle();
    // Cameras of this category get the notice before any dialog opens.
    if (pCamera != nullptr && pCamera->GetDeviceCategoty() == tessel::Device::QUELT_DEVICE)
    {
        Notices()->ShowInformationAtScreenRightBottom(
            Translated(QT_TRANSLATE_NOOP("QObject", "Device is not support.")), this);
        return;
    }
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    const int iMaxPoints = m_patrol.stMaxPoints.bExist ? m_patrol.stMaxPoints.tValue : kDefaultMaxPoints;
    // rowCount() includes the add row. With a maximum of 32, a table of 31 points has 32 rows and
    // passes, while 32 points make 33 rows and are refused.
    if (pTable->rowCount() > iMaxPoints)
    {
        Notices()->ShowInformationAtScreenRightBottom(
            Translated(QT_TRANSLATE_NOOP("QObject", "The total patrol path number has already achieved maximum.")),
            this);
        return;
    }

    OxelGUIToolkit::CBaseDialogWithBottom dialog(this);
    dialog.resize(kDialogWidth, kDialogHeight);
    dialog.SetCloseBtnVisible(true);
    // setupUi points the members of m_pPatrolPathUi at fresh widgets made for this local dialog.
    // They may be read only while the dialog exists, and each new dialog needs its own setupUi
    // call.
    m_pPatrolPathUi->setupUi(dialog.GetSetUpUiWidget());
    dialog.SetTitle(tr("Add patrol point"));
    MoveWndAtSuitedPos(this, &dialog);
    InitPatrolPathCfgDlg(m_pPatrolPathUi.get());
    // The defaults follow the head's own ranges: set before them, the form's narrower ranges would clip them.
    m_pPatrolPathUi->m_pEditTime->setValue(m_patrol.stDwellDefault.bExist ? m_patrol.stDwellDefault.tValue
                                                                          : kDefaultPatrolDwell);
    m_pPatrolPathUi->m_pEditSpeed->setValue(m_patrol.stSpeedDefault.bExist ? m_patrol.stSpeedDefault.tValue
                                                                           : kDefaultPatrolSpeed);
    m_pPatrolPathUi->m_pEditTime->setFocus();

    PatrolPoint point;
    if (!RunPatrolPathDlg(dialog, point.strName, point.iPresetNo, point.iDwell, point.iSpeed))
    {
        return;
    }
    const int iRow = miIndex.row();
    const int iRoute = m_pUi->m_pComboPatrol->currentIndex();
    // The write comes before the table changes, so a refused point leaves the table as it was.
    if (!WritePatrolPoint(iRoute, iRow, point.iPresetNo, point.iDwell, point.iSpeed))
    {
        return;
    }
    point.iDwell = m_pPatrolPathUi->m_pEditTime->text().toInt();
    point.iSpeed = m_pPatrolPathUi->m_pEditSpeed->text().toInt();
    // The old add row becomes the point and a new add row follows. With three points, row 3 turns
    // into point 4 and row 4 becomes the add row.
    SetPointRow(pTable, iRow, iRow + 1, point);
    AppendAddRow(pTable);
}

// Shows the dialog until it is cancelled or both number fields are filled. The same dialog is run
// again after a notice, so the other entries are kept. The output values are meant for use only
// when it returns true.
bool CPTZControlWnd::RunPatrolPathDlg(QDialog& dialog, QString& strPresetName, int& iPresetNo, int& iDwell, int& iSpeed)
{
    // An emptied field would reach the device as 65535 or 255: the operator fills it in first.
    for (;;)
    {
        if (dialog.exec() != QDialog::Accepted)
        {
            return false;
        }
        GetPatrolPathInfo(strPresetName, iPresetNo, iDwell, iSpeed);
        // Dwell is tested first because GetPatrolPathInfo stops at an empty dwell and leaves the
        // speed at -1 too; the other order would name the wrong field.
        if (iDwell < 0)
        {
            Notices()->ShowInformationAtScreenRightBottom(
                Translated(QT_TRANSLATE_NOOP("QObject", "Time can't be empty.")), this);
            continue;
        }
        if (iSpeed < 0)
        {
            Notices()->ShowInformationAtScreenRightBottom(
                Translated(QT_TRANSLATE_NOOP("QObject", "Speed can't be empty.")), this);
            continue;
        }
        return true;
    }
}

// Takes route and point counted from 0. The fisheye stream gets them unchanged, the device gets
// them plus one: route 0, point 2 is sent as route 1, point 3.
bool CPTZControlWnd::WritePatrolPoint(int iRoute, int iPoint, int iPresetNo, int iDwell, int iSpeed)
{
    if (m_bFishEyePTZ)
    {
        return WriteFishEyeCruisePoint(iRoute, iPoint, iPresetNo, iDwell, iSpeed);
    }
    const auto byRoute = static_cast<unsigned char>(iRoute + 1);
    const auto byPoint = static_cast<unsigned char>(iPoint + 1);
    const auto wPreset = static_cast<unsigned short>(iPresetNo);
    // A device point is opened, filled with preset, dwell and speed, and then closed. The first
    // refused command ends the attempt with false.
    if (!m_pPTZControl->PTZPatrol(kBeginPoint, byRoute, byPoint, wPreset) ||
        !SavePatrolPathInfo(m_pPTZControl.get(), byRoute, byPoint, iPresetNo, iDwell, iSpeed))
    {
        return false;
    }
    m_pPTZControl->PTZPatrol(kEndPoint, byRoute, byPoint, wPreset);
    return true;
}

bool CPTZControlWnd::WriteFishEyeCruisePoint(int iRoute, int iPoint, int iPresetNo, int iDwell, int iSpeed)
{
    // The stream wants the whole preset record, not its number, so the number is looked up in
    // m_fishEyePresets first. An unknown number returns false before anything is sent.
    const int iPosition = GetPresetIndexByPresetNum(iPresetNo);
    if (iPosition < 0)
    {
        return false;
    }
    Pendra::CFishEyePTZCtrlStream* pStream = m_pPTZControl->GetFishEyePTZStream();
    // The preset is put into the point before its dwell and speed are set, and the chain stops at
    // the first step that fails.
    return pStream->AddPresetToCruise(iRoute, iPoint, m_fishEyePresets[static_cast<std::size_t>(iPosition)]) &&
           pStream->SetCruisePtDwell(iRoute, iPoint, static_cast<unsigned char>(iDwell)) &&
           pStream->SetCruisePtSpeed(iRoute, iPoint, static_cast<unsigned char>(iSpeed));
}

// Removes one point and closes the gap by clearing and rewriting all points behind it. Deleting
// row 1 of five points clears point 2, then points 3, 4 and 5, and writes the three kept points
// back as 2, 3 and 4.
void CPTZControlWnd::DeletePatrolPath(const QModelIndex& miIndex)
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    const int iRow = miIndex.row();
    if (!IsCameraReady() || !pTable->isEnabled() || iRow < 0 || iRow >= pTable->rowCount() - 1)
    {
        return;
    }
    const int iRoute = m_pUi->m_pComboPatrol->currentIndex();
    const auto byRoute = static_cast<unsigned char>(iRoute + 1);
    Pendra::CFishEyePTZCtrlStream* pStream = m_pPTZControl->GetFishEyePTZStream();
    // Must be counted before the row is removed. Five points make six rows; deleting row 1 leaves
    // 6 - 2 - 1 = 3 later points, the 2 being the deleted row and the add row.
    const int iLater = pTable->rowCount() - 2 - iRow;
    pTable->removeRow(iRow);
    if (m_bFishEyePTZ)
    {
        pStream->RemovePresetFromCurisePt(iRoute, iRow);
    }
    else
    {
        m_pPTZControl->PTZPatrol(kClearPoint, byRoute, static_cast<unsigned char>(iRow + 1), 1);
    }
    if (iLater > 0)
    {
        // The later points move up by one, on the device as in the table.
        std::vector<PatrolPoint> later;
        for (int iOffset = 0; iOffset < iLater; ++iOffset)
        {
            // Copied out first, since removing the rows deletes the items the values are read
            // from. The first later point already sits in iRow, as the deleted row is gone.
            later.push_back(PointOfRow(pTable, iRow + iOffset));
        }
        for (int iOffset = 0; iOffset < iLater; ++iOffset)
        {
            // The same index is removed each time because the next row slides into it. Afterwards
            // the add row is at iRow.
            pTable->removeRow(iRow);
        }
        // Starts at 1 because the slot of the deleted point was cleared above. All old slots are
        // emptied before any point is written back.
        for (int iOffset = 1; iOffset <= iLater; ++iOffset)
        {
            if (m_bFishEyePTZ)
            {
                pStream->RemovePresetFromCurisePt(iRoute, iRow + iOffset);
            }
            else
            {
                m_pPTZControl->PTZPatrol(kClearPoint, byRoute, static_cast<unsigned char>(iRow + 1 + iOffset), 1);
            }
        }
        for (int iOffset = 0; iOffset < iLater; ++iOffset)
        {
            const int iPosition = iRow + iOffset;
            const PatrolPoint& point = later[static_cast<std::size_t>(iOffset)];
            // A refused write ends the rebuild, so the table lists only the points that were
            // written.
            if (!WritePatrolPoint(iRoute, iPosition, point.iPresetNo, point.iDwell, point.iSpeed))
            {
                break;
            }
            // The row at iPosition is the add row or the blank one inserted in the previous pass.
            // It becomes a point, and a new blank row is put below for the next pass.
            SetPointRow(pTable, iPosition, iPosition + 1, point);
            pTable->insertRow(iPosition + 1);
        }
    }
    const int iLast = pTable->rowCount() - 1;
    if (iLast >= 0)
    {
        // After a rebuild the last row may be blank, so it gets its icon here and is the add row
        // again.
        pTable->setItem(iLast, 0, NewIconCell(kAddIcon));
    }
}

// Opens the dialog with the values of the row and writes the changes to the same position. The
// table is updated only after the write succeeds.
void CPTZControlWnd::ModifyPatrolPath(const QModelIndex& miIndex)
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    const int iRow = miIndex.row();
    if (!IsCameraReady() || iRow < 0 || iRow >= pTable->rowCount() - 1)
    {
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom dialog(this);
    dialog.resize(kDialogWidth, kDialogHeight);
    dialog.SetCloseBtnVisible(true);
    m_pPatrolPathUi->setupUi(dialog.GetSetUpUiWidget());
    dialog.SetTitle(tr("Modify patrol point"));
    MoveWndAtSuitedPos(this, &dialog);
    InitPatrolPathCfgDlg(m_pPatrolPathUi.get());
    const PatrolPoint current = PointOfRow(pTable, iRow);
    // The preset is found by its displayed name. If the name is not in the list, the combo keeps
    // the item it already shows.
    const int iPresetItem = m_pPatrolPathUi->m_pComboPreset->findText(current.strName, Qt::MatchExactly);
    if (iPresetItem >= 0)
    {
        m_pPatrolPathUi->m_pComboPreset->setCurrentIndex(iPresetItem);
    }
    // Set after InitPatrolPathCfgDlg, whose ranges would otherwise not yet apply and could clip
    // the stored values.
    m_pPatrolPathUi->m_pEditTime->setValue(current.iDwell);
    m_pPatrolPathUi->m_pEditSpeed->setValue(current.iSpeed);

    PatrolPoint point;
    if (!RunPatrolPathDlg(dialog, point.strName, point.iPresetNo, point.iDwell, point.iSpeed))
    {
        return;
    }
    const int iRoute = m_pUi->m_pComboPatrol->currentIndex();
    // The two writers count differently: the fisheye one takes route and point from 0,
    // SavePatrolPathInfo takes them from 1.
    const bool bWritten = m_bFishEyePTZ
                              ? WriteFishEyeCruisePoint(iRoute, iRow, point.iPresetNo, point.iDwell, point.iSpeed)
                              : SavePatrolPathInfo(m_pPTZControl.get(), iRoute + 1, iRow + 1, point.iPresetNo,
                                                   point.iDwell, point.iSpeed);
    if (!bWritten)
    {
        return;
    }
    if (QTableWidgetItem* pNumber = pTable->item(iRow, 1))
    {
        // The hidden number must change along with the name. Otherwise a later delete, which
        // rewrites points from their rows, would bring back the former preset.
        pNumber->setData(Qt::UserRole, point.iPresetNo);
    }
    pTable->setItem(iRow, 2, NewCell(point.strName));
    pTable->setItem(iRow, 3, NewCell(m_pPatrolPathUi->m_pEditTime->text() + "s"));
    pTable->setItem(iRow, 4, NewCell(m_pPatrolPathUi->m_pEditSpeed->text()));
}

// Fills the preset combo, with the name as text and the number to send as item data, and applies
// the ranges the head reports. It expects a form just created by setupUi, since it adds items
// without clearing.
void CPTZControlWnd::InitPatrolPathCfgDlg(Ui_CPTZAddPatrolPath* pUi)
{
    if (pUi == nullptr || !IsCameraReady())
    {
        return;
    }
    const QTableWidget* pPresets = m_pUi->m_pTreeViewPreset;
    if (m_bFishEyePTZ)
    {
        for (int iRow = 0; iRow < pPresets->rowCount(); ++iRow)
        {
            // Column 0 shows numbers from 1 while the stream counts from 0, so a row showing "5"
            // is stored as 4.
            pUi->m_pComboPreset->addItem(CellText(pPresets, iRow, 1), CellText(pPresets, iRow, 0).toInt() - 1);
        }
    }
    else
    {
        const std::vector<int>& excluded = m_preset.stExcluded.vecOptions;
        for (int iNumber = 1; iNumber <= m_iPresetCount; ++iNumber)
        {
            // The list reported by the head replaces the fixed ranges entirely; a reported but
            // empty list skips nothing. Without a report, 33 to 44 and 92 to 105 are left out.
            const bool bSkipped = m_preset.stExcluded.bExist
                                      ? std::find(excluded.begin(), excluded.end(), iNumber) != excluded.end()
                                      : (iNumber >= 33 && iNumber <= 44) || (iNumber >= 92 && iNumber <= 105);
            if (bSkipped)
            {
                continue;
            }
            QString strName;
            // Names from the preset table are used only when the head supports them, they have
            // been loaded, and the number lies within the name records. Otherwise the default name
            // is built from the number.
            if (m_preset.bSupportName && m_bPresetNamesLoaded && iNumber <= kPresetNameRecords)
            {
                const int iDeviceNumber = m_presetNames[iNumber - 1].wPresetNum;
                // A device number of 7 leads to row 6, and 0 to the row of the marked preset. If
                // the table has no such row, the default name for row + 1 is used.
                const int iPresetRow = iDeviceNumber != 0 ? iDeviceNumber - 1 : kMarkedPresetRow;
                strName = PresetRowName(pPresets, iPresetRow, GetPresetName(iPresetRow + 1, true));
            }
            else
            {
                strName = GetPresetName(iNumber, false);
            }
            pUi->m_pComboPreset->addItem(strName, iNumber);
        }
    }
    if (m_bFishEyePTZ)
    {
        // The speed field is only hidden: it keeps its value, which is still read and written with
        // the point, and so it also passes the check for empty fields.
        pUi->label_3->hide();
        pUi->m_pEditSpeed->hide();
    }
    // Without a reported range the limits set in the form stay in force; the same goes for the
    // speed.
    if (m_patrol.stDwellRange.bSupport)
    {
        pUi->m_pEditTime->setRange(m_patrol.stDwellRange.iMin, m_patrol.stDwellRange.iMax);
        pUi->m_pEditTime->setToolTip(
            QString::asprintf("%d-%d", m_patrol.stDwellRange.iMin, m_patrol.stDwellRange.iMax));
    }
    if (m_patrol.stSpeedRange.bSupport)
    {
        pUi->m_pEditSpeed->setRange(m_patrol.stSpeedRange.iMin, m_patrol.stSpeedRange.iMax);
        pUi->m_pEditSpeed->setToolTip(
            QString::asprintf("%d-%d", m_patrol.stSpeedRange.iMin, m_patrol.stSpeedRange.iMax));
    }
    pUi->m_pEditTime->setFocus();
}

void CPTZControlWnd::GetPatrolPathInfo(QString& strPresetName, int& iPresetNo, int& iDwell, int& iSpeed)
{
    // -1 marks a value that was not read. An empty dwell leaves all three numbers at -1; an empty
    // speed leaves speed and preset at -1.
    iPresetNo = -1;
    iDwell = -1;
    iSpeed = -1;
    // value() returns a number even when the field has been emptied, so the text has to be
    // checked.
    if (m_pPatrolPathUi->m_pEditTime->cleanText().isEmpty())
    {
        return;
    }
    iDwell = m_pPatrolPathUi->m_pEditTime->value();
    if (m_pPatrolPathUi->m_pEditSpeed->cleanText().isEmpty())
    {
        return;
    }
    iSpeed = m_pPatrolPathUi->m_pEditSpeed->value();
    strPresetName = m_pPatrolPathUi->m_pComboPreset->currentText();
    iPresetNo = m_pPatrolPathUi->m_pComboPreset->currentData().toInt();
}

// Takes route and point counted from 1. The commands are chained, so the first refusal keeps the
// remaining ones from being sent and returns false.
bool CPTZControlWnd::SavePatrolPathInfo(CPTZControl* pControl, int iRoute, int iPoint, int iPresetNo, int iDwell,
                                        int iSpeed)
{
    if (pControl == nullptr)
    {
        return false;
    }
    const auto byRoute = static_cast<unsigned char>(iRoute);
    const auto byPoint = static_cast<unsigned char>(iPoint);
    return pControl->PTZPatrol(kPointPreset, byRoute, byPoint, static_cast<unsigned short>(iPresetNo)) &&
           pControl->PTZPatrol(kPointDwell, byRoute, byPoint, static_cast<unsigned short>(iDwell)) &&
           pControl->PTZPatrol(kPointSpeed, byRoute, byPoint, static_cast<unsigned short>(iSpeed));
}

// The running state is held by the PTZ control, not by the buttons. Whoever changes it calls this
// afterwards, so that exactly one of the two buttons is enabled.
void CPTZControlWnd::UpdatePatrolBtnState()
{
    const bool bRunning = m_pPTZControl->IsRunPatrol();
    m_pUi->m_pBtnPatrolRun->setEnabled(!bRunning);
    m_pUi->m_pBtnPatrolStop->setEnabled(bRunning);
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_bFishEyePTZ && m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle()))
    {
        StopAutoPatternPatrol3DPos(true, true, false, false);
        const auto byRoute = static_cast<unsigned char>(m_pUi->m_pComboPatrol->currentIndex() + 1);
        // The running flag is set only once the camera has accepted the command; after a refusal
        // this function does not mark the patrol as running.
        if (m_pPTZControl->PTZPatrol(kRunPatrol, byRoute, 0, 0))
        {
            m_pPTZControl->SetRunPatrol(true);
            UpdatePatrolBtnState();
        }
    }
    // Emitted in every case, even after a refusal. For a fisheye view it is all this handler does,
    // as no command goes to the camera.
    Q_EMIT SignalRunPratrol();
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    if (!m_bFishEyePTZ && m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle()))
    {
        const auto byRoute = static_cast<unsigned char>(m_pUi->m_pComboPatrol->currentIndex() + 1);
        m_pPTZControl->PTZPatrol(kStopPatrol, byRoute, 0, 0);
        // Cleared whatever the stop command returned, so the run button becomes available again.
        m_pPTZControl->SetRunPatrol(false);
        UpdatePatrolBtnState();
    }
    Q_EMIT SinalStopPratrol();
}

// Appends the shown points to vecPoints in table order without emptying it first, leaving out the
// add row.
void CPTZControlWnd::GetFishEyeCuriseInfo(std::vector<Pendra::FishEyeCruisePtInfo>& vecPoints)
{
    const QTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    for (int iRow = 0; iRow < pTable->rowCount() - 1; ++iRow)
    {
        QString strDwell = CellText(pTable, iRow, 3);
        strDwell.chop(1);
        // The row's 1-based list position names the record one before it.
        const int iPosition = GetPresetIndexByPatrolRow(iRow);
        // A row whose preset is no longer known is left out, so the result can be shorter than the
        // table.
        if (iPosition < 1)
        {
            continue;
        }
        Pendra::FishEyeCruisePtInfo point;
        // Position 3 stands for the record at index 2.
        point.stPreset = m_fishEyePresets[static_cast<std::size_t>(iPosition - 1)];
        point.byDwell = static_cast<unsigned char>(strDwell.toInt());
        point.bySpeed = static_cast<unsigned char>(CellText(pTable, iRow, 4).toInt());
        vecPoints.push_back(point);
    }
}

// Returns the position of the row's preset in m_fishEyePresets counted from 1, or -1 for a row
// without a number or with an unknown preset. It never returns 0.
int CPTZControlWnd::GetPresetIndexByPatrolRow(int iRow)
{
    const QTableWidgetItem* pNumber = m_pUi->m_pTreeViewPatrol->item(iRow, 1);
    if (pNumber == nullptr)
    {
        return -1;
    }
    const int iPosition = GetPresetIndexByPresetNum(pNumber->data(Qt::UserRole).toInt());
    return iPosition >= 0 ? iPosition + 1 : -1;
}

// Offers pattern 1 alone unless the head reports a number range, which then replaces that entry.
// The item data holds the pattern number that CurrentPatternNumber reads.
void CPTZControlWnd::AddPatternID()
{
    QComboBox* pCombo = m_pUi->combPatternID;
    pCombo->clear();
    pCombo->addItem("1", 1);
    pCombo->setCurrentIndex(0);
    if (m_pattern.stNumberRange.bSupport)
    {
        pCombo->clear();
        for (int iNumber = m_pattern.stNumberRange.iFirst; iNumber <= m_pattern.stNumberRange.iLast; ++iNumber)
        {
            pCombo->addItem(QString::number(iNumber), iNumber);
        }
    }
    // Both clear buttons are hidden first, and each returns only if the head lists its operation,
    // "delete" or "deleteAll".
    m_pUi->btnClearCurrentPattern->hide();
    m_pUi->btnClearAllPattern->hide();
    if (m_pattern.stOperations.bExist)
    {
        const std::vector<std::string>& operations = m_pattern.stOperations.vecOptions;
        m_pUi->btnClearCurrentPattern->setVisible(std::find(operations.begin(), operations.end(), "delete") !=
                                                  operations.end());
        m_pUi->btnClearAllPattern->setVisible(std::find(operations.begin(), operations.end(), "deleteAll") !=
                                              operations.end());
    }
}

unsigned int CPTZControlWnd::CurrentPatternNumber() const
{
    // Read from the item data, not the index, because a reported range need not begin at 1: with a
    // range of 5 to 8 the first item gives 5. An empty combo gives 0.
    return static_cast<unsigned int>(m_pUi->combPatternID->currentData().toInt());
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    if (!IsCameraReady())
    {
        return;
    }
    StopAutoPatternPatrol3DPos(true, true, true, false);
    if (m_pPTZControl->PTZTrackEx(kStartRecordPattern, CurrentPatternNumber()))
    {
        m_pPTZControl->SetRecordPattern(true);
    }
    UpdateBtnsPattern();
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    if (!IsCameraReady())
    {
        return;
    }
    // If the command is refused the recording flag stays set, and UpdateBtnsPattern keeps the end
    // button enabled for another try.
    if (m_pPTZControl->PTZTrackEx(kEndRecordPattern, CurrentPatternNumber()))
    {
        m_pPTZControl->SetRecordPattern(false);
    }
    UpdateBtnsPattern();
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!IsCameraReady())
    {
        return;
    }
    // A run is turned down while recording; the operator has to end the recording first.
    if (m_pPTZControl->IsRecordPattern())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowMessageInfo(
            tr("Information"), tr("Please stop recording pattern!"), this);
        return;
    }
    // Sends the end command ahead of the run command. Its result is not looked at, so a refusal
    // does not hold back the run.
    OnClickBtnPatternEnd();
    StopAutoPatternPatrol3DPos(true, false, true, false);
    if (m_pPTZControl->PTZTrackEx(kRunPattern, CurrentPatternNumber()))
    {
        m_pPTZControl->SetRunPattern(true);
    }
    UpdateBtnsPattern();
}

void CPTZControlWnd::OnStopRunPattern()
{
    if (!IsCameraReady())
    {
        return;
    }
    // The command carries no pattern number, so the choice in the combo has no bearing on it.
    if (m_pPTZControl->PTZTrack(kStopPattern))
    {
        m_pPTZControl->SetRunPattern(false);
    }
    UpdateBtnsPattern();
}

void CPTZControlWnd::ClearCurrentPattern()
{
    ClearPatterns(kClearPattern, CurrentPatternNumber());
}

void CPTZControlWnd::ClearAllPattern()
{
    // Sent with a fixed pattern number, whatever the combo shows.
    ClearPatterns(kClearAllPatterns, 1);
}

void CPTZControlWnd::ClearPatterns(unsigned int uiCommand, unsigned int uiPattern)
{
    // The camera is checked first, so the question does not appear without one. Only the answer 1
    // goes on to the command.
    if (!IsCameraReady() ||
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this) != 1)
    {
        return;
    }
    if (m_pPTZControl->PTZTrackEx(uiCommand, uiPattern))
    {
        // An accepted clear also ends the running state, and the run button is enabled again.
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
}

// Derives the pattern buttons from the two flags in the PTZ control, so it has to follow each
// change of them.
void CPTZControlWnd::UpdateBtnsPattern()
{
    Ui_CPTZControlClass& ui = *m_pUi;
    // Recording takes precedence over running: only the end button stays enabled, and the number
    // is locked so that the end command names the pattern whose recording was started.
    if (m_pPTZControl->IsRecordPattern())
    {
        ui.m_pBtnPatternRun->setEnabled(false);
        ui.m_pBtnPatternStop->setEnabled(false);
        ui.m_pBtnPatternStart->setEnabled(false);
        ui.m_pBtnPatternEnd->setEnabled(true);
        ui.combPatternID->setEnabled(false);
        ui.btnClearCurrentPattern->setEnabled(false);
        ui.btnClearAllPattern->setEnabled(false);
        return;
    }
    ui.m_pBtnPatternStart->setEnabled(true);
    ui.m_pBtnPatternEnd->setEnabled(false);
    ui.btnClearCurrentPattern->setEnabled(true);
    ui.btnClearAllPattern->setEnabled(true);
    ui.combPatternID->setEnabled(true);
    const bool bRunning = m_pPTZControl->IsRunPattern();
    ui.m_pBtnPatternRun->setEnabled(!bRunning);
    ui.m_pBtnPatternStop->setEnabled(bRunning);
    if (bRunning)
    {
        ui.m_pBtnPatternStart->setEnabled(false);
        ui.m_pBtnPatternEnd->setEnabled(true);
    }
}
