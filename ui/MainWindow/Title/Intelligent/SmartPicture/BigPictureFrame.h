#pragma once
// The enlarged picture of a search result: one picture with its target rectangle, or that picture and a
// second one side by side, and a floating maximise button that lives in the frame's parent.

#include <QtWidgets/QFrame>

class QPushButton;
class CBigPictureLabel;

namespace OxelGUIToolkit
{
class CLabel;
}

class CBigPictureFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBigPictureFrame(QWidget* parent = nullptr);
    ~CBigPictureFrame() override;

    // Fractions of the first picture; shows with the next SetPixmap or resize, so set it first.
    void SetPictureRect(float x, float y, float width, float height);
    // The first picture alone while second is null, else both side by side.
    void SetPixmap(const QPixmap& first, const QPixmap& second = QPixmap());
    void SetMaxBtnVisible(bool visible);
    // The "Restore" (true) or "Enlarge" look.
    void SetMaxBtnStyle(bool restore);

    QPushButton* GetMaxButton() const { return m_pBtnMax; }
    CBigPictureLabel* GetFirstLabel() const { return m_pFirstLabel; }
    OxelGUIToolkit::CLabel* GetSecondLabel() const { return m_pSecondLabel; }

signals:
    void SignalDoubleClicked();
    void SignalMaxBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_pBtnMax;
    CBigPictureLabel* m_pFirstLabel;
    OxelGUIToolkit::CLabel* m_pSecondLabel;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    bool m_bTwoPictures = false;
};
