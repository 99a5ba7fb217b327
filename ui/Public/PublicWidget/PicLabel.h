#pragma once
// A framed picture that lights up under the pointer and while selected.

#include <OxelGUIToolkit/Label.h>

namespace Tessel
{
class CPicLabel : public OxelGUIToolkit::CLabel
{
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* parent = nullptr);

    // Takes effect at the next repaint.
    void SetSelect(bool select);
    bool IsSelected() const { return m_bSelected; }
    bool IsHovered() const { return m_bHovered; }

public slots:
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bSelected = false;
    bool m_bHovered = false;
};
} // namespace Tessel
