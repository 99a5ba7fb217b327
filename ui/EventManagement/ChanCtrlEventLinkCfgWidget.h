#pragma once
// The channel-controller event linkage editor: one row per passage event, with the master and slave units'
// alarm outputs it switches.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <memory>

namespace gnt
{
struct ChanCtrlEventLinkParameters;
}
namespace OxelGUIToolkit
{
class CTreeViewModel;
}
class Ui_CLinkCfgWidget;

namespace ACC
{
class CChanCtrlAlarmOutWidget;

class CChanCtrlEventLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CChanCtrlEventLinkCfgWidget(QWidget* parent = nullptr);
    ~CChanCtrlEventLinkCfgWidget() override;

    void Init();
    void SetCfg(gnt::ChanCtrlEventLinkParameters& params);
    bool GetCfg(gnt::ChanCtrlEventLinkParameters& params);
    void Clear();
    QString GetEventName(int type) const;
    void SetTreeEditable(bool editable);

private:
    int m_iRowCount = 0;
    std::unique_ptr<Ui_CLinkCfgWidget> m_pUi;
    OxelGUIToolkit::CTreeViewModel* m_pModel;
    QList<CChanCtrlAlarmOutWidget*> m_masterList;
    QList<CChanCtrlAlarmOutWidget*> m_slaveList;
};

} // namespace ACC
