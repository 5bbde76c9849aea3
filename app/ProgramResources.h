#pragma once
// The program's resource section: the files app/resources.txt lists, built into the program
// from the resource folder (cmake/EmbedResources.cmake), for the loaders that take a module
// handle (CSkinImage::LoadFromResource, CUIButton::LoadImageRes and their kin).

#include "platform/system/ResourceModule.h"

// The program's module handle; never null.
HINSTANCE ProgramInstance();
