#include <Pendra/PreviewICamera.h>

namespace Pendra
{
CPreviewICamera::CPreviewICamera() = default;

CPreviewICamera::~CPreviewICamera() = default;

bool CPreviewICamera::SetParam(tessel::ICamera* camera)
{
    BindCamera(camera);
    return true;
}

tessel::ICamera* CPreviewICamera::GetPreviewCamera() const
{
    return BoundCamera();
}
} // namespace Pendra
