// The preset tab of the PTZ panel: the table of the bound camera's presets, calling, storing and clearing
// them, the cloud service's own preset numbers, the fisheye view's presets, and the placement of the panel's
// small dialogs.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include "playwindow/ui/OverlayPosition.h"
#include "playwindow/ui/PTZ/InputPresetInfoDlg.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "ui_PTZControlWnd.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoPTZ.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Pendra/FishEyePTZCtrlStream.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QTextCodec>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
constexpr const char* kLogCategory = "OxelPlayWindow";
constexpr int kDefaultPresetCount = 255;
constexpr int kCloudPresetRows = 300;
// Rows whose names a stored name must not repeat: presets 1 to 256, or the cloud service's 1 to 300.
constexpr int kDuplicateRows = 256;
constexpr int kNumberColumnWidth = 30;
constexpr unsigned int kSetPreset = 8;
constexpr unsigned int kClearPreset = 9;
constexpr unsigned int kCallPreset = 39;
constexpr int kDialogGap = 2;

Vistrel::CInformationMgr* Notices()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

QTableWidgetItem* NewCell(const QString& text)
{
    auto* pItem = new QTableWidgetItem(text);
    // Double clicks call presets: cells are never edited in place.
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return pItem;
}

void SetPresetRow(QTableWidget* pTable, int iRow, int iNumber, const QString& strName)
{
    pTable->setItem(iRow, 0, NewCell(QString::asprintf("%02d", iNumber)));
    pTable->setItem(iRow, 1, NewCell(strName));
}

QString CellText(const QTableWidget* pTable, int iRow, int iColumn)
{
    const QTableWidgetItem* pItem = pTable->item(iRow, iColumn);
    return pItem != nullptr ? pItem->text() : QString();
}

void SetCellText(QTableWidget* pTable, int iRow, int iColumn, const QString& strText)
{
    if (iRow < 0 || iRow >= pTable->rowCount())
    {
        return;
    }
    QTableWidgetItem* pItem = pTable->item(iRow, iColumn);
    if (pItem == nullptr)
    {
        pTable->setItem(iRow, iColumn, NewCell(strText));
        return;
    }
    pItem->setText(strText);
}

bool HasCurrentCell(const QTableWidget* pTable)
{
    return pTable->currentRow() >= 0 && pTable->currentColumn() >= 0;
}

// Devices send names in UTF-8 or, older ones, in GBK.
QString DecodeDeviceName(const tagDAXO_PRESET_NAME& record)
{
    const char* pBegin = record.byName;
    const char* pEnd = std::find(pBegin, pBegin + sizeof(record.byName), '\0');
    const QByteArray bytes(pBegin, static_cast<int>(pEnd - pBegin));
    QTextCodec* pUtf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    pUtf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
    {
        TLOG_DEBUG(kLogCategory, "Preset name decoded as GBK.");
        QTextCodec* pGbk = QTextCodec::codecForName("GBK");
        return pGbk != nullptr ? pGbk->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
    }
    TLOG_DEBUG(kLogCategory, "Preset name decoded as UTF-8.");
    return OxelGUIToolkit::ConvertToUnicode(bytes.toStdString().c_str());
}

// The device's name field holds 32 bytes: a longer name loses whole characters from its end, never half of one.
std::string NameBytes(QString strName)
{
    std::string bytes = OxelGUIToolkit::ConvertFromUnicode(strName);
    while (bytes.size() > sizeof(tagDAXO_PRESET_NAME::byName) && !strName.isEmpty())
    {
        strName.chop(strName.size() >= 2 && strName.at(strName.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = OxelGUIToolkit::ConvertFromUnicode(strName);
    }
    return bytes;
}

void WriteName(tagDAXO_PRESET_NAME& record, const std::string& bytes)
{
    std::memset(record.byName, 0, sizeof(record.byName));
    std::memcpy(record.byName, bytes.data(), std::min(bytes.size(), sizeof(record.byName)));
}
} // namespace

void CPTZControlWnd::InitPresetTable()
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->horizontalHeader()->hide();
    pTable->setColumnCount(2);
    pTable->setHorizontalHeaderLabels({tr("No."), tr("Name")});
    pTable->setColumnWidth(0, kNumberColumnWidth);
    pTable->setRowCount(0);
    pTable->setRowCount(kDefaultPresetCount);
    for (int iRow = 0; iRow < kDefaultPresetCount; ++iRow)
    {
        SetPresetRow(pTable, iRow, iRow + 1, GetPresetName(iRow + 1, true));
    }
    pTable->setCurrentCell(0, 0);
}

