#pragma once
// The door linkage editor of the card link and cross-device tabs: one row per door, one switch per door action,
// at most one action per door.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <cstdint>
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

class CDoorLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDoorLinkCfgWidget(QWidget* parent = nullptr);
    ~CDoorLinkCfgWidget() override;

    void SetAlwaysOption(bool always);
    void SetLadderHeader();
    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open,
                            const std::string& close);
    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open,
                            const std::string& close, const std::string& normalOpen, const std::string& normalClose);
    bool GetCfg(std::string& open, std::string& close);
    bool GetCfg(std::string& open, std::string& close, std::string& normalOpen, std::string& normalClose);
    bool CheckValid();
    void Clear();
    void SetTreeEditable(bool editable);
    void SetAllLinkageOff();

public slots:
    void OnSwitchBtnClicked();

private:
    void AddSwitches(int row, int column, QList<CAlarmLinkSwitchButton*>& list);
    void SwitchOnListed(const std::string& text, QList<CAlarmLinkSwitchButton*>& list);
    QList<QList<CAlarmLinkSwitchButton*>*> AllLists();

    std::uint64_t m_uRowCount = 0;
    bool m_bAlwaysOption = false;
    std::unique_ptr<Ui_CLinkCfgWidget> m_pUi;
    OxelGUIToolkit::CTreeViewModel* m_pModel;
    QList<CAlarmLinkSwitchButton*> m_openList;
    QList<CAlarmLinkSwitchButton*> m_normalOpenList;
    QList<CAlarmLinkSwitchButton*> m_closeList;
    QList<CAlarmLinkSwitchButton*> m_normalCloseList;
};

} // namespace ACC
