#pragma once
// The overlay a play window lays over the video of a cloud camera whose video is encrypted with a key the
// client does not hold: it takes the key, has the camera check it and stores it when it is right. Too small
// for the whole form, it shows a button that opens the same form in a pop-up beside it. The key lives only in
// the masked field and, once accepted, in the camera.

#include <QtWidgets/QFrame>

class Ui_UiStreamKeyConfigWindow;

namespace tessel
{
class IQueltCamera;
}

namespace OxelPlayWindow
{
class CStreamKeyConfigWindow : public QFrame
{
    Q_OBJECT

public:
    // The least area the whole form needs; below it only the button shows.
    static constexpr int kFormWidth = 260;
    static constexpr int kFormHeight = 140;
    static constexpr int kPopupWidth = 280;
    static constexpr int kPopupHeight = 160;

    CStreamKeyConfigWindow(int margin, QWidget* parent, bool popup);
    ~CStreamKeyConfigWindow() override;

    // None is allowed: the buttons then do nothing.
    void SetCamera(tessel::IQueltCamera* camera);
    // Fills the parent less the margin; shows the whole form or only the button.
    void AdjustGeometry();

signals:
    // The key was accepted and stored; the window has hidden itself already.
    void SignalStreamKeyCorrect();

public slots:
    void OnOKBtnClicked();
    void OnStreamKeyBtnClicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowTip(const QString& text);

    Ui_UiStreamKeyConfigWindow* m_pUi = nullptr;
    int m_iMargin = 0;
    tessel::IQueltCamera* m_pCamera = nullptr;
    CStreamKeyConfigWindow* m_pPopup = nullptr;
};
} // namespace OxelPlayWindow