void CPTZControlWnd::GetPresetInfo()
{
    if (!IsCameraReady())
    {
        return;
    }
    if (m_preset.bSupport)
    {
        if (m_preset.stMaxNum.bExist)
        {
            m_iPresetCount = static_cast<int>(std::min<unsigned int>(m_preset.stMaxNum.tValue, INT_MAX));
        }
        m_bPresetNamesLoaded = false;
        if (m_preset.bSupportName)
        {
            // The panel keeps kPresetNameRecords records; the names of any later presets come from the cache.
            const int iCount = std::min(m_iPresetCount, kPresetNameRecords);
            m_bPresetNamesLoaded =
                iCount > 0 && m_pPTZControl->GetPresetName(m_presetNames, static_cast<unsigned int>(iCount));
        }
    }
    else
    {
        m_iPresetCount = kDefaultPresetCount;
        m_bPresetNamesLoaded = false;
    }

    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int iCurrentRow = pTable->currentRow();
    const int iCurrentColumn = pTable->currentColumn();
    pTable->setRowCount(0);
    if (m_bFishEyePTZ)
    {
        m_pUi->m_pTabPreset->setEnabled(true);
        m_fishEyePresets.clear();
        m_pPTZControl->GetFishEyePTZStream()->GetAllPresets(m_fishEyePresets);
        pTable->setRowCount(static_cast<int>(m_fishEyePresets.size()));
        for (int iRow = 0; iRow < pTable->rowCount(); ++iRow)
        {
            const int iNumber = m_fishEyePresets[static_cast<std::size_t>(iRow)].iPresetNo + 1;
            SetPresetRow(pTable, iRow, iNumber, GetPresetName(iNumber, true));
        }
        if (pTable->rowCount() > 0)
        {
            pTable->setCurrentCell(0, 0);
        }
        return;
    }

    const int iRows = m_bCloudDevice ? kCloudPresetRows : std::max(0, m_iPresetCount);
    pTable->setRowCount(iRows);
    // Emptying the table dropped its current cell: the preset buttons act on it, so it comes back.
    if (iCurrentRow >= 0 && iCurrentRow < iRows && iCurrentColumn >= 0)
    {
        pTable->setCurrentCell(iCurrentRow, iCurrentColumn);
    }
    for (int iRow = 0; iRow < iRows; ++iRow)
    {
        const int iNumber = iRow + 1;
        const QString strName = m_bPresetNamesLoaded && iRow < kPresetNameRecords
                                    ? DecodeDeviceName(m_presetNames[iRow])
                                    : GetPresetName(iNumber, false);
        SetPresetRow(pTable, iRow, iNumber, strName);
    }
}

void CPTZControlWnd::OnSetTablesDefault()
{
    if (m_bFishEyePTZ)
    {
        return;
    }
    // Unbound, the table shows the 255 presets any camera starts with, none of the former camera's.
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->setRowCount(kDefaultPresetCount);
    for (int iRow = 0; iRow < kDefaultPresetCount; ++iRow)
    {
        SetPresetRow(pTable, iRow, iRow + 1, GetPresetName(iRow + 1, true));
    }
    pTable->setCurrentCell(0, 0);
    if (m_pUi->m_pTreeViewPatrol->rowCount() > 0)
    {
        m_pUi->m_pTreeViewPatrol->setRowCount(0);
    }
}

