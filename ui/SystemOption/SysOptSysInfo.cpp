#include "ui/SystemOption/SysOptSysInfo.h"

#include "logical/Remote/RemoteUtil.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"
#include "ui/OxelApplication/IsPortUsed.h"
#include "ui/OxelApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui_SystemOptionWidget.h"
#include <PluginAPI/System/Permission.h>

#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/DebuggingOptionMgrManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTime>

namespace Tessel
{
namespace
{
constexpr unsigned int kRetentionDays[] = {7, 15, 30, 180};

Vistrel::CClientConfigManager* ClientConfig()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

// 0 for a text that is no number or lies above 65535.
unsigned short ReadPort16(const QLineEdit* edit)
{
    return edit->text().toUShort();
}

int ReadPort(const QLineEdit* edit)
{
    return edit->text().toInt();
}

bool IsTaken(unsigned int port)
{
    QString owner;
    return IsPortUsed(port, owner);
}

QString SyncTimeText(const QTime& time)
{
    return time.toString(Qt::TextDate);
}

void SetPortField(QLineEdit* edit, const QString& tip)
{
    // A port out of range stays as typed for the check to refuse, instead of losing its last digit.
    auto* validator = new OxelGUIToolkit::CIntValidator(1, 65535, edit);
    validator->SetKeepsOutOfRange(true);
    edit->setValidator(validator);
    edit->setToolTip(tip);
}
} // namespace

CSysOptSysInfo::CSysOptSysInfo(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID) : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    m_ui.labelMaximize->setText(tr("Application maximization") + QStringLiteral(":"));
    DisableWithoutRight(m_ui.pageGeneral);
    m_ui.m_pChkEnableWebServer->hide();
    m_ui.LabelWebport->hide();
    m_ui.m_pEdtWebServerPort->hide();
    SetPortField(m_ui.m_pLineEditRegistrationPort, tr("Port numbers range from 2000 to 65535."));
    SetPortField(m_ui.m_pLineEditAlarmPort, tr("Port numbers range from 2000 to 65535."));
    m_ui.m_pLabelNginxPort->setText(tr("Web Server Port") + QStringLiteral(":"));
    SetPortField(m_ui.m_pLineEditNginxPort, tr("Port ranges from 1 to 65535."));
    connect(m_ui.m_pChkEnableDeviceAutoUpgrade, &QCheckBox::stateChanged, this,
            &CSysOptSysInfo::OnEnableDeviceAutoUpgradeCheckStateChanged);
    m_ui.m_pLabelUpgradeServerPort->setText(tr("Upgrade Server Port") + QStringLiteral(":"));
    SetPortField(m_ui.m_pLineEditUpgradeServerPort, tr("Port ranges from 1 to 65535."));
    if (!Tamber::CSingleton<Vistrel::CDebuggingOptionMgrManager>::Instance()->IsEnableUpgradeServer())
    {
        m_ui.m_pChkEnableDeviceAutoUpgrade->hide();
        m_ui.m_pLabelUpgradeServerPort->hide();
        m_ui.m_pLineEditUpgradeServerPort->hide();
    }
}

void CSysOptSysInfo::UpdateUi() {}

void CSysOptSysInfo::OnEnableDeviceAutoUpgradeCheckStateChanged(int state)
{
    m_ui.m_pLineEditUpgradeServerPort->setEnabled(state != 0);
}

