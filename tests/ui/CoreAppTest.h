#pragma once
// Gives each test a QCoreApplication, which installing a translator needs. The texts need nothing of
// the GUI, so no platform plug-in is loaded.

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
class CCoreAppTest : public ::testing::Test
{
protected:
    void SetUp() override { m_app = std::make_unique<QCoreApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[8] = "tessel";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};
} // namespace tessel::test
