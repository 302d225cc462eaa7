#pragma once
// Sprites made at run time from files or pixels outside the shipped art (downloaded
// pictures, decoded animations). Unlike Sprites::Get they are not kept in the registry: they
// live as long as whoever holds them.

#include <string>

#include "platform/render/rgba_image.h"
#include "platform/render/sprite.h"

// A PNG (or any picture SDL_image reads) as a whole-texture sprite, pivot at its centre;
// nullptr and `error` set to one line when the file cannot be read.
SpritePtr LoadSpriteFile(const std::string& path, std::string* error = nullptr);
// Whole-image sprite, pivot at its centre; nullptr for an empty image.
SpritePtr SpriteFromImage(const RgbaImage& image, const std::string& name);