bool CPTZControlWnd::CallPreset(unsigned int uiPresetNo)
{
    if (m_bFishEyePTZ)
    {
        Q_EMIT SignalCallPreset(static_cast<int>(uiPresetNo) - 1);
        return false;
    }
    StopAutoPatternPatrol3DPos(true, true, true, false);
    if (m_bCloudDevice)
    {
        int iPreset = static_cast<int>(uiPresetNo);
        return m_pPTZControl->PTZQueltPreset(kCallPreset, iPreset);
    }
    return m_pPTZControl->PTZPreset(kCallPreset, uiPresetNo);
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    const int iRow = m_pUi->m_pTreeViewPreset->currentRow();
    if (!IsCameraReady() || iRow < 0)
    {
        return;
    }
    CallPreset(static_cast<unsigned int>(iRow) + 1);
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& miIndex)
{
    if (!IsCameraReady() || miIndex.row() < 0 || miIndex.column() < 0 || miIndex.model() == nullptr)
    {
        return;
    }
    CallPreset(static_cast<unsigned int>(miIndex.row()) + 1);
}

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    if (!IsCameraReady() || (!HasCurrentCell(pTable) && !m_bFishEyePTZ))
    {
        return;
    }
    CInputPresetInfoDlg dialog(this, m_bFishEyePTZ);
    MoveWndAtSuitedPos(this, &dialog);
    if (m_bFishEyePTZ)
    {
        dialog.SetTitle(tr("Add Preset"));
    }
    else
    {
        if (!m_pPTZControl->IsCameraValid(m_pPTZControl->GetControlHandle()))
        {
            return;
        }
        const int iRow = pTable->currentRow();
        const bool bNamed = !m_pPTZControl->GetPresetName(static_cast<unsigned int>(iRow) + 1).isEmpty();
        dialog.SetTitle(bNamed || m_bCloudDevice ? tr("Modify Preset") : tr("Add Preset"));
        if (m_preset.bSupportName && m_preset.uiNameCheckType != 0)
        {
            dialog.SetNameValidator(m_preset.uiNameCheckType);
        }
        dialog.SetName(CellText(pTable, iRow, 1));
    }
    connect(&dialog, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPTZControlWnd::OnSavePresetData(QString strName, int iPresetIndex, QPoint editPoint)
{
    if (m_bFishEyePTZ)
    {
        Q_EMIT SignalSetPreset(iPresetIndex);
        Q_EMIT ClosePresetDlg();
        return;
    }
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    if (!HasCurrentCell(pTable))
    {
        return;
    }
    const int iRow = pTable->currentRow();
    const unsigned int uiNumber = static_cast<unsigned int>(iRow) + 1;
    const int iCompared = std::min(pTable->rowCount(), m_bCloudDevice ? kCloudPresetRows : kDuplicateRows);
    for (int iOther = 0; iOther < iCompared; ++iOther)
    {
        if (iOther != iRow && CellText(pTable, iOther, 1) == strName)
        {
            OxelGUIToolkit::CToolTip::ShowText(editPoint, tr("This preset name already exist."), this);
            return;
        }
    }
    if (m_bCloudDevice)
    {
        m_pPTZControl->SetPresetName(strName, uiNumber);
        SetCellText(pTable, iRow, 1, strName);
        Q_EMIT ClosePresetDlg();
        return;
    }

    bool bStored = false;
    QString strStored = strName;
    if (m_preset.bSupportName)
    {
        const std::string bytes = NameBytes(strName);
        strStored = OxelGUIToolkit::ConvertToUnicode(bytes.c_str());
        tagDAXO_PRESET_NAME record{};
        record.dwSize = sizeof(tagDAXO_PRESET_NAME);
        record.wPresetNum = static_cast<std::uint16_t>(uiNumber);
        WriteName(record, bytes);
        bStored = m_pPTZControl->SetPresetName(&record, 1);
        if (bStored && iRow < kPresetNameRecords)
        {
            m_presetNames[iRow] = record;
        }
    }
    else
    {
        bStored = m_pPTZControl->PTZPreset(kSetPreset, uiNumber);
    }
    if (bStored)
    {
        m_pPTZControl->SetPresetName(strStored, uiNumber);
        SetCellText(pTable, iRow, 1, strStored);
        StopAutoPatternPatrol3DPos(true, true, true, false);
        CPTZMgr::Instance()->UpdateState(this, PTZPresetNameState, static_cast<int>(uiNumber));
    }
    Q_EMIT ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetAdd()
{
    if (!IsCameraReady())
    {
        return;
    }
    CInputPresetInfoDlg dialog(this, false);
    MoveWndAtSuitedPos(this, &dialog);
    dialog.SetTitle(tr("Add Preset"));
    connect(&dialog, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnAddPreset);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPTZControlWnd::OnAddPreset(QString strPresetName, int /*iPresert: the service chooses*/, QPoint Editpoint)
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int iCompared = std::min(pTable->rowCount(), kCloudPresetRows);
    for (int iRow = 0; iRow < iCompared; ++iRow)
    {
        if (CellText(pTable, iRow, 1) == strPresetName)
        {
            OxelGUIToolkit::CToolTip::ShowText(Editpoint, tr("This preset name already exist."), this);
            return;
        }
    }
    int iNumber = 0;
    if (m_pPTZControl->PTZQueltPreset(kSetPreset, iNumber))
    {
        m_pPTZControl->SetPresetName(strPresetName, static_cast<unsigned int>(iNumber));
        SetCellText(pTable, iNumber - 1, 1, strPresetName);
        Notices()->ShowInfoAtRightBottomANDAddEvent(tr("Index") + QString::number(iNumber) + " " + tr("Add success."),
                                                    this);
    }
    Q_EMIT ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    if (!IsCameraReady() || !HasCurrentCell(pTable))
    {
        return;
    }
    const int iRow = pTable->currentRow();
    const QString strOldName = CellText(pTable, iRow, 1);
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this) != 1)
    {
        return;
    }
    if (m_bFishEyePTZ)
    {
        if (iRow < static_cast<int>(m_fishEyePresets.size()) &&
            m_pPTZControl->GetFishEyePTZStream()->RemovePreset(m_fishEyePresets[static_cast<std::size_t>(iRow)]))
        {
            pTable->removeRow(iRow);
            m_fishEyePresets.erase(m_fishEyePresets.begin() + iRow);
        }
        return;
    }

    StopAutoPatternPatrol3DPos(true, true, true, false);
    const unsigned int uiNumber = static_cast<unsigned int>(iRow) + 1;
    bool bCleared = false;
    if (m_bCloudDevice)
    {
        int iPreset = static_cast<int>(uiNumber);
        bCleared = m_pPTZControl->PTZQueltPreset(kClearPreset, iPreset);
    }
    else
    {
        bCleared = m_pPTZControl->PTZPreset(kClearPreset, uiNumber);
    }
    if (!bCleared)
    {
        Notices()->ShowInfoAtRightBottomANDAddEvent(tr("Delete preset failed: ") + strOldName, this);
        return;
    }
    const QString strDefault = GetPresetName(static_cast<int>(uiNumber), true);
    SetCellText(pTable, iRow, 1, strDefault);
    m_pPTZControl->SetPresetName(QString(), uiNumber);
    if (!m_bCloudDevice && m_preset.bSupportName && iRow < kPresetNameRecords)
    {
        WriteName(m_presetNames[iRow], NameBytes(strDefault));
    }
    CPTZMgr::Instance()->UpdateState(this, PTZPresetNameState, static_cast<int>(uiNumber));
    Notices()->ShowInformationAtScreenRightBottom(tr("Delete preset success."), this);
}

