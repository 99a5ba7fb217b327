#pragma once
// A small frameless window that pops up beside a menu to give a hint; it closes on a click anywhere.
// Its look comes from its style sheet and mask, its content from SetContentWidget.

#include <QtWidgets/QFrame>

class QVBoxLayout;

namespace OxelGUIToolkit
{
class CMenuStyleWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CMenuStyleWidget(QWidget* parent = nullptr);
    ~CMenuStyleWidget() override;

    // Puts `content` into the window (replacing an earlier one, which is deleted); the window owns it.
    void SetContentWidget(QWidget* content);
    QWidget* GetContentWidget() const { return m_pContent; }

private:
    QVBoxLayout* m_pLayout;
    QWidget* m_pContent = nullptr;
};
} // namespace OxelGUIToolkit
