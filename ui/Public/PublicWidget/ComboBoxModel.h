#pragma once
// The item model behind the checkable combo box's pop-up: one column, one checkable row per value, under a
// checkable header "All" that the toolkit model keeps ticked exactly when every row is ticked.

#include <OxelGUIToolkit/StandardItemModel.h>

#include <QtCore/QStringList>

#include <vector>

namespace Tessel
{
class CComboBoxModel : public OxelGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    // The role of a row's main-type filter key.
    static constexpr int kFilterKeyRole = 6255;

    explicit CComboBoxModel(QObject* parent = nullptr);

    // Ticks (or unticks) every row, then ticks the header.
    void SetAllCheckState(bool bChecked);
    // Replaces all rows from item strings "value" or "value*=*key"; with firstAndLastOnly only the first and
    // the last string, unsplit.
    void ConstructModel(std::vector<QString>& items, bool firstAndLastOnly);
    // Ticks exactly the rows shown as one of the strings.
    void MatchItem(const QStringList& items);

    // The shared translated texts of the combo box and its model.
    static QString AllText();
    static QString BlankText();
};
} // namespace Tessel
