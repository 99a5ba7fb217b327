#pragma once
// The toolkit's on/off switch: a picture button that shows one picture and text for on and another for off.
// Setting its state sends no notification; a click toggles it and reports the new state.

#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

namespace OxelGUIToolkit
{
class CSwitchButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CSwitchButton(QWidget* parent = nullptr);

    // The pictures and texts of both states; the flag says whether the texts are drawn beside the pictures.
    void SetPixmapAndText(const QString& onPixmap, const QString& onText, const QString& offPixmap,
                          const QString& offText, bool showText);
    bool IsOn() const;
    void SetOn(bool on);

signals:
    void SignalClicked(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowState();

    QPixmap m_onPixmap;
    QPixmap m_offPixmap;
    QString m_onText;
    QString m_offText;
    bool m_bShowText = false;
};
} // namespace OxelGUIToolkit
