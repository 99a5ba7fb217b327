#include "ui/SystemOption/SysOptFileSettings.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
CSystemStatusMonitor* Monitor()
{
    return OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
}

void ShowFolder(OxelGUIToolkit::CPathComboBox* box, const std::string& folder)
{
    box->clear();
    box->addItem(OxelGUIToolkit::ConvertToUnicode(folder.c_str()));
    box->SetFileMode(QFileDialog::Directory);
}

std::string FolderOf(const QComboBox* box)
{
    return OxelGUIToolkit::ConvertFromUnicode(box->currentText());
}

bool RoomFor(bool video, const std::string& folder)
{
    const CSystemStatusMonitor* monitor = Monitor();
    if (monitor == nullptr)
    {
        return true;
    }
    return video ? monitor->IsRecordSpaceEnoughForPath(folder) : monitor->IsSnapshotSpaceEnoughForPath(folder);
}

// Stores a folder; the monitor watches it only when the record took it.
bool StoreFolder(bool video, const std::string& folder)
{
    tessel::CSystemConfig* config = CBaseSysOpt::SystemConfig();
    if (!(video ? config->SetVideoSavedPath(folder) : config->SetCaptureSavedPath(folder)))
    {
        return false;
    }
    if (CSystemStatusMonitor* monitor = Monitor())
    {
        video ? monitor->SetRecordPath(folder) : monitor->SetSnapshotPath(folder);
    }
    return true;
}
} // namespace

CSysOptFileSettings::CSysOptFileSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    DisableWithoutRight(m_ui.pageFile);
}

void CSysOptFileSettings::UpdateUi() {}

bool CSysOptFileSettings::CheckInputValid() const
{
    return true;
}

bool CSysOptFileSettings::Load()
{
    const tessel::CSystemConfig* config = SystemConfig();
    ShowFolder(m_ui.m_pCmbVideoSavePath, config->GetVideoSavedPath());
    ShowFolder(m_ui.m_pCmbPicSavePath, config->GetCaptureSavedPath());
    ShowFolder(m_ui.m_pCmbConfigFileSavePath, config->GetProfileSavedPath());
    m_bLoaded = true;
    return true;
}

bool CSysOptFileSettings::IsChanged() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    return m_ui.m_pCmbVideoSavePath->currentText() !=
               OxelGUIToolkit::ConvertToUnicode(config->GetVideoSavedPath().c_str()) ||
           m_ui.m_pCmbPicSavePath->currentText() !=
               OxelGUIToolkit::ConvertToUnicode(config->GetCaptureSavedPath().c_str()) ||
           m_ui.m_pCmbConfigFileSavePath->currentText() !=
               OxelGUIToolkit::ConvertToUnicode(config->GetProfileSavedPath().c_str());
}

bool CSysOptFileSettings::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    QString notice;
    bool refused = false;
    bool videoChanged = false;

    const std::string video = FolderOf(m_ui.m_pCmbVideoSavePath);
    bool videoWaiting = false;
    if (video != config->GetVideoSavedPath())
    {
        if (RoomFor(true, video))
        {
            videoChanged = StoreFolder(true, video);
            refused = refused || !videoChanged;
        }
        else
        {
            notice = tr("Video files directory space is not enough.") + QStringLiteral(" ");
            videoWaiting = true;
        }
    }
    const std::string picture = FolderOf(m_ui.m_pCmbPicSavePath);
    bool pictureWaiting = false;
    if (picture != config->GetCaptureSavedPath())
    {
        if (RoomFor(false, picture))
        {
            refused = !StoreFolder(false, picture) || refused;
        }
        else
        {
            notice += tr("Picture files directory space is not enough.") + QStringLiteral(" ");
            pictureWaiting = true;
        }
    }

    if (!videoWaiting && !pictureWaiting)
    {
        result.nResult = 1;
        result.bRestart = videoChanged;
    }
    else
    {
        notice += tr("Do you still want to save the path(s)?");
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), notice, m_pDialog, QPixmap()) == 1)
        {
            result.nResult = 1;
            if (videoWaiting)
            {
                const bool stored = StoreFolder(true, video);
                videoChanged = videoChanged || stored;
                refused = refused || !stored;
            }
            if (pictureWaiting)
            {
                refused = !StoreFolder(false, picture) || refused;
            }
            result.bRestart = videoChanged;
        }
        else
        {
            result.nResult = 0;
            if (videoWaiting)
            {
                ShowFolder(m_ui.m_pCmbVideoSavePath, config->GetVideoSavedPath());
            }
            if (pictureWaiting)
            {
                ShowFolder(m_ui.m_pCmbPicSavePath, config->GetCaptureSavedPath());
            }
        }
    }

    const std::string profile = FolderOf(m_ui.m_pCmbConfigFileSavePath);
    if (!config->SetProfileSavedPath(profile.substr(0, profile.find('\0'))))
    {
        refused = true;
    }
    const bool stored = config->Save();
    // A folder the record refused, or a table that could not be written, is a failed save whatever was asked.
    if (refused || !stored)
    {
        result.nResult = -1;
        result.bRestart = false;
    }
    return true;
}
} // namespace Tessel
