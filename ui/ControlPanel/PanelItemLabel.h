#pragma once
// One tile of the control panel: icon, bold name and grey description, white over the hover picture while the
// pointer is over it or while it is selected. Its pair data hold the module's frame ID (key 2356) and plug-in ID
// (key 2357).

#include <OxelGUIToolkit/MultiPairData.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace Tessel
{
class CPanelItemLabel : public QLabel, public OxelGUIToolkit::CMultiPairData
{
    Q_OBJECT
public:
    static constexpr int kFrameIDKey = 2356;
    static constexpr int kPluginIDKey = 2357;

    explicit CPanelItemLabel(QWidget* parent = nullptr);
    ~CPanelItemLabel() override;

    void SetItemPixmap(const QPixmap& pixmap);
    void SetItemText(const QString& text);
    // Also the tool tip.
    void SetItemDescription(const QString& description);
    void SetSelect(bool selected);
    bool IsSelected() const { return m_bSelected; }

signals:
    void SignalItemClicked(CPanelItemLabel* item);
    void SignalItemEnter(CPanelItemLabel* item);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QString m_strText;
    QString m_strDescription;
    bool m_bSelected = false;
};
} // namespace Tessel
