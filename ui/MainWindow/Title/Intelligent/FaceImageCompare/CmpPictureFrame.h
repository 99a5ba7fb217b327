#pragma once
// A comparison picture stretched over the frame, its face framed in red, with an optional close button while
// the pointer is over it and a red border when it is the chosen thumbnail.

#include <QtWidgets/QFrame>

class CBigPictureLabel;
class QPushButton;

class CCmpPictureFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CCmpPictureFrame(QWidget* parent = nullptr);
    ~CCmpPictureFrame() override;

    void SetPixmap(const QPixmap& picture);
    // Fractions of the picture; the label takes them at the next SetPixmap or resize.
    void SetPictureRect(float x, float y, float width, float height);

    CBigPictureLabel* GetLabel() const { return m_pLabel; }
    QPushButton* GetCloseButton() const { return m_pCloseBtn; }

    bool m_bShowCloseBtn = false;
    bool m_bSelected = false;

signals:
    void SignalClicked();
    void SignalWidgetHide();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The face rectangle in the label's pixels, none when a fraction is not finite.
    void PlaceFaceRect();

    CBigPictureLabel* m_pLabel = nullptr;
    QWidget* m_pBorder = nullptr;
    float m_rcFace[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    QPushButton* m_pCloseBtn = nullptr;
};
