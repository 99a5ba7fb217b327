#pragma once
// The alarm panel ("AlarmEvent"), a frame that is its own page: a bar at the bottom of the main window, a
// floating window when raised, or a tab. Its alarm list comes with the alarm panel; until then it is empty.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/PlaceholderWidget.h"

#include <QtWidgets/QFrame>

namespace Tessel
{
class CAlarmEvent : public QFrame, public CPlaceholderWidget<tessel::IAbstractWidget>
{
    Q_OBJECT

public:
    explicit CAlarmEvent(QWidget* parent);
    ~CAlarmEvent() override;

    QWidget* GetOperatorView() override;
    // Leaves the bar's fixed height for the tab, and tells the main window.
    bool ShowView() override;
    // Back to the bar.
    void HideView() override;

    // Whether the panel floats above the main window.
    bool IsRaise() const;
    // Opens the panel as a tab (ShowFrame).
    void ShowFrameInTab();

signals:
    void SignalRaise(bool bRaised);
    void SignalShowMaxSize();
    void SignalCloseAlarmFromTab();
    void SignalShowMinSize();
    void SignalShowActiveStatus();
    void SignalMainWindowShow();

private:
    // The bar's fixed height while the panel is a tab; 0 when it had none.
    int m_iBarHeight = 0;
};
} // namespace Tessel
