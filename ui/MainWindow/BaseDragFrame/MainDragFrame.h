#pragma once
// The frame filling the main window. Its last tab can be neither closed nor dragged away: closing it closes
// the main window instead.

#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"

namespace Tessel
{
class CMainWindowTitle;

class CMainDragFrame : public CBaseDragFrame
{
    Q_OBJECT

public:
    explicit CMainDragFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMainDragFrame() override;

    bool CanCloseTab(unsigned int index) const override;
    void CloseTab(unsigned int index) override;
    void UpdateTabDragEnable() override;

    // Removes the module's tab without asking; the frame stays open even when left empty.
    void CloseTabByFrameID(const QString& frameID, const QString& pluginID);

private slots:
    void OnWindowTitleClicked();

private:
    CMainWindowTitle* m_pMainWindowTitle;
};
} // namespace Tessel
