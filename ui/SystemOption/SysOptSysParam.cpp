#include "ui/SystemOption/SysOptSysParam.h"

#include "ui_SystemOptionWidget.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Log.h>

#include <cstdio>
#include <cstring>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "SystemOption";
constexpr unsigned int kGetDeviceConfig = 1100;
constexpr unsigned int kSetDeviceConfig = 1101;
constexpr unsigned int kGetDiskConfig = 1054;
} // namespace

CSysOptSysParam::CSysOptSysParam(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID) : CBaseSysOpt(ui, dialog, loginID)
{
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    UpdateUi();
    DisableWithoutRight(m_ui.pageSystem);
}

void CSysOptSysParam::UpdateUi()
{
    m_ui.m_pComboBoxRecordReplace->clear();
    m_ui.m_pComboBoxRecordReplace->addItem(tr("No"), 0);
    m_ui.m_pComboBoxRecordReplace->addItem(tr("Yes"), 1);
    m_ui.m_pLabelFreeSpace->hide();
    m_ui.m_pLineEditFreeSpace->hide();
    m_ui.m_pLabelChanNum->hide();
    m_ui.m_pLineEditChanNum->hide();
    for (QLineEdit* edit : {m_ui.m_pLineEditVersion, m_ui.m_pLineEditSN, m_ui.m_pLineEditChanNum,
                            m_ui.m_lineEditDiskNum, m_ui.m_pLineEditFreeSpace})
    {
        edit->setReadOnly(true);
    }
}

QString CSysOptSysParam::VersionText(std::uint32_t version, std::uint32_t buildDate)
{
    char text[64] = {};
    const unsigned int year = buildDate >> 16;
    const unsigned int month = (buildDate >> 8) & 0xFF;
    const unsigned int day = buildDate & 0xFF;
    if ((version >> 24) != 0)
    {
        std::snprintf(text, sizeof(text), "V%d.%d.%d build %02d%02d%02d", static_cast<int>(version >> 24),
                      static_cast<int>((version >> 16) & 0xFF), static_cast<int>(version & 0xFFFF),
                      static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    }
    else
    {
        std::snprintf(text, sizeof(text), "V%d.%d build %02d%02d%02d", static_cast<int>(version >> 16),
                      static_cast<int>(version & 0xFFFF), static_cast<int>(year), static_cast<int>(month),
                      static_cast<int>(day));
    }
    return QString::fromLatin1(text);
}

bool CSysOptSysParam::Load()
{
    m_ui.m_pLineEditSN->setText(QString());
    m_ui.m_pLineEditSN->setToolTip(QString());
    m_ui.m_pLineEditSN->setCursorPosition(0);
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(m_lLoginID, kGetDeviceConfig, 0, &m_struDeviceCfg, sizeof(m_struDeviceCfg), &returned))
    {
        TLOG_ERROR(kLogCategory, "device parameters of login %d not read, error %u", m_lLoginID, DAXO_GetLastError());
        m_bLoaded = false;
        return false;
    }
    m_ui.m_pLineEditVersion->setText(
        VersionText(m_struDeviceCfg.SoftwareVersion(), m_struDeviceCfg.SoftwareBuildDate()));
    m_ui.m_pLineEditChanNum->setText(QString::number(m_struDeviceCfg.ChannelCount()));
    m_ui.m_pComboBoxRecordReplace->setCurrentIndex(
        m_ui.m_pComboBoxRecordReplace->findData(static_cast<int>(m_struDeviceCfg.RecordReplace())));

    DAXO_HDCFG disks;
    std::memset(&disks, 0, sizeof(disks));
    if (!DAXO_GetDVRConfig(m_lLoginID, kGetDiskConfig, -1, &disks, sizeof(disks), &returned))
    {
        TLOG_ERROR(kLogCategory, "disks of login %d not read, error %u", m_lLoginID, DAXO_GetLastError());
        m_bLoaded = false;
        return false;
    }
    m_ui.m_lineEditDiskNum->setText(QString::number(disks.dwHDCount));
    m_bLoaded = true;
    return true;
}

bool CSysOptSysParam::IsChanged() const
{
    return m_ui.m_pComboBoxRecordReplace->currentIndex() != static_cast<int>(m_struDeviceCfg.RecordReplace());
}

bool CSysOptSysParam::CheckInputValid() const
{
    return true;
}

bool CSysOptSysParam::Save(SavedResult& result)
{
    // After a failed read the record is not the recorder's: writing it would overwrite the recorder's settings.
    if (!m_bLoaded)
    {
        result.nResult = -1;
        return false;
    }
    if (IsChanged())
    {
        const std::uint32_t before = m_struDeviceCfg.RecordReplace();
        m_struDeviceCfg.SetRecordReplace(
            static_cast<std::uint32_t>(m_ui.m_pComboBoxRecordReplace->currentData().toInt()));
        if (!DAXO_SetDVRConfig(m_lLoginID, kSetDeviceConfig, -1, &m_struDeviceCfg, sizeof(m_struDeviceCfg)))
        {
            TLOG_ERROR(kLogCategory, "device parameters of login %d not written, error %u", m_lLoginID,
                       DAXO_GetLastError());
            // The change is still the operator's: the page keeps showing it as unsaved.
            m_struDeviceCfg.SetRecordReplace(before);
            result.nResult = -1;
            return false;
        }
        // A value no item carried was written as the current item's (0): show what the recorder now holds.
        m_ui.m_pComboBoxRecordReplace->setCurrentIndex(
            m_ui.m_pComboBoxRecordReplace->findData(static_cast<int>(m_struDeviceCfg.RecordReplace())));
        result.bRestart = true;
    }
    result.nResult = 1;
    return true;
}
} // namespace Tessel