bool CSysOptSysInfo::Load()
{
    tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    m_ui.m_pCmbLogRemainTime->clear();
    m_ui.m_pCmbLogRemainTime->addItems({tr("A Week"), tr("Half a Month"), tr("A Month"), tr("Six Month")});
    int retention = -1;
    for (int i = 0; i < 4; ++i)
    {
        if (kRetentionDays[i] >= config->GetLogRetentionTime())
        {
            retention = i;
            break;
        }
    }
    m_ui.m_pCmbLogRemainTime->setCurrentIndex(retention);

    m_ui.labelCOMJoystick->hide();
    m_ui.m_pCmbCOMJoystick->hide();

    OxelGUIToolkit::CSelfDrawnButton* level = m_ui.m_pRankBtnNetworkPerformance;
    level->SetDrawType(1);
    level->SetButtonCount(3);
    level->SetTextList({tr("Normal"), tr("Better"), tr("Best")});
    if (config->GetNetworkPerfor() <= 2)
    {
        level->SetCurIndex(2 - static_cast<int>(config->GetNetworkPerfor()));
    }

    m_ui.m_pCmbMaximization->clear();
    m_ui.m_pCmbMaximization->addItems({tr("maximization"), tr("full screen")});
    m_ui.m_pCmbMaximization->setCurrentIndex(static_cast<int>(config->GetApplicationMaximizationType()));

    m_ui.m_pChkAutoLogin->setChecked(config->IsEnableAutoLogin());
    m_ui.m_pChkPromoteRisk->setChecked(config->IsEnablePasswordSafeTip());
    m_ui.m_pChkEnableAutoPopAlarmImages->setChecked(config->IsEnableFlipAlarmPic());
    m_ui.m_pChkEnablePopAlarmImages->setChecked(config->IsEnablePreviewAfterWindowMinimized());
    m_ui.m_pChkEmailEmptyPromateError->setChecked(config->IsEmailEmptyPromateError());

    m_ui.m_pChkAutoSyncTime->setChecked(config->IsAutoSyncTime());
    m_ui.m_pEditSyncTime->setEnabled(config->IsAutoSyncTime());
    m_ui.m_pEditSyncTime->setTime(QTime::fromString(QString::fromLatin1(config->GetSyncTime().c_str()), Qt::TextDate));

    m_ui.m_pChkEnableKeyAndJoy->setChecked(ClientConfig()->IsEnableNetandJoystickCheck());

    m_ui.m_pLineEditRegistrationPort->setText(QString::number(config->GetObrinCMSPort()));
    m_ui.m_pLineEditAlarmPort->setText(QString::number(config->GetObrinAMSPort()));
    m_ui.m_pLineEditNginxPort->setText(QString::number(config->GetRemoteConfigurationNginxPort()));

    m_ui.m_pChkEnableDeviceAutoUpgrade->setChecked(config->IsEnableDeviceAutoUpgrade());
    m_ui.m_pLineEditUpgradeServerPort->setText(QString::number(config->GetUpgradeServerPort()));
    m_ui.m_pLineEditUpgradeServerPort->setEnabled(config->IsEnableDeviceAutoUpgrade());

    m_bLoaded = true;
    return true;
}

unsigned int CSysOptSysInfo::RetentionToStore() const
{
    const int index = m_ui.m_pCmbLogRemainTime->currentIndex();
    // A stored retention above the list's longest is kept rather than shortened, so no kept log is purged.
    return index >= 0 && index < 4 ? kRetentionDays[index] : SystemConfig()->GetLogRetentionTime();
}

bool CSysOptSysInfo::IsChanged() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    const int segment = m_ui.m_pRankBtnNetworkPerformance->GetCurIndex();
    const QString syncTime = SyncTimeText(m_ui.m_pEditSyncTime->time());
    return RetentionToStore() != config->GetLogRetentionTime() ||
           (segment >= 0 && segment <= 2 && 2 - segment != static_cast<int>(config->GetNetworkPerfor())) ||
           m_ui.m_pCmbMaximization->currentIndex() != static_cast<int>(config->GetApplicationMaximizationType()) ||
           m_ui.m_pChkAutoLogin->isChecked() != config->IsEnableAutoLogin() ||
           m_ui.m_pChkPromoteRisk->isChecked() != config->IsEnablePasswordSafeTip() ||
           m_ui.m_pChkAutoSyncTime->isChecked() != config->IsAutoSyncTime() ||
           (m_ui.m_pChkAutoSyncTime->isChecked() && syncTime.toUtf8().toStdString() != config->GetSyncTime()) ||
           m_ui.m_pChkEnableAutoPopAlarmImages->isChecked() != config->IsEnableFlipAlarmPic() ||
           m_ui.m_pChkEnablePopAlarmImages->isChecked() != config->IsEnablePreviewAfterWindowMinimized() ||
           m_ui.m_pChkEmailEmptyPromateError->isChecked() != config->IsEmailEmptyPromateError() ||
           m_ui.m_pChkEnableKeyAndJoy->isChecked() != ClientConfig()->IsEnableNetandJoystickCheck() ||
           ReadPort(m_ui.m_pLineEditRegistrationPort) != config->GetObrinCMSPort() ||
           ReadPort(m_ui.m_pLineEditAlarmPort) != config->GetObrinAMSPort() ||
           ReadPort16(m_ui.m_pLineEditNginxPort) != config->GetRemoteConfigurationNginxPort() ||
           m_ui.m_pChkEnableDeviceAutoUpgrade->isChecked() != config->IsEnableDeviceAutoUpgrade() ||
           ReadPort16(m_ui.m_pLineEditUpgradeServerPort) != config->GetUpgradeServerPort();
}

