#pragma once
// The preview stream of one resource-tree camera.

#include <Pendra/BasePreview.h>

namespace Pendra
{
class CPreviewICamera : public CBasePreview
{
public:
    CPreviewICamera();
    ~CPreviewICamera() override;

    // Null unbinds.
    bool SetParam(tessel::ICamera* camera);
    tessel::ICamera* GetPreviewCamera() const;
};
} // namespace Pendra
