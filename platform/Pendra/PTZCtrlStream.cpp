#include <Pendra/PTZCtrlStream.h>

namespace Pendra
{
CPTZCtrlStream::CPTZCtrlStream() = default;

CPTZCtrlStream::~CPTZCtrlStream() = default;

bool CPTZCtrlStream::SetStream(tessel::ICamera* camera)
{
    Bind(camera);
    return true;
}
} // namespace Pendra
