#pragma once
// A search-and-locate bar over a view: typing selects the first row whose text holds the filter text,
// Return moves on to the next one. Rows are never hidden, only found.

#include <OxelGUIToolkit/SearchLineEdit.h>

#include <QtCore/QPointer>

class QAbstractItemView;
class QModelIndex;

namespace OxelGUIToolkit
{
class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    // Binds the bar to a view (not owned); null unbinds it.
    void SetView(QAbstractItemView* view);
    QAbstractItemView* GetView() const;

private:
    void OnFilterChanged(const QString& text);
    void OnSearch();
    // The first row after `from` (in depth-first order, wrapping) whose text holds the filter text.
    QModelIndex FindNext(const QModelIndex& from) const;
    void Locate(const QModelIndex& index);

    QPointer<QAbstractItemView> m_pView;
};
} // namespace OxelGUIToolkit
