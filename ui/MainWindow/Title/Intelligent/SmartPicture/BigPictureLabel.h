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

    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The frame lays the label out itself.
    void resizeEvent(QResizeEvent* event) override;

private:
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
