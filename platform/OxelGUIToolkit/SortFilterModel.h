#pragma once
// A filter proxy with a filter mode: mode 0 keeps the rows that match the filter, mode 1 hides them.
// An empty filter hides nothing in either mode.

#include <QtCore/QSortFilterProxyModel>

namespace OxelGUIToolkit
{
class CSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum FilterMode
    {
        KeepMatching = 0,
        HideMatching = 1,
    };

    explicit CSortFilterModel(QObject* parent = nullptr);

    // Modes other than 0 and 1 are refused.
    bool SetFilterMode(int mode);
    int GetFilterMode() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool HasFilter() const;

private:
    int m_iFilterMode = KeepMatching;
};
} // namespace OxelGUIToolkit
