/*
 * Wraps the form's inline setupUi in one ordinary, separately compiled function.
 */
#include "tests/ui/EventManagement/EventFormUi.h"

namespace tessel::test
{
void SetUpEventForm(Ui::CEventManagement& form, QFrame* host)
{
    form.setupUi(host);
}
} // namespace tessel::test
