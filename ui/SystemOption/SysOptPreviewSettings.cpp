#include "ui/SystemOption/SysOptPreviewSettings.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui_SystemOptionWidget.h"

#include <Tamber/Singleton.h>

namespace Tessel
{
namespace
{
using Config = tessel::ISystemConfig;

int PriorityOf(bool checked)
{
    return checked ? Config::PLAYBACK_PRIORITY_ON : Config::PLAYBACK_PRIORITY_OFF;
}
} // namespace

CSysOptPreviewSettings::CSysOptPreviewSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    DisableWithoutRight(m_ui.pagePreview);
}

void CSysOptPreviewSettings::UpdateUi() {}

bool CSysOptPreviewSettings::CheckInputValid() const
{
    return true;
}

bool CSysOptPreviewSettings::Load()
{
    const tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    m_ui.m_pCmbPictureFmt->clear();
    m_ui.m_pCmbPictureFmt->addItems({QStringLiteral("JPEG"), QStringLiteral("BMP")});
    m_ui.m_pCmbPictureFmt->setCurrentIndex(static_cast<int>(config->GetSnapshotPicType()));
    m_ui.m_pCmbPictureFmt->setEnabled(true);

    m_ui.m_pCmbDownloadFileMode->clear();
    m_ui.m_pCmbDownloadFileMode->addItems({tr("ZeroG"), tr("OneG"), tr("TwoG"), tr("FourG")});
    m_ui.m_pCmbDownloadFileMode->setCurrentIndex(static_cast<int>(config->GetDownloadFileMode()));

    m_ui.m_pCmbSearchFileCameraMode->clear();
    m_ui.m_pCmbSearchFileCameraMode->addItems({tr("StorageServerAndLocalFile"), tr("StorageServer"), tr("LocalFile")});
    m_ui.m_pCmbSearchFileCameraMode->setCurrentIndex(static_cast<int>(config->GetSearchFileCameraMode()));

    m_ui.m_pCmbStreamOffset->clear();
    const std::pair<QString, int> offsets[] = {{tr("NO Offset"), 1}, {tr("5s"), 2},  {tr("10s"), 3}, {tr("15s"), 4},
                                               {tr("20s"), 5},       {tr("25s"), 6}, {tr("30s"), 0}};
    for (const auto& offset : offsets)
    {
        m_ui.m_pCmbStreamOffset->addItem(offset.first, offset.second);
    }
    m_ui.m_pCmbStreamOffset->setCurrentIndex(
        m_ui.m_pCmbStreamOffset->findData(static_cast<int>(config->GetStreamOffset())));

    m_ui.m_pChkEnableToolbar->setChecked(config->IsEnableToolBar());
    m_ui.m_pChkPlaybackPriority->setChecked(config->GetPlaybackPriority() == Config::PLAYBACK_PRIORITY_ON);
    m_ui.m_pChkResumePreview->setChecked(config->IsResumePreview());
    m_ui.m_pChkDisconnectMultiStreams->setChecked(config->IsEnableDisconnectMultiStreams());
    m_ui.m_pChkEnableWheelControlZoom->setChecked(config->IsEnableWheelControlZoom());
    m_ui.m_pChkOnlyPlayVCA->setChecked(config->IsOnlyPlayVCAInVCAPlayBack());
    m_bLoaded = true;
    return true;
}

int CSysOptPreviewSettings::SelectedOffset() const
{
    return m_ui.m_pCmbStreamOffset->currentIndex() < 0 ? 0 : m_ui.m_pCmbStreamOffset->currentData().toInt();
}

bool CSysOptPreviewSettings::IsChanged() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    return m_ui.m_pCmbPictureFmt->currentIndex() != static_cast<int>(config->GetSnapshotPicType()) ||
           m_ui.m_pCmbDownloadFileMode->currentIndex() != static_cast<int>(config->GetDownloadFileMode()) ||
           m_ui.m_pCmbSearchFileCameraMode->currentIndex() != static_cast<int>(config->GetSearchFileCameraMode()) ||
           SelectedOffset() != static_cast<int>(config->GetStreamOffset()) ||
           m_ui.m_pChkEnableToolbar->isChecked() != config->IsEnableToolBar() ||
           static_cast<int>(config->GetPlaybackPriority()) != PriorityOf(m_ui.m_pChkPlaybackPriority->isChecked()) ||
           m_ui.m_pChkResumePreview->isChecked() != config->IsResumePreview() ||
           m_ui.m_pChkDisconnectMultiStreams->isChecked() != config->IsEnableDisconnectMultiStreams() ||
           m_ui.m_pChkEnableWheelControlZoom->isChecked() != config->IsEnableWheelControlZoom() ||
           m_ui.m_pChkOnlyPlayVCA->isChecked() != config->IsOnlyPlayVCAInVCAPlayBack();
}

bool CSysOptPreviewSettings::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    config->SetSnapshotPicType(static_cast<Config::SnapshotPicType>(m_ui.m_pCmbPictureFmt->currentIndex()));
    config->SetDowmloadFileMode(static_cast<Config::DownloadFileMode>(m_ui.m_pCmbDownloadFileMode->currentIndex()));
    const int searchMode = m_ui.m_pCmbSearchFileCameraMode->currentIndex();
    if (searchMode != static_cast<int>(config->GetSearchFileCameraMode()))
    {
        result.bSearchCameraModeChanged = true;
        config->SetSearchFileCameraMode(static_cast<Config::SearchFileCameraMode>(searchMode));
    }
    const int offset = SelectedOffset();
    if (offset != static_cast<int>(config->GetStreamOffset()))
    {
        result.bStreamOffsetChanged = true;
        config->SetStreamOffset(static_cast<Config::StreamOffset>(offset));
    }
    config->SetEnableToolBar(m_ui.m_pChkEnableToolbar->isChecked());
    config->SetPlaybackPriority(
        static_cast<Config::PlaybackPriority>(PriorityOf(m_ui.m_pChkPlaybackPriority->isChecked())));
    config->SetResumePreview(m_ui.m_pChkResumePreview->isChecked());
    if (m_ui.m_pChkDisconnectMultiStreams->isChecked() != config->IsEnableDisconnectMultiStreams())
    {
        result.bReconnect = true;
        config->SetEnableDisconnectMultiStreams(m_ui.m_pChkDisconnectMultiStreams->isChecked());
    }
    if (m_ui.m_pChkEnableWheelControlZoom->isChecked() != config->IsEnableWheelControlZoom())
    {
        config->SetEnableWheelControlZoom(m_ui.m_pChkEnableWheelControlZoom->isChecked());
    }
    if (m_ui.m_pChkOnlyPlayVCA->isChecked() != config->IsOnlyPlayVCAInVCAPlayBack())
    {
        result.bVCAOnlyChanged = true;
        config->SetOnlyPlayVCAInVCAPlayBack(m_ui.m_pChkOnlyPlayVCA->isChecked());
    }
    result.nResult = config->Save() ? 1 : -1;
    return true;
}
} // namespace Tessel
