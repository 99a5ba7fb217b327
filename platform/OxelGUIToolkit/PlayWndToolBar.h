#pragma once
// The tool bar of a play window: a strip with two sides of widgets, side 0 from the left edge and side 1 against
// the right edge. Widgets that do not fit the width move, in order, into the extension area, a strip that an
// extension button at the right end opens above the bar.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QFrame;
class QToolButton;

namespace OxelGUIToolkit
{
class CPlayWndToolBar : public QWidget
{
    Q_OBJECT

public:
    enum Side
    {
        SideLeft = 0,
        SideRight = 1,
    };

    explicit CPlayWndToolBar(QWidget* parent = nullptr);
    ~CPlayWndToolBar() override;

    // Takes the widgets out of the bar's sides; they stay children of the bar.
    void DeleteWidgets(QList<QWidget*>& widgets);
    // Appends the widgets to a side in list order; a widget already on a side moves to the new place.
    void AddWidgets(Side side, QList<QWidget*>& widgets);
    // Places both sides; a widget on neither side is left as it is.
    void LayoutAll();

    QList<QWidget*> GetWidgets(Side side) const;
    // The widgets the last layout put into the extension area, in order.
    QList<QWidget*> GetExtendWidgets() const;
    bool IsExtendVisible() const;
    void ShowExtendWidget();
    void HideExtendWidget();
    // Whether the pointer is over the open extension area (which lies outside the bar).
    bool IsMouseEnterExtend() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Place(QWidget* widget, QWidget* parent, const QPoint& pos);
    void ScheduleLayout();
    void OnExtendClicked();

    QList<QPointer<QWidget>> m_sides[2];
    QList<QPointer<QWidget>> m_extended;
    QToolButton* m_pExtendBtn = nullptr;
    QFrame* m_pExtendArea = nullptr;
    bool m_bLayoutPending = false;
    bool m_bLaying = false;
};
} // namespace OxelGUIToolkit
