#pragma once
// Device network library: what DAXO_GetUploadResult gives for a picture imported for a face search.

#include <cstddef>

struct tagDAXO_UPLOAD_FACE_RECT
{
    float fX; // fractions of the picture
    float fY;
    float fWidth;
    float fHeight;
};

struct tagDAXO_UPLOAD_FACE_RESULT
{
    unsigned int size;      // 652, set by the caller
    unsigned int uploadID;  // the ID the device gave the imported picture
    unsigned int faceCount; // valid entries of faces
    tagDAXO_UPLOAD_FACE_RECT faces[40];
};
static_assert(sizeof(tagDAXO_UPLOAD_FACE_RESULT) == 652, "upload result of 652 bytes");
static_assert(offsetof(tagDAXO_UPLOAD_FACE_RESULT, faces) == 12, "faces from byte 12");
