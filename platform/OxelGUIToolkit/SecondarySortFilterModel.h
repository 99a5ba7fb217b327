#pragma once
// A filter proxy with a second role and pattern: a row stays when the first filter (with its mode) and
// the second filter (which always keeps matching rows) both accept it.

#include <OxelGUIToolkit/SortFilterModel.h>

#include <QtCore/QRegExp>

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CSecondarySortFilterModel(QObject* parent = nullptr);

    void SetSecondaryFilterRole(int role);
    int GetSecondaryFilterRole() const;
    void SetSecondaryFilterRegExp(const QRegExp& regExp);
    void SetSecondaryFilterRegExp(const QString& pattern);
    QRegExp GetSecondaryFilterRegExp() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_iSecondaryRole = Qt::DisplayRole;
    QRegExp m_secondaryRegExp;
};
} // namespace OxelGUIToolkit
