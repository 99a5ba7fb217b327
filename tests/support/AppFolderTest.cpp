#include "tests/support/AppFolderTest.h"

#include <Journal/Journal.h>
#include <Tamber/FileUtil.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessel::test
{
void CAppFolderTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern + "/";
    Tamber::FileUtil::SetCurExeDir(m_folder);
    Journal::Clear();
}

void CAppFolderTest::TearDown()
{
    Tamber::FileUtil::SetCurExeDir(std::string());
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void CAppFolderTest::WriteFile(const std::string& relative, const std::string& content) const
{
    const std::filesystem::path path = PathOf(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string CAppFolderTest::ReadFile(const std::string& relative) const
{
    std::ifstream in(PathOf(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace tessel::test
