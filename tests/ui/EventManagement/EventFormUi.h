#pragma once
// The event management form for the test programs. Its generated set-up is one function of several thousand
// lines, which takes the sanitized build most of a minute to compile: it is compiled once here, and the cases call
// it instead of the form's inline setupUi.

#include "ui_EventManagement.h"

class QFrame;

namespace tessel::test
{
void SetUpEventForm(Ui::CEventManagement& form, QFrame* host);
} // namespace tessel::test
