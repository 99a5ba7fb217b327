#pragma once
// An item label: a bold title over a grey description.

#include <OxelGUIToolkit/Label.h>

#include <QtGui/QColor>

namespace Tessel
{
class CDrawLabel : public OxelGUIToolkit::CLabel
{
    Q_OBJECT
    // The title colour; style sheets set it as a property.
    Q_PROPERTY(QColor m_qColor READ GetColor WRITE SetColor STORED true DESIGNABLE true SCRIPTABLE true)

public:
    explicit CDrawLabel(QWidget* parent = nullptr);

    void SetItemText(const QString& text);
    void SetItemDescription(const QString& description);
    QColor GetColor() const { return m_qColor; }
    void SetColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strItemText;
    QString m_strItemDescription;
    QColor m_qColor;
};
} // namespace Tessel
