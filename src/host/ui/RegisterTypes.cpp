#include "host/ui/RegisterTypes.h"

#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/ParticleEffect.h"

namespace Quorvel::Host {

void RegisterUITypes()
{
    Register<Canvas, CanvasGroup, Gradient, Outline, Mask>();
    Register<Image, RoundedImage, TextureImage, DarkLayer, Label, ParticleEffect>();
    for (const char* widget : {"Image", "TextureImage", "DarkLayer", "Label", "ParticleEffect"})
        SceneFile::AddShorthand(widget);
}

} // namespace Quorvel::Host
