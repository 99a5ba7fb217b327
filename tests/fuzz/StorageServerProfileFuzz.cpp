// The storage server's profile beside the executable: any bytes as the file.

#include "logical/Common/StorageServerProfile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessel::fuzz::SilenceXmlErrors();
    tessel::fuzz::AppFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tessel::fuzz::WriteFile(tessel::fuzz::AppFolder() + "StorageServer/SetupSS.xml", data, size);
    const tessel::CStorageServerProfile profile;
    volatile int days = profile.GetLogSaveDay();
    (void)days;
    return 0;
}
