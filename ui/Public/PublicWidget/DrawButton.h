#pragma once
// A tile: a picture above a caption, framed, with a glow under the pointer. The button's own text and icon are
// never painted.

#include <OxelGUIToolkit/PushButton.h>

#include <QtGui/QPixmap>

namespace Tessel
{
class CDrawButton : public OxelGUIToolkit::CPushButton
{
public:
    explicit CDrawButton(QWidget* parent = nullptr);

    void SetItemPixmap(const QPixmap& pixmap);
    void SetItemText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_itemPixmap;
    QString m_strItemText;
};
} // namespace Tessel
