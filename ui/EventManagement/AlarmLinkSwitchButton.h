#pragma once
// The on/off switch of a linkage target: a 30×17 picture switch between a "Not Link" and a "Link" label.

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

namespace ACC
{

class CAlarmLinkSwitchButton : public QWidget
{
    Q_OBJECT

public:
    // The form can pass no second argument, and it wants the labels shown.
    explicit CAlarmLinkSwitchButton(QWidget* parent = nullptr, bool showLabels = true);

    bool GetOnorOff() const;
    void SetInitOnorOff(bool on);

signals:
    void SignalClicked();

private:
    void ShowState();

    QLabel* m_pLabelOff;
    QPushButton* m_pSwitch;
    QLabel* m_pLabelOn;
};

} // namespace ACC
