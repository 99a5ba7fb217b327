#pragma once
// A frame that paints one picture stretched over itself.

#include <QtWidgets/QFrame>

namespace Tessel
{
class CGuideFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CGuideFrame(QWidget* parent = nullptr);

    // Painted at the next repaint.
    void SetDrawPixmap(const QString& path);
    const QString& GetDrawPixmap() const { return m_strPixmapPath; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strPixmapPath;
};
} // namespace Tessel