bool CSysOptSysInfo::RefuseAtField(QWidget* field, const QString& text) const
{
    OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CSysOptSysInfo::ConflictAtField(QWidget* field, const QString& text) const
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, nullptr, false, false, false);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CSysOptSysInfo::CheckInputValid() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    const QString empty = tr("The port number can not be empty.");
    const QString registrationRange = tr("Port numbers range from 2000 to 65535.");
    const QString range = tr("Port ranges from 1 to 65535.");
    QLineEdit* upgradeField = m_ui.m_pLineEditUpgradeServerPort;
    QLineEdit* cmsField = m_ui.m_pLineEditRegistrationPort;
    QLineEdit* amsField = m_ui.m_pLineEditAlarmPort;
    QLineEdit* webField = m_ui.m_pLineEditNginxPort;
    const bool upgradeShown = !upgradeField->isHidden();

    if (upgradeShown && upgradeField->text().isEmpty())
    {
        return RefuseAtField(upgradeField, empty);
    }
    const unsigned short upgrade = ReadPort16(upgradeField);
    if (upgradeShown && upgrade == 0)
    {
        return RefuseAtField(upgradeField, range);
    }
    if (cmsField->text().isEmpty())
    {
        return RefuseAtField(cmsField, empty);
    }
    const int cms = ReadPort(cmsField);
    if (cms < 2000 || cms > 65535)
    {
        return RefuseAtField(cmsField, registrationRange);
    }
    if (amsField->text().isEmpty())
    {
        return RefuseAtField(amsField, empty);
    }
    const int ams = ReadPort(amsField);
    if (ams < 2000 || ams > 65535)
    {
        return RefuseAtField(amsField, registrationRange);
    }
    if (webField->text().isEmpty())
    {
        return RefuseAtField(webField, empty);
    }
    const unsigned short web = ReadPort16(webField);
    if (web == 0)
    {
        return RefuseAtField(webField, range);
    }
    if (upgradeShown && upgrade != CUpgradeServerConfigHelper::GetPort() && IsTaken(upgrade))
    {
        return ConflictAtField(upgradeField, tr("Saving failed. Upgrade Server Port conflict, please reconfigure."));
    }
    if ((cms != config->GetRuntimeObrinCMSPort() && IsTaken(static_cast<unsigned int>(cms))) || cms == upgrade)
    {
        return ConflictAtField(cmsField,
                               tr("Saving failed. Registration Management Server Port conflict, please reconfigure."));
    }
    if ((ams != config->GetRuntimeObrinAMSPort() && IsTaken(static_cast<unsigned int>(ams))) || ams == cms ||
        ams == upgrade)
    {
        return ConflictAtField(amsField,
                               tr("Saving failed. Alarm Management Server Port conflict, please reconfigure."));
    }
    if (web == ams || web == cms || web == upgrade || (web != config->GetRuntimeNginxPort() && IsTaken(web)))
    {
        return ConflictAtField(webField, tr("Saving failed. Web Server Port conflict, please reconfigure."));
    }
    return true;
}

