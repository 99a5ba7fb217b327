#pragma once
// Scripted answers for the advanced recording dialog.

#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>

#include <gtest/gtest.h>

namespace tessel::test
{
// The next advanced recording dialog moves its pre-record choice on by one and is confirmed.
inline void ConfirmAnotherPreRecordTime()
{
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            auto* combo = dialog.findChild<QComboBox*>("m_pcomboBox_PreRecord");
            ASSERT_NE(combo, nullptr);
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
}
} // namespace tessel::test
