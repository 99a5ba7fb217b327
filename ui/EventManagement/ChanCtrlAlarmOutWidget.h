#pragma once
// The alarm-output cell of the channel-controller linkage editor: a link switch and a choice of "Link All" or
// one alarm output.

#include <QtWidgets/QWidget>

#include <string>

class QHBoxLayout;

namespace OxelGUIToolkit
{
class CComboBox;
}

namespace ACC
{
class CAlarmLinkSwitchButton;

class CChanCtrlAlarmOutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CChanCtrlAlarmOutWidget(QWidget* parent = nullptr);

    void Init(int alarmOutCount);
    std::string GetAlarmOutInfo() const;
    void SetAlarmOutInfo(std::string info);
    void SetIndex(int index);
    int GetIndex() const;

public slots:
    void OnSwitchBtnClicked();

private:
    CAlarmLinkSwitchButton* m_pSwitchBtn;
    OxelGUIToolkit::CComboBox* m_pComboBox;
    int m_iIndex = -1;
    QHBoxLayout* m_pLayout;
};

} // namespace ACC