QString CPTZControlWnd::GetPresetName(int iPresetNo, bool bDefaultOnly)
{
    const QString strDefault = tr("Preset") + " " + QString::number(iPresetNo);
    if (bDefaultOnly || iPresetNo < 0)
    {
        return strDefault;
    }
    const QString strCached = m_pPTZControl->GetPresetName(static_cast<unsigned int>(iPresetNo));
    return strCached.isEmpty() ? strDefault : strCached;
}

void CPTZControlWnd::AddPTZPreset(const Pendra::FishEyePresetInfo& info)
{
    if (!m_pPTZControl->GetFishEyePTZStream()->AddPreset(info))
    {
        Notices()->ShowInformationAtScreenRightBottom(
            tr("Preset") + QString::number(info.iPresetNo + 1) + " " + tr("Saving failed."), this);
        return;
    }
    const int iPosition = GetPresetIndexByPresetNum(info.iPresetNo);
    if (iPosition >= 0)
    {
        m_fishEyePresets[static_cast<std::size_t>(iPosition)] = info;
        return;
    }
    QTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int iRow = pTable->rowCount();
    pTable->insertRow(iRow);
    m_fishEyePresets.push_back(info);
    SetPresetRow(pTable, iRow, info.iPresetNo + 1, GetPresetName(info.iPresetNo + 1, true));
}

int CPTZControlWnd::GetPresetIndexByPresetNum(int iNumber)
{
    for (std::size_t uiPosition = 0; uiPosition < m_fishEyePresets.size(); ++uiPosition)
    {
        if (m_fishEyePresets[uiPosition].iPresetNo == iNumber)
        {
            return static_cast<int>(uiPosition);
        }
    }
    return -1;
}

void CPTZControlWnd::MoveWndAtSuitedPos(QWidget* pAnchor, QWidget* pWindow)
{
    if (pAnchor == nullptr || pWindow == nullptr)
    {
        return;
    }
    const QPoint anchorPoint = pAnchor->mapToGlobal(QPoint(0, 0));
    QScreen* pScreen = QGuiApplication::screenAt(anchorPoint);
    if (pScreen == nullptr)
    {
        pScreen = QGuiApplication::primaryScreen();
    }
    const QRect screen = pScreen != nullptr ? pScreen->geometry() : QRect();
    const int iAnchorWidth = pAnchor->width();
    const int iWindowWidth = pWindow->width();
    const int iFreeRight = screen.right() - anchorPoint.x() - (iAnchorWidth - 1);
    const int iX = iFreeRight >= iWindowWidth + kDialogGap ? anchorPoint.x() + iAnchorWidth + kDialogGap
                                                           : anchorPoint.x() - kDialogGap - iWindowWidth;
    // A window's position is global; mapping through the window itself would subtract where it stands now.
    pWindow->move(OverlayPosition(pWindow, QPoint(iX, anchorPoint.y())));
}
