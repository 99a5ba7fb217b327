#pragma once
// The pop-up window of a combo box that shows a whole view (a checkable list, a table) instead of a plain
// list. With the search flag a locate bar above the view finds rows by their text.

#include <QtWidgets/QFrame>

class QAbstractItemView;
class QModelIndex;

namespace OxelGUIToolkit
{
class CLocationViewWidget;

class CFilterViewContainer : public QFrame
{
    Q_OBJECT

public:
    CFilterViewContainer(QAbstractItemView* view, bool bSearchBar, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::Popup);

    QAbstractItemView* GetView() const { return m_pView; }
    // Null without the search flag.
    CLocationViewWidget* GetSearchBar() const { return m_pSearchBar; }

signals:
    // A press on a row of the view.
    void SignalPressed(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractItemView* m_pView;
    CLocationViewWidget* m_pSearchBar = nullptr;
};
} // namespace OxelGUIToolkit
