#pragma once
// The wait-run of the event pages: device reads and writes run on the global pool while the modal
// "Processing..." dialog blocks the page, so the GUI thread only turns the dialog's event loop.

#include <functional>

class QWidget;

namespace EventPage
{
// Returns after the dialog has closed and the work has ended. The work must not touch widgets.
void RunWithWaitDialog(QWidget* parent, const std::function<void()>& work);
} // namespace EventPage
