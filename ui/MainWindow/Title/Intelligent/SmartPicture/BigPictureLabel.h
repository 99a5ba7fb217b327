#pragma once
// A picture label that paints a red target rectangle, given in its own pixels, over its picture.

#include <OxelGUIToolkit/Label.h>

class CBigPictureLabel : public OxelGUIToolkit::CLabel
{
    Q_OBJECT

public:
    // The argument is not used: the label gets its parent from the layout that takes it.
    explicit CBigPictureLabel(QObject* parent = nullptr);
    ~CBigPictureLabel() override;

    // Shows with the next paint; nothing is repainted here.
    void SetPictureRect(float x, float y, float width, float height);

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The frame lays the label out itself.
    void resizeEvent(QResizeEvent* event) override;

private:
    // In the label's pixels; named apart from QWidget's own width() and height().
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
};
