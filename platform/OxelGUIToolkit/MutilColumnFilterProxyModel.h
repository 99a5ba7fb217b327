#pragma once
// A filter proxy that keeps a row when the custom filter matches the display text of any of its columns. An
// empty custom filter keeps every row; the proxy's own filter expression applies as well, as in Qt's proxy.

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>

namespace OxelGUIToolkit
{
class CMutilColumnFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMutilColumnFilterProxyModel(QObject* parent = nullptr);

    void SetCoustomFilter(const QRegExp& filter);
    QRegExp GetCoustomFilter() const { return m_customFilter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QRegExp m_customFilter;
};
} // namespace OxelGUIToolkit
