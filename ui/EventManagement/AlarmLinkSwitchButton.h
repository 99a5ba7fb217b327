#pragma once
// The on/off switch of a linkage target: a 30×17 toolkit switch between a "Not Link" and a "Link" label, with the
// row index its editor gives it.

#include <QtWidgets/QWidget>

class QGridLayout;
class QLabel;
class QStringList;

namespace OxelGUIToolkit
{
class CSwitchButton;
}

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
    void SetIndex(int index);
    int GetIndex() const;
    // Exactly two texts: left then right label, each with its visibility; any other list changes nothing.
    void SetLabelText(const QStringList& texts, bool leftVisible, bool rightVisible);
    void setText(const QString& text);

signals:
    void SignalClicked();

public slots:
    void OnSwitchBtnStatusChanged(bool on);

private:
    OxelGUIToolkit::CSwitchButton* m_pSwitch;
    QGridLayout* m_pGridLayout;
    QLabel* m_pLabelOn;
    QLabel* m_pLabelOff;
    int m_iIndex = -1;
};

} // namespace ACC
