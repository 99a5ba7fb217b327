#pragma once
// The alarm-output linkage editor of the cross-device tab: one row per alarm output, one independent
// "Not Link"/"Link" switch per row.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>

namespace OxelGUIToolkit
{
class CTreeViewModel;
}
class Ui_CLinkCfgWidget;

namespace ACC
{
class CAlarmLinkSwitchButton;

class CAlarmOutLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmOutLinkCfgWidget(QWidget* parent = nullptr);
    ~CAlarmOutLinkCfgWidget() override;

    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& linked);
    std::string GetCfg() const;
    void Clear();
    void SetTreeEditalbe(bool editable);
    void SetAllLinkOff();

private:
    CAlarmLinkSwitchButton* NewIdleSwitch();

    int m_iRowCount = 0;
    std::unique_ptr<Ui_CLinkCfgWidget> m_pUi;
    OxelGUIToolkit::CTreeViewModel* m_pModel;
    // Only grows: switches beyond the loaded rows wait, hidden, for a later load.
    QList<CAlarmLinkSwitchButton*> m_switchList;
};

} // namespace ACC
