#pragma once
// The toolkit's volume button: its icon shows sound on or off, and a click opens a slider below it. Only the
// operator's changes on the slider are announced; values set by the program are not.

#include <OxelGUIToolkit/PushButton.h>

#include <QtGui/QIcon>

class QFrame;

namespace OxelGUIToolkit
{
class CSlider;

class CVolumeButton : public CPushButton
{
    Q_OBJECT
    // Set by style sheets: qproperty-m_iconOpen: url(...).
    Q_PROPERTY(QIcon m_iconOpen READ GetIconOpen WRITE SetIconOpen)
    Q_PROPERTY(QIcon m_iconClose READ GetIconClose WRITE SetIconClose)

public:
    explicit CVolumeButton(QWidget* parent = nullptr);
    ~CVolumeButton() override;

    // Shows the sound-on (true) or sound-off look.
    void OpenSound(bool bOpen);
    // The sound-on and sound-off looks; the sound itself is the owner's.
    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const { return m_bOpened; }
    void SetVolumeRange(int iMin, int iMax);
    // Kept within the range; not announced.
    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;
    // The slider the operator drags.
    CSlider* GetSlider() const { return m_pSlider; }

    QIcon GetIconOpen() const { return m_iconOpen; }
    void SetIconOpen(const QIcon& icon);
    QIcon GetIconClose() const { return m_iconClose; }
    void SetIconClose(const QIcon& icon);

Q_SIGNALS:
    void SignalVolumeValueChanged(int iValue);
    // The operator asks for sound on (true) or off with the switch of the slider pop-up.
    void SignalSoundOpened(bool bOpen);

private Q_SLOTS:
    void OnClicked();
    void OnSliderValueChanged(int iValue);

private:
    void UpdateIcon();

    QFrame* m_pPopup = nullptr;
    CSlider* m_pSlider = nullptr;
    CPushButton* m_pSwitch = nullptr;
    QIcon m_iconOpen;
    QIcon m_iconClose;
    bool m_bOpened = false;
    bool m_bProgramChange = false;
};
} // namespace OxelGUIToolkit
