#pragma once
// A tool button that reports the pointer resting on it: SignalMouseEnter() once the pointer has stayed inside for
// a short moment, so that passing over it reports nothing.

#include <OxelGUIToolkit/ToolButton.h>

class QTimer;

namespace OxelGUIToolkit
{
class CDelayMouseEnterToolButton : public CToolButton
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 150;

    explicit CDelayMouseEnterToolButton(QWidget* parent = nullptr);

signals:
    void SignalMouseEnter();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTimer* m_pTimer = nullptr;
};
} // namespace OxelGUIToolkit
