#pragma once
// A horizontal header whose first section can carry a check box: shown while the model's header data of
// section 0 holds true in role 386 (HeaderCheckableRole), its state read from role 10. A click on the
// section reports the state the box goes to; with automatic change on, the header also writes that state
// into the model's header data. Where the header sorts its view, only a click on the box itself does so,
// since a click beside it sorts by the first column.

#include <QtWidgets/QHeaderView>

namespace OxelGUIToolkit
{
class CHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CHeaderView(QWidget* parent = nullptr);

    void SetAutoChangeCheckbox(bool autoChange);
    bool IsAutoChangeCheckbox() const { return m_bAutoChange; }

signals:
    void SignalHeadClicked(Qt::CheckState state);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsCheckable() const;
    Qt::CheckState HeaderState() const;
    // True when a click at x (viewport) lands on the first section's box, margins included.
    bool IsOnBox(int x) const;

    bool m_bAutoChange = true;
};
} // namespace OxelGUIToolkit
