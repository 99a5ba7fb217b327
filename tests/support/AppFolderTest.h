#pragma once
// Fixture giving each test its own empty application folder: the executable's folder that the system
// reads its databases and files from points there for the length of the test.

#include <gtest/gtest.h>

#include <string>

namespace tessel::test
{
class CAppFolderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder, ending in '/'.
    const std::string& AppFolder() const { return m_folder; }
    std::string PathOf(const std::string& relative) const { return m_folder + relative; }

    void WriteFile(const std::string& relative, const std::string& content) const;
    std::string ReadFile(const std::string& relative) const;

private:
    std::string m_folder;
};
} // namespace tessel::test
