/*
 * Holds the process's one set of card pictures and frees them on request.
 */
#include "widgets/CardResource.h"

CCardResource& CCardResource::Process() {
    static CCardResource resource;
    return resource;
}

void CCardResource::Release() {
    for (CSkinImage& picture : m_Pictures)
        picture.Destroy();
}
