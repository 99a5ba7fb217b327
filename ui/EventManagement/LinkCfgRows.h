#pragma once
// Row and header helpers the linkage editors share over their toolkit tree model.

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <string>

namespace OxelGUIToolkit
{
class CTreeViewModel;
}

namespace ACC
{
// The toolkit's column-width header role.
constexpr int kLinkHeaderWidthRole = 388;

// Appends a parentless row whose column 0 shows the name and keeps the number under the role; gives its row.
int AppendLinkNameRow(OxelGUIToolkit::CTreeViewModel* model, const std::string& name, int number, int numberRole);
// Header texts of columns 0 on; widths by column, where a width is given (<= 0: none).
void SetLinkHeaders(OxelGUIToolkit::CTreeViewModel* model, const QStringList& texts, const QList<int>& widths);
// Decimal numbers joined by ",", with a trailing "," when asked.
std::string JoinLinkNumbers(const QList<int>& numbers, bool trailingSeparator);
} // namespace ACC