bool CSysOptSysInfo::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    if (config == nullptr)
    {
        return false;
    }
    config->SetLogRetentionTime(RetentionToStore());

    const int segment = m_ui.m_pRankBtnNetworkPerformance->GetCurIndex();
    bool levelChanged = false;
    if (segment >= 0 && segment <= 2 && 2 - segment != static_cast<int>(config->GetNetworkPerfor()))
    {
        config->SetNetworkPerfor(static_cast<tessel::ISystemConfig::NetworkPerformance>(2 - segment));
        result.bRePreview = true;
        levelChanged = true;
    }

    const int maximization = m_ui.m_pCmbMaximization->currentIndex();
    if (config->SetApplicationMaximizationType(
            static_cast<tessel::ISystemConfig::ApplicationMaximizationType>(maximization)))
    {
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWidgetMaximizeManager>::Instance()->SetWidgetMaximizeMode(
            static_cast<OxelGUIToolkit::WidgetMaximizeMode>(maximization == 1 ? 1 : 0));
    }

    config->SetEnableAutoLogin(m_ui.m_pChkAutoLogin->isChecked());
    config->SetEnablePasswordSafeTip(m_ui.m_pChkPromoteRisk->isChecked());

    const bool autoSync = m_ui.m_pChkAutoSyncTime->isChecked();
    if (autoSync != config->IsAutoSyncTime())
    {
        config->SetAutoSyncTime(autoSync);
    }
    if (autoSync)
    {
        config->SetSyncTime(SyncTimeText(m_ui.m_pEditSyncTime->time()).toUtf8().toStdString());
    }

    const bool autoPopupChanged = m_ui.m_pChkEnableAutoPopAlarmImages->isChecked() != config->IsEnableFlipAlarmPic();
    if (autoPopupChanged)
    {
        config->SetEnableFlipAlarmPic(m_ui.m_pChkEnableAutoPopAlarmImages->isChecked());
    }
    if (m_ui.m_pChkEnablePopAlarmImages->isChecked() != config->IsEnablePreviewAfterWindowMinimized())
    {
        config->SetEnablePreviewAfterMinimized(m_ui.m_pChkEnablePopAlarmImages->isChecked());
    }
    if (m_ui.m_pChkEmailEmptyPromateError->isChecked() != config->IsEmailEmptyPromateError())
    {
        config->SetEmailEmptyPromateError(m_ui.m_pChkEmailEmptyPromateError->isChecked());
    }

    Vistrel::CClientConfigManager* clientConfig = ClientConfig();
    bool keyboard = m_ui.m_pChkEnableKeyAndJoy->isChecked();
    if (keyboard != clientConfig->IsEnableNetandJoystickCheck())
    {
        result.bRestart = true;
        // Key 9 follows the switch as stored: "false" when key 32 was refused, and never "true" for a switch
        // turned off, which the next save would write back as "false".
        const bool written =
            clientConfig->SaveConfigXml(Vistrel::CClientConfigManager::NetAndJoystickCheck,
                                        keyboard ? QStringLiteral("true") : QStringLiteral("false"), false);
        keyboard = keyboard && written;
    }
    clientConfig->SaveConfigXml(Vistrel::CClientConfigManager::WebService,
                                keyboard ? QStringLiteral("true") : QStringLiteral("false"), false);

    const int cms = ReadPort(m_ui.m_pLineEditRegistrationPort);
    if (cms != config->GetObrinCMSPort())
    {
        result.bRegistrationPortChanged = true;
        config->SetObrinCMSPort(cms);
    }
    const int ams = ReadPort(m_ui.m_pLineEditAlarmPort);
    if (ams != config->GetObrinAMSPort())
    {
        result.bRegistrationPortChanged = true;
        config->SetObrinAMSPort(ams);
    }
    const unsigned short web = ReadPort16(m_ui.m_pLineEditNginxPort);
    if (web != config->GetRemoteConfigurationNginxPort())
    {
        result.bWebServerPortChanged = true;
        config->SetRemoteConfigurationNginxPort(web);
    }
    if (m_ui.m_pChkEnableDeviceAutoUpgrade->isChecked() != config->IsEnableDeviceAutoUpgrade())
    {
        config->SetEnableDeviceAutoUpgrade(m_ui.m_pChkEnableDeviceAutoUpgrade->isChecked());
    }
    const unsigned short upgrade = ReadPort16(m_ui.m_pLineEditUpgradeServerPort);
    if (upgrade != config->GetUpgradeServerPort())
    {
        config->SetUpgradeServerPort(upgrade);
    }

    const bool stored = config->Save();

    if (levelChanged)
    {
        tessel::CRemoteUtil::SetNetWorkTimeOut(config->GetNetworkPerfor());
    }

    CSyncTimeMgr* sync = OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance();
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    // The alarm panel follows the stored switch now, not at the next start.
    if (stored && autoPopupChanged && controller != nullptr)
    {
        emit controller->SignalEnableAutoPopupAlarmImage(config->IsEnableFlipAlarmPic());
    }
    if (autoSync && controller != nullptr &&
        controller->CheckOtherOperRight(tessel::Permission::PERMISSION_BATCH_TIME_SYNC, this,
                                        Vistrel::NO_PRIVILEGE_TELL))
    {
        sync->StartSyncTime();
    }
    else
    {
        sync->StopSyncTime();
    }
    result.nResult = stored ? 1 : -1;
    return true;
}
} // namespace Tessel
