#include "ui/SystemOption/SysOptImage.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/OSUtil.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <functional>

namespace Tessel
{
namespace
{
using Config = tessel::ISystemConfig;

// The boxes compared and stored one by one, in the page's order; hardware decoding is handled on its own in Load.
struct Box
{
    QCheckBox* box;
    bool (tessel::CSystemConfig::*get)() const;
    bool (tessel::CSystemConfig::*set)(bool);
};

std::vector<Box> Boxes(Ui::CSysOptWidget& ui, bool withHardDecode)
{
    std::vector<Box> boxes = {{ui.m_pChkAutoChangeStreamType, &tessel::CSystemConfig::IsAutoChangeStreamType,
                               &tessel::CSystemConfig::SetAutoChangeStreamType}};
    if (withHardDecode)
    {
        boxes.push_back({ui.m_pChkHardDecodeEnable, &tessel::CSystemConfig::IsEnableHardDecode,
                         &tessel::CSystemConfig::SetEnableHardDecode});
    }
    boxes.insert(boxes.end(),
                 {{ui.m_pChkHighlightArea, &tessel::CSystemConfig::IsEnableHighlightShow,
                   &tessel::CSystemConfig::SetEnableHighlightShow},
                  {ui.m_pChkATMOSD, &tessel::CSystemConfig::IsEnableATMOSD, &tessel::CSystemConfig::SetEnableATMOSD},
                  {ui.m_pChkRule, &tessel::CSystemConfig::IsEnableRuleShow, &tessel::CSystemConfig::SetEnableRuleShow},
                  {ui.m_pChkFrameExtraction, &tessel::CSystemConfig::IsEnablePlayBackFrameExtraction,
                   &tessel::CSystemConfig::SetEnablePlayBackFrameExtraction},
                  {ui.m_pCheckTemperatureInfor, &tessel::CSystemConfig::IsEnableTemperatureInfor,
                   &tessel::CSystemConfig::SetEnableTemperatureInfor}});
    return boxes;
}
} // namespace

CSysOptImage::CSysOptImage(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID) : CBaseSysOpt(ui, dialog, loginID)
{
    DisableWithoutRight(m_ui.pageImage);
}

void CSysOptImage::UpdateUi() {}

bool CSysOptImage::CheckInputValid() const
{
    return true;
}

bool CSysOptImage::Load()
{
    const tessel::CSystemConfig* config = SystemConfig();
    m_ui.m_pCmbDisplayScale->clear();
    m_ui.m_pCmbDisplayScale->addItems(
        {tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9"), tr("Original Proportions")});
    m_ui.m_pCmbDisplayScale->setCurrentIndex(static_cast<int>(config->GetDisplayScale()));

    const unsigned int version = Tamber::OSUtil::GetWindowsOsMajorVersion();
    if (version < 6 || version == 10000)
    {
        m_ui.m_pChkHardDecodeEnable->hide();
        m_ui.m_pChkHardDecodeEnable->setChecked(false);
    }
    else
    {
        m_ui.m_pChkHardDecodeEnable->show();
        m_ui.m_pChkHardDecodeEnable->setChecked(config->IsEnableHardDecode());
    }

    m_ui.m_pCmbPlayPerformance->clear();
    m_ui.m_pCmbPlayPerformance->addItems({tr("Shortest Delay"), tr("Balanced"), tr("Fluent")});
    if (config->GetPlayPerfor() <= 2)
    {
        m_ui.m_pCmbPlayPerformance->setCurrentIndex(static_cast<int>(config->GetPlayPerfor()));
    }
    for (const Box& box : Boxes(m_ui, false))
    {
        box.box->setChecked((config->*box.get)());
    }
    m_bLoaded = true;
    return true;
}

bool CSysOptImage::IsChanged() const
{
    const tessel::CSystemConfig* config = SystemConfig();
    const int performance = m_ui.m_pCmbPlayPerformance->currentIndex();
    if (m_ui.m_pCmbDisplayScale->currentIndex() != static_cast<int>(config->GetDisplayScale()) ||
        m_ui.m_pChkHardDecodeEnable->isChecked() != config->IsEnableHardDecode() ||
        (performance >= 0 && performance <= 2 && performance != static_cast<int>(config->GetPlayPerfor())))
    {
        return true;
    }
    for (const Box& box : Boxes(m_ui, false))
    {
        if (box.box->isChecked() != (config->*box.get)())
        {
            return true;
        }
    }
    return false;
}

bool CSysOptImage::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    const int scale = m_ui.m_pCmbDisplayScale->currentIndex();
    config->SetDisplayScale(static_cast<Config::DisplayScale>(scale));
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        controller->SetPlayWindowScaleTypeFromOptImage(scale);
    }
    const int performance = m_ui.m_pCmbPlayPerformance->currentIndex();
    if (performance >= 0 && performance <= 2 && performance != static_cast<int>(config->GetPlayPerfor()))
    {
        config->SetPlayPerfor(static_cast<Config::PlayPerformance>(performance));
        result.bReplay = true;
    }
    else
    {
        result.bReplay = false;
    }
    for (const Box& box : Boxes(m_ui, true))
    {
        if (box.box->isChecked() != (config->*box.get)())
        {
            result.bReconnect = true;
            (config->*box.set)(box.box->isChecked());
        }
    }
    result.nResult = config->Save() ? 1 : -1;
    return true;
}
} // namespace Tessel
