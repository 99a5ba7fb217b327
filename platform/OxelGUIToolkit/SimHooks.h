#pragma once
// The toolkit's side of Sim.h: where its dialogs ask for scripted answers and report what they show.

#include <OxelGUIToolkit/Sim.h>

#include <optional>

namespace OxelGUIToolkitSim::Hooks
{
// Runs the scripted actions on `dialog` until it has finished; false when none is scripted (the caller then
// runs the modal loop). `finished` tells whether the dialog has ended.
bool AnswerScripted(QDialog& dialog, const std::function<bool()>& finished, const std::function<void(Answer)>& perform);
void Record(Kind kind, const QString& title, const QString& text);
void RecordToolTip(const QString& text, const QPoint& place, const QWidget* widget);
// What SetLongestWait set; 0 for no limit.
int LongestWait();
} // namespace OxelGUIToolkitSim::Hooks
