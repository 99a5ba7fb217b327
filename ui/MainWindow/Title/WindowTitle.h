#pragma once
// The strip at the top of the main window and of every auxiliary window. Its window is the top-level
// window that holds it; it sizes that window on SignalShowSize until the resolution menu takes that over.

#include <QtWidgets/QFrame>

class QLabel;

namespace Tessel
{
class CWindowTitle : public QFrame
{
    Q_OBJECT

public:
    explicit CWindowTitle(QWidget* parent = nullptr);
    ~CWindowTitle() override;

signals:
    // (width, height) shows the title's window normal at that size; (-1, -1) full screen.
    void SignalShowSize(int iWidth, int iHeight);
    void SignalChangeSystem(int iSystemType);
    void SignalShowMinSize();
    // A press on the strip.
    void SignalClicked();

public slots:
    // Sends event 1105 to the title's window, then flags the window for the operator's attention.
    void OnShowActiveStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnShowResolution(int iWidth, int iHeight);

private:
    void InitTitle();

    QLabel* m_pLogoLabel;
};
} // namespace Tessel
