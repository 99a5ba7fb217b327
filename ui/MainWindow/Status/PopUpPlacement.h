#pragma once
// Where the status widgets' pop-ups go: horizontally centred on their owner, at its bottom edge.

class QWidget;

namespace StatusPopUp
{
// Moves `popup` there (global coordinates) and shows it.
void ShowBelow(const QWidget& owner, QWidget& popup);
} // namespace StatusPopUp
